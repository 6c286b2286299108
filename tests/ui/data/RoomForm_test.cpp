// The rooms window driven as a person would: a room added with a subject, a home section and an
// unavailable period, undone and redone; the refusals; the subjects window's count that the named
// rooms now set.
#include "ui/data/RoomForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include "EntrySchool.h"
#include "UiTestSupport.h"
#include "base/Utils.h"
#include "model/Room.h"
#include "model/StateValue.h"
#include "support/ScriptedPort.h"
#include "ui/data/RoomPeriodsGrid.h"
#include "ui/data/SubjectForm.h"
#include "ui/shell/Commands.h"

namespace vantorel {
namespace {

// Opens the rooms window and drives it through focus, keys and clicks, so each helper takes the
// same input path a person would.
class RoomFormTest : public EntrySchoolTest {
 protected:
  TRoomForm& Open() { return OpenWindow<TRoomForm>(WindowId::Room); }
  // Ticks or unticks the list's item with the keyboard.
  static void Tick(QListWidget* list, int row) {
    list->setFocus();
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Space);
  }
  static bool Ticked(QListWidget* list, int row) { return list->item(row)->checkState() == Qt::Checked; }
  // Marks or clears a period with the keyboard: the cell made current, then the space bar.
  static void Mark(TRoomPeriodsGrid* grid, int day, int period) {
    grid->setFocus();
    // Days are grid rows and periods are columns, both counted from zero here, so day 2 period 3
    // becomes cell (1, 2).
    grid->setCurrentCell(day - 1, period - 1);
    QTest::keyClick(grid, Qt::Key_Space);
  }
  // A new room with its name, and the section's home-room tick.
  void AddRoom(TRoomForm& form, const QString& name, const QString& code = {}) {
    // Ctrl+A starts a new record and the name is typed first; with an empty code the code field is
    // left as it is.
    QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
    Type(form.NameEdit(), name);
    if (!code.isEmpty()) Type(form.CodeEdit(), code);
  }
  // Undo and Redo trigger the shell's command actions, the same path as the menu or shortcut,
  // rather than calling the undo stack directly.
  void Undo() { fShell->Commands().Action(CommandId::Undo)->trigger(); }
  void Redo() { fShell->Commands().Action(CommandId::Redo)->trigger(); }
};

TEST_F(RoomFormTest, ARoomWithASubjectAHomeSectionAndAPeriodItCannotBeUsedIsOneUndoableStep) {
  ScriptedPort port;
  auto& form = Open();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("بيانات القاعات"));
  // The empty entry school has no rooms, so the grid holds only its new-record row.
  EXPECT_EQ(form.Grid()->model()->rowCount(), 1) << "only the new-record row";
  // The periods grid takes its size from the school's week of 5 days and 6 periods.
  EXPECT_EQ(form.PeriodsGrid()->Days(), 5);
  EXPECT_EQ(form.PeriodsGrid()->Periods(), 6);

  AddRoom(form, QStringLiteral("المختبر"), QStringLiteral("مخ"));
  Type(form.CapacityBox(), 30);
  // The subject list's rows follow the subjects' ndx() order, so a subject's index is its row.
  Tick(form.SubjectList(), SubjectNamed("علوم")->ndx());
  // The section list's rows follow the sections' ndx() order in the same way.
  Tick(form.SectionList(), SectionOf("الثامن", 1)->ndx());
  Mark(form.PeriodsGrid(), 2, 3);
  // A click marks too, and a second click clears again.
  QTest::mouseClick(form.PeriodsGrid()->viewport(), Qt::LeftButton, {},
                    form.PeriodsGrid()->visualRect(form.PeriodsGrid()->model()->index(0, 0)).center());
  // Marked counts from 1, so cell (0, 0) is day 1 period 1. Toggle then clears it again, which
  // leaves only day 2 period 3 marked, as expectRoom checks.
  EXPECT_TRUE(form.PeriodsGrid()->Marked(1, 1));
  form.PeriodsGrid()->Toggle(1, 1);
  // Return in the name field saves the whole record, with subject, home section and mark, as a
  // single step.
  QTest::keyClick(form.NameEdit(), Qt::Key_Return);

  ASSERT_EQ(School().RoomsCount(), 1);
  // The same checks run after the first save, after Redo, and after the later edit is undone, so
  // each time the room must read exactly as first saved.
  const auto expectRoom = [&] {
    const tRoom& lab = *School().GetRoom(0);
    EXPECT_EQ(lab.name(), "المختبر");
    EXPECT_EQ(lab.code(), "مخ");
    EXPECT_EQ(lab.Capacity(), 30);
    EXPECT_TRUE(lab.Serves(SubjectNamed("علوم")));
    EXPECT_FALSE(lab.Serves(SubjectNamed("رياضيات")));
    EXPECT_TRUE(lab.Unavailable(2, 3));
    EXPECT_FALSE(lab.Unavailable(1, 1));
    EXPECT_EQ(SectionOf("الثامن", 1)->HomeRoom(), &lab);
    // Science's MaxHalls follows the number of rooms that name it: 1 here, 0 once the room is
    // undone.
    EXPECT_EQ(SubjectNamed("علوم")->MaxHalls(), 1) << "the subject's count is its named rooms'";
  };
  expectRoom();
  EXPECT_TRUE(port.Messages().empty());
  const QAbstractItemModel& rows = *form.Grid()->model();
  // Grid columns: 1 is the name, 4 the subjects served, 5 the home section's code.
  EXPECT_EQ(rows.index(0, 1).data().toString(), QStringLiteral("المختبر"));
  EXPECT_EQ(rows.index(0, 4).data().toString(), QStringLiteral("علوم"));
  EXPECT_EQ(rows.index(0, 5).data().toString(), QString::fromStdString(SectionOf("الثامن", 1)->code()));
  EXPECT_TRUE(form.PeriodsGrid()->Marked(2, 3)) << "the room's marks shown again";
  ExpectPicture(form, QStringLiteral("data-rooms"));

  // A single Undo takes out the room, the section's home-room link and the subject's count
  // together.
  Undo();
  EXPECT_EQ(School().RoomsCount(), 0);
  EXPECT_EQ(SectionOf("الثامن", 1)->HomeRoom(), nullptr);
  EXPECT_EQ(SubjectNamed("علوم")->MaxHalls(), 0);
  Redo();
  ASSERT_EQ(School().RoomsCount(), 1);
  expectRoom();

  // Unmarking the period and unticking the subject is one more step, undone as one.
  form.FillForm(0);
  Mark(form.PeriodsGrid(), 2, 3);
  Tick(form.SubjectList(), SubjectNamed("علوم")->ndx());
  form.CorrectButton()->click();
  EXPECT_FALSE(School().GetRoom(0)->Unavailable(2, 3));
  EXPECT_FALSE(School().GetRoom(0)->Serves(SubjectNamed("علوم")));
  // Both changes were saved by one click, so one Undo brings both back.
  Undo();
  expectRoom();
}

// Two rooms name science, so the subjects window shows science's room count as 2 and locks the
// box. Maths, which no room names, stays editable.
TEST_F(RoomFormTest, TheSubjectsWindowShowsTheNamedRoomsCountReadOnly) {
  ScriptedPort port;
  auto& rooms = Open();
  // For each room: a new record, science ticked, then saved with the correct button.
  for (const QString& name : {QStringLiteral("مختبر 1"), QStringLiteral("مختبر 2")}) {
    AddRoom(rooms, name);
    Tick(rooms.SubjectList(), SubjectNamed("علوم")->ndx());
    rooms.CorrectButton()->click();
  }
  ASSERT_EQ(School().RoomsCount(), 2);
  auto& subjects = OpenWindow<TSubjectForm>(WindowId::Subject);
  subjects.FillForm(SubjectNamed("علوم")->ndx());
  EXPECT_EQ(subjects.RoomsBox()->value(), 2);
  EXPECT_TRUE(subjects.RoomsBox()->isReadOnly());
  EXPECT_TRUE(subjects.RoomsBox()->toolTip().contains(QStringLiteral("بيانات القاعات")));
  subjects.FillForm(SubjectNamed("رياضيات")->ndx());
  EXPECT_FALSE(subjects.RoomsBox()->isReadOnly());
  EXPECT_FALSE(subjects.RoomsBox()->toolTip().contains(QStringLiteral("بيانات القاعات")));
}

TEST_F(RoomFormTest, RefusalsSayWhatToFix) {
  {
    ScriptedPort port;
    auto& form = Open();
    AddRoom(form, QStringLiteral("القاعة 1"), QStringLiteral("ق1"));
    form.CorrectButton()->click();
    ASSERT_EQ(School().RoomsCount(), 1);
  }
  AsLoaded();
  auto& form = Open();
  const std::string s71 = SectionOf("السابع", 1)->code();
  const std::string s72 = SectionOf("السابع", 2)->code();
  // Each case gives a label, the typed name and code, the section rows to tick, the field that
  // should hold focus after the refusal, and the expected message.
  const struct {
    const char* what;
    QString name;
    QString code;
    std::vector<int> homes;
    QWidget* field;
    std::string text;
  } cases[] = {
      {"no name", QStringLiteral("  "), {}, {}, form.NameEdit(), "الرجاء كتابة اسم القاعة"},
      {"a name used twice", QStringLiteral("القاعة 1"), {}, {}, form.NameEdit(),
       "لا يمكن إدخال نفس اسم القاعة مرتين: «القاعة 1» لقاعة أخرى"},
      {"another room's code as the name", QStringLiteral("ق1"), {}, {}, form.NameEdit(),
       "لا يمكن إدخال نفس اسم القاعة مرتين: «ق1» لقاعة أخرى"},
      {"a code used twice", QStringLiteral("القاعة 2"), QStringLiteral("ق1"), {}, form.CodeEdit(),
       "الرمز «ق1» مستخدم لقاعة أخرى، اكتب رمزاً غيره أو اتركه فارغاً"},
      {"two sections that meet at once", QStringLiteral("القاعة 2"), {}, {0, 1}, form.SectionList(),
       "لا تصلح قاعة واحدة قاعةً صفية للشعبتين " + s71 + " و" + s72 + ": كلتاهما تداوم يوم " +
           WeekdayName(1, School().FirstDay()) +
           " الحصة 1. اختر لإحداهما قاعة أخرى، أو أغلق حصصها في الفترة التي تداوم فيها الأخرى."},
  };
  // Each case adds a new record on the same open window, ticks its sections and saves.
  // ExpectRefusal is given the field and text this should produce, with kErrorCaption as the
  // caption.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefusal(
        [&]() -> QWidget* {
          AddRoom(form, c.name, c.code);
          for (int home : c.homes) Tick(form.SectionList(), home);
          form.CorrectButton()->click();
          return c.field;
        },
        [&] { return c.text; }, std::string(kErrorCaption));
  }
}

// Two sections on shifts (one closed in the morning, the other in the afternoon) may share a room.
TEST_F(RoomFormTest, SectionsOnShiftsShareAHomeRoom) {
  ScriptedPort port;
  // Across all 5 days and 6 periods, 7/2 is closed in periods 1 to 3, 7/1 in periods 4 to 6, and
  // 8/1 in every period, so no two of the three sections meet in the same cell.
  for (int d = 1; d <= 5; ++d) {
    for (int p = 1; p <= 6; ++p) {
      (p <= 3 ? SectionOf("السابع", 2) : SectionOf("السابع", 1))->SetState(d, p, tStateValue::SectionClosed);
      SectionOf("الثامن", 1)->SetState(d, p, tStateValue::SectionClosed);
    }
  }
  AsLoaded();
  auto& form = Open();
  AddRoom(form, QStringLiteral("القاعة 5"));
  // Rows 0 to 2 of the section list are ticked: all three sections get this one room as home.
  for (int section = 0; section < 3; ++section) Tick(form.SectionList(), section);
  form.CorrectButton()->click();
  EXPECT_TRUE(port.Messages().empty());
  ASSERT_EQ(School().RoomsCount(), 1);
  EXPECT_EQ(School().GetRoom(0)->HomeSections().size(), 3u);
}

}  // namespace
}  // namespace vantorel
