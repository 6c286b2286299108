// "أكمل الجدول" on the information page, and the report of why lessons are left beside it.
#include <QCheckBox>
#include <QPushButton>
#include <QUndoStack>

#include "RunFormFixture.h"
#include "base/Setting.h"
#include "generator/SchoolGenerator.h"
#include "UiTestSupport.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Teacher.h"
#include "support/ArtInMusicsWay.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "ui/run/RunInfoPage.h"
#include "ui/run/WhyReportView.h"

namespace vantorel {
namespace {

class RunFormCompleteTest : public RunFormTest {
 protected:
  void Build(bool lockArt) { artLesson = BuildArtInMusicsWay(b, lockArt); }

  // A generated school of two sections whose run leaves lessons that the completion places.
  static void GenerateRunLeavesLessons() {
    TSchoolShape shape;
    shape.sections = 2;
    shape.dayCount = 6;
    shape.dayLen = 11;
    shape.seed = 1;
    GenerateSchool(shape, School());
  }

  SchoolBuilder b;
  tHour* artLesson = nullptr;
};

// The setting beside the button: a run of every timetable that leaves lessons is followed by the
// completion, as a step of its own, so undo gives back what the run alone left.
TEST_F(RunFormCompleteTest, AfterARunThatLeftLessonsTheSettingCompletesTheTimetable) {
  ScriptedPort port;
  GenerateRunLeavesLessons();
  Open(TRunFrm::InfoPage);
  QCheckBox& box = Form().Info().CompleteAfterRunBox();
  EXPECT_FALSE(box.isChecked()) << "off until the person turns it on";
  box.setChecked(true);
  EXPECT_TRUE(CompleteAfterRun);
  Command(CommandId::RunAll)->trigger();
  QUndoStack& steps = fShell->Document().UndoStack();
  EXPECT_EQ(School().RemainPeriodCount(), 0);
  EXPECT_EQ(steps.undoText(), QStringLiteral("أكمل الجدول"));
  // Here the lessons could only go past their daily share: the person is told which and where.
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_TRUE(port.LastText().starts_with("أكمل الجدول فوضع ")) << port.LastText();
  EXPECT_NE(port.LastText().find("فوق النصيب اليومي"), std::string::npos);
  EXPECT_NE(port.LastText().find("الحصة "), std::string::npos);
  steps.undo();
  EXPECT_GT(School().RemainPeriodCount(), 0) << "the run alone left lessons";
  EXPECT_EQ(steps.undoText(), QStringLiteral("توزيع كل الجداول"));
  box.setChecked(false);
  EXPECT_FALSE(CompleteAfterRun);
}

// A run the data check stops leaves nothing to complete, and the person is asked once.
TEST_F(RunFormCompleteTest, ARunTheDataCheckStoppedIsNotCompletedNorCheckedAgain) {
  ScriptedPort port;
  GenerateRunLeavesLessons();
  // One teacher's daily limits below his load: the check asks whether to go on.
  for (int day = 1; day <= School().DayCount(); ++day) School().GetTeacher(0)->SetMaxOnDay(day, 1);
  port.Answer(kStop);
  Open(TRunFrm::InfoPage);
  Form().Info().CompleteAfterRunBox().setChecked(true);
  const int remaining = School().RemainPeriodCount();
  Command(CommandId::RunAll)->trigger();
  EXPECT_EQ(port.Messages().size(), 1u) << "the data check's one question";
  EXPECT_EQ(port.Messages().front().kind, MessageKind::NextOrStop);
  EXPECT_FALSE(fShell->Document().UndoStack().canUndo()) << "neither a run nor a completion";
  EXPECT_EQ(School().RemainPeriodCount(), remaining);
  Form().Info().CompleteAfterRunBox().setChecked(false);
}

TEST_F(RunFormCompleteTest, PlacesWhatIsLeftAsOneUndoableStep) {
  ScriptedPort port;
  Build(false);
  Open(TRunFrm::InfoPage);
  Activate();
  EXPECT_FALSE(Form().Info().WhyView().isHidden()) << "a lesson is left: the report says why";
  QTest::mouseClick(&Form().Info().CompleteButton(), Qt::LeftButton);
  EXPECT_EQ(School().RemainPeriodCount(), 0);
  EXPECT_EQ(artLesson->Lesson(), 3) << "art made room for music";
  EXPECT_TRUE(Form().Info().WhyView().isHidden()) << "nothing left to explain";
  ExpectPicture(Form(), "run-complete-done");
  // Undo puts the data set back from its image: the lessons are new records.
  const int art = artLesson->ndx();
  QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(School().RemainPeriodCount(), 1);
  EXPECT_EQ(School().GetHour(art)->Lesson(), 1);
}

TEST_F(RunFormCompleteTest, TellsWhyALessonStaysAndWhereToChangeIt) {
  ScriptedPort port;
  Build(true);
  Open(TRunFrm::InfoPage);
  QTest::mouseClick(&Form().Info().CompleteButton(), Qt::LeftButton);
  EXPECT_EQ(School().RemainPeriodCount(), 1) << "art is locked";
  WhyReportView& why = Form().Info().WhyView();
  ASSERT_FALSE(why.isHidden());
  ASSERT_GT(why.topLevelItemCount(), 0);
  // The first bottleneck is music's teacher: her one period without a busy mark holds locked art.
  QTreeWidgetItem& first = *why.topLevelItem(0);
  EXPECT_TRUE(first.text(0).contains(QStringLiteral("huda"))) << first.text(0).toStdString();
  EXPECT_EQ(first.text(1), QStringLiteral("1")) << "the lessons it holds back";
  // Beneath it: the three ways of changing it (her load, her busy marks, her daily limits), then
  // the lesson it holds back.
  ASSERT_EQ(first.childCount(), 4);
  EXPECT_TRUE(first.child(0)->text(0).contains(QStringLiteral("نافذة توزيع المعلمين")));
  EXPECT_TRUE(first.child(1)->text(0).contains(QStringLiteral("نافذة جداول الحصص")));
  EXPECT_TRUE(first.child(2)->text(0).contains(QStringLiteral("نافذة الشروط")));
  EXPECT_TRUE(first.child(3)->text(0).contains(QStringLiteral("music")));
  ExpectPicture(Form(), "run-complete-why");
}

}  // namespace
}  // namespace vantorel
