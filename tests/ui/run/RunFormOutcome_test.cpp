// What a run comes to, told to the person: the placed and remaining lessons in the status bar and
// on the information page, and, for a run that places nothing, why its first lesson found no cell.
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

#include "RunFormFixture.h"
#include "UiTestSupport.h"
#include "base/Utils.h"
#include "engine/Quality.h"
#include "model/Element.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "ui/run/RunOutcome.h"

namespace vantorel {
namespace {

class RunFormOutcomeTest : public RunFormTest {
 protected:
  // Two days of two periods, one grade of two sections, each with "s" by t1 and "u" by another
  // teacher, two lessons each. t1's lessons of the second section stand locked on the diagonal and
  // the first section's "u" on the other: the first section's "s" has no cell left (t1 teaches
  // when the section is free, and the other way round). With `sameTeacher` the second section's
  // "u" is t2's too, who teaches whenever that section is free: nothing can be placed.
  void Build(bool sameTeacher) {
    b.Days(2, 2).Grade("g", 2).Subject("s").Subject("u").Teacher("t1", 4).Teacher("t2", sameTeacher ? 4 : 2);
    if (!sameTeacher) b.Teacher("t3", 2);
    stuck = b.Assign("t1", "s", b.Section("g", 1), 2);
    tElement* firstU = b.Assign("t2", "u", b.Section("g", 1), 2);
    tElement* secondS = b.Assign("t1", "s", b.Section("g", 2), 2);
    b.Assign(sameTeacher ? "t2" : "t3", "u", b.Section("g", 2), 2);
    Limits();
    for (int day = 1; day <= 2; ++day) {
      b.Place(secondS, day, day, true);
      b.Place(firstU, day, 3 - day, true);
    }
  }
  // The limits the conditions window's "calculate" button would give, so the data check asks nothing.
  static void Limits() {
    School().DoTeachersCalculation();
    School().DoSubjectsCalculation();
  }
  static std::string Cell(int day, int period) {
    return WeekdayName(day, School().SchoolRec().FirstDay()) + " الحصة " + std::to_string(period);
  }
  // Chooses the element in the sections page's remaining list.
  void ChooseRemaining(const tElement* element) {
    QListWidget& list = Form().SectionRemaining();
    for (int row = 0; row < list.count(); ++row)
      if (list.item(row)->data(Qt::UserRole).value<void*>() == element) list.setCurrentRow(row);
    ASSERT_EQ(list.currentItem()->data(Qt::UserRole).value<void*>(), element);
  }

  SchoolBuilder b;
  tElement* stuck = nullptr;
};

TEST_F(RunFormOutcomeTest, ARunSaysHowManyLessonsItPlacedAndLeftUntilTheDataChange) {
  ScriptedPort port;
  Build(false);
  CurrentIndex().SetSection(0);
  Open(TRunFrm::SectionsPage);
  Activate();
  Command(CommandId::RunAll)->trigger();
  // The second section's "u" went in; the first section's "s" could not.
  const std::string placed = "وُزعت 6 حصص من 8، وبقيت حصتان لم توزع";
  // The line goes on with the figures of the timetable the run left.
  const std::string expected = placed + "؛ " + QualityFiguresText(MeasureQuality());
  EXPECT_EQ(Form().Outcome().toStdString(), expected);
  EXPECT_TRUE(port.Messages().empty()) << "something was placed: the line says enough";
  QApplication::processEvents();  // the status bar lays its line out as the event loop would
  ExpectPicture(Form(), "run-outcome-status");

  // The hints of the cells come and go beside it.
  Choose(Form().SectionGridView(), 2, 2);
  EXPECT_FALSE(Form().statusBar()->currentMessage().isEmpty());
  EXPECT_EQ(Form().Outcome().toStdString(), expected);

  Form().ShowPage(TRunFrm::InfoPage);
  EXPECT_EQ(Form().RemainingText().toStdString(), placed);
  ExpectPicture(Form(), "run-outcome-info");

  // Undone, the run's figures no longer hold.
  QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Form().Outcome().isEmpty());
  EXPECT_EQ(Form().RemainingText().toStdString(), "وُزعت 4 حصص من 8، وبقيت 4 حصص لم توزع");
}

TEST_F(RunFormOutcomeTest, ARunOfEveryLessonSaysSo) {
  ScriptedPort port;
  b.Days(2, 2).Grade("g", 1).Subject("s").Subject("u").Teacher("t1", 2).Teacher("t2", 2);
  b.Assign("t1", "s", b.Section("g", 1), 2);
  b.Assign("t2", "u", b.Section("g", 1), 2);
  Limits();
  Open(TRunFrm::InfoPage);
  Command(CommandId::RunAll)->trigger();
  // Two periods a day, each teacher's two lessons on two days: one day would have done.
  EXPECT_EQ(Form().Outcome().toStdString(),
            "وُزعت كل الحصص (4 حصص)؛ الحصص الفارغة قبل أول درس 0، فراغات الشُعب 0، فراغات المعلمين 0، "
            "أيام دوام المعلمين 4 (الحد الأدنى 2)");
  EXPECT_EQ(Form().RemainingText().toStdString(), "وُزعت كل الحصص (4 حصص)");
  EXPECT_TRUE(port.Messages().empty());
}

// The late starts and section gaps leave the sections without pupils out; the lines after a run and
// after a pass say how many, right after the two figures, and nothing when there is none.
TEST_F(RunFormOutcomeTest, TheFiguresSayHowManySectionsWithoutPupilsTheyLeaveOut) {
  b.Days(2, 2).Grade("g", 1).Subject("s").Teacher("t1", 2);
  b.Assign("t1", "s", b.Section("g", 1), 2);
  TQuality before;
  before.lateStarts = 4;
  before.sectionGaps = 3;
  before.teacherGaps = 9;
  before.teacherDays = 12;
  before.sectionsWithoutPupils = 2;
  TQuality after = before;
  after.lateStarts = 1;
  after.sectionGaps = 0;
  after.teacherGaps = 5;
  after.teacherDays = 10;
  after.leastTeacherDays = 7;
  const std::string placed = PlacedAndRemainingText() + "؛ ";
  EXPECT_EQ(PassOutcomeText(before, after),
            placed + "الحصص الفارغة قبل أول درس من 4 إلى 1، فراغات الشُعب من 3 إلى 0 (لا يشمل الرقمان السابقان الشعب "
                     "بلا طلاب: 2)، فراغات المعلمين من 9 إلى 5، أيام دوام المعلمين من 12 إلى 10 (الحد الأدنى 7)");
  EXPECT_EQ(QualityFiguresText(after),
            "الحصص الفارغة قبل أول درس 1، فراغات الشُعب 0 (لا يشمل الرقمان السابقان الشعب بلا طلاب: 2)، فراغات "
            "المعلمين 5، أيام دوام المعلمين 10 (الحد الأدنى 7)");
  after.sectionsWithoutPupils = 0;
  EXPECT_EQ(PassOutcomeText(before, after).find("بلا طلاب"), std::string::npos);
  EXPECT_EQ(QualityFiguresText(after).find("بلا طلاب"), std::string::npos);
}

TEST_F(RunFormOutcomeTest, ARunThatPlacesNothingSaysWhyItsFirstLessonFoundNoCell) {
  ScriptedPort port;
  Build(true);
  CurrentIndex().SetSection(0);
  Open(TRunFrm::SectionsPage);
  ChooseRemaining(stuck);
  Command(CommandId::RunRemainingSubject)->trigger();
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Last().caption, "تحذير");
  const std::string code = b.Section("g", 1)->code();
  EXPECT_EQ(port.LastText(), "لم يُوزَّع شيء. أول حصة لم توزع: مادة s، الشعبة " + code + "، المعلم t1.\n\n" +
                                 "لا تقبلها أي خلية في الأسبوع:\n" + "- المعلم عنده درس في هذه الحصة. (" + Cell(1, 1) +
                                 "، " + Cell(2, 2) + ")\n" + "- الشُعبة عندها درس في هذه الحصة. (" + Cell(1, 2) + "، " +
                                 Cell(2, 1) +
                                 ")\n\nحرّر لها خلية: امسح حصة من جدول الشعبة أو المعلم (بعد فك قفلها إن كانت "
                                 "مقفولة)، أو أزل المشغول، أو افتح حصة مغلقة، أو خفّف شروط المعلم والمادة.");
  EXPECT_EQ(Form().Outcome().toStdString(),
            "وُزعت 4 حصص من 8، وبقيت 4 حصص لم توزع؛ " + QualityFiguresText(MeasureQuality()));

  // The other run commands that place nothing explain in the same way; each names a lesson left.
  for (CommandId id : {CommandId::RunAll, CommandId::RunCurrent}) {
    SCOPED_TRACE(Command(id)->text().toStdString());
    port.ClearRecords();
    Command(id)->trigger();
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Last().caption, "تحذير");
    EXPECT_EQ(port.LastText().rfind("لم يُوزَّع شيء. أول حصة لم توزع: مادة ", 0), 0u) << port.LastText();
    EXPECT_NE(port.LastText().find("لا تقبلها أي خلية في الأسبوع"), std::string::npos);
  }
}

TEST_F(RunFormOutcomeTest, WhereHandPlacementWouldTakeTheLessonTheExplanationNamesTheCellsAndTheyTakeIt) {
  ScriptedPort port;
  // One section, "s" three times a week, "u" three times; "s" has one lesson on the first day and
  // "u" fills the second day and the third's first period. A run puts no second "s" on the first
  // day (the subject's daily share), but the hand may, with a warning.
  b.Days(3, 2).Grade("g", 1).Subject("s").Subject("u").Teacher("t1", 3).Teacher("t2", 3);
  tElement* s = b.Assign("t1", "s", b.Section("g", 1), 3);
  tElement* u = b.Assign("t2", "u", b.Section("g", 1), 3);
  Limits();
  b.Place(s, 1, 1);
  b.Place(u, 2, 1);
  b.Place(u, 2, 2);
  b.Place(u, 3, 1);
  CurrentIndex().SetSection(0);
  Open(TRunFrm::SectionsPage);
  ChooseRemaining(s);
  Choose(Form().SectionGridView(), 1, 2);
  Command(CommandId::RunSubjectOnDay)->trigger();
  ASSERT_EQ(port.Messages().size(), 1u);
  const std::string day = WeekdayName(1, School().SchoolRec().FirstDay());
  EXPECT_NE(port.LastText().find("يمكنك وضعها بيدك حيث يظهر التظليل في يوم " + day + ": الحصة 2.\n"), std::string::npos)
      << port.LastText();

  // The cell named takes it by hand.
  ChooseRemaining(s);
  Choose(Form().SectionGridView(), 1, 2);
  Command(CommandId::PlaceWithoutDisplacing)->trigger();
  EXPECT_EQ(School().GetSection(0)->GetSessionTbl(1, 2)->Element(), s);
}

}  // namespace
}  // namespace vantorel
