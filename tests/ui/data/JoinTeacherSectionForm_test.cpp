#include "ui/data/JoinTeacherSectionForm.h"

#include <QTableView>

#include "EntrySchool.h"
#include "model/Element.h"
#include "support/ScriptedPort.h"
#include "ui/data/AssignmentModel.h"
#include "ui/shell/GridLook.h"

namespace vantorel {
namespace {

using M = AssignmentModel;

class JoinTeacherSectionFormTest : public EntrySchoolTest {
 protected:
  TJoinTeacherSectionForm& Open() { return OpenWindow<TJoinTeacherSectionForm>(WindowId::JoinTeacherSection); }
  // The grid's row of a link and column of a section.
  static int Row(TJoinTeacherSectionForm& form, const tSpecial* link) {
    for (int row = M::kFixedRows; row < form.Model()->rowCount(); ++row)
      if (form.Model()->LinkOf(row) == link) return row;
    return -1;
  }
  static int Column(const tSection* section) { return section->ndx() + M::kFixedColumns; }
  static QVariant At(TJoinTeacherSectionForm& form, int row, int column, int role = Qt::DisplayRole) {
    return form.Model()->index(row, column).data(role);
  }
  // Clicks the cell of the link and section.
  static void Click(TJoinTeacherSectionForm& form, const tSpecial* link, const tSection* section) {
    const QModelIndex cell = form.Model()->index(Row(form, link), Column(section));
    form.Grid()->scrollTo(cell);
    QTest::mouseClick(form.Grid()->viewport(), Qt::LeftButton, {}, form.Grid()->visualRect(cell).center());
  }
};

TEST_F(JoinTeacherSectionFormTest, TheGridShowsLinksSectionsTotalsAndMarkers) {
  ScriptedPort port;
  auto& form = Open();
  const TAssignmentMatrix& m = form.Model()->Matrix();
  ASSERT_EQ(m.RowCount(), School().SpecialCount());
  ASSERT_EQ(m.ColumnCount(), 3);
  EXPECT_EQ(At(form, 1, 0).toString(), QStringLiteral("الرقم"));
  EXPECT_EQ(At(form, 1, 1).toString(), QStringLiteral("المعلم"));
  EXPECT_EQ(At(form, 1, 2).toString(), QStringLiteral("المادة"));
  EXPECT_EQ(At(form, 1, 3).toString(), QStringLiteral("المجموع"));
  EXPECT_EQ(At(form, 0, 3).toString(), QStringLiteral("الشعبة"));
  EXPECT_TRUE(At(form, 0, 5, kHeadingCellRole).toBool());
  EXPECT_FALSE(At(form, 2, 4, kHeadingCellRole).toBool());

  const int zaidMath = Row(form, Link("زيد", "رياضيات"));
  const int zaidClub = Row(form, Link("زيد", "نشاط"));
  const int amalClub = Row(form, Link("أمل", "نشاط"));
  const int c71 = Column(SectionOf("السابع", 1));
  const int c72 = Column(SectionOf("السابع", 2));
  const int c81 = Column(SectionOf("الثامن", 1));
  EXPECT_EQ(At(form, zaidMath, 1).toString(), QStringLiteral("زيد"));
  EXPECT_EQ(At(form, zaidMath, 2).toString(), QStringLiteral("رياضيات"));
  EXPECT_EQ(At(form, zaidMath, c72).toString(), QStringLiteral("4"));
  EXPECT_EQ(At(form, zaidClub, c72).toString(), QStringLiteral("م2")) << "a shared cell";
  EXPECT_EQ(At(form, amalClub, c72).toString(), QStringLiteral("م2"));
  EXPECT_EQ(At(form, zaidMath, c81).toString(), QString());
  // Totals: زيد has 4 + 4 + 2 = 10 against 10; أمل 2 against 6 (red); 7/2 has 6 against 8 (red).
  EXPECT_EQ(At(form, zaidMath, 3).toString(), QStringLiteral("8"));
  EXPECT_EQ(At(form, zaidMath, 3, kCompareDataRole).toInt(), 0);
  EXPECT_EQ(At(form, amalClub, 3, kCompareDataRole).toInt(), -1);
  EXPECT_EQ(At(form, 1, c72).toString(), QStringLiteral("6"));
  EXPECT_EQ(At(form, 1, c72, kCompareDataRole).toInt(), -1);

  // The current cell's row and column headings carry the markers; moving takes them along.
  Click(form, Link("أمل", "نشاط"), SectionOf("السابع", 1));
  EXPECT_EQ(At(form, amalClub, 0).toString(), QStringLiteral("< 2 >"));
  EXPECT_EQ(At(form, 0, c71).toString(), QStringLiteral("< 7/1 >"));
  Click(form, Link("زيد", "رياضيات"), SectionOf("الثامن", 1));
  EXPECT_EQ(At(form, amalClub, 0).toString(), QStringLiteral("2"));
  EXPECT_EQ(At(form, 0, c71).toString(), QStringLiteral("7/1"));
  EXPECT_EQ(At(form, zaidMath, 0).toString(), QStringLiteral("< 1 >"));
  EXPECT_EQ(At(form, 0, c81).toString(), QStringLiteral("< 8/1 >"));
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(JoinTeacherSectionFormTest, AddingOneCellByItsKeyAndItsTwoRefusals) {
  ScriptedPort port;
  TeacherNamed("أمل")->AddSubject(SubjectNamed("رياضيات"));
  TeacherNamed("أمل")->AddSubject(SubjectNamed("فنون"));
  TeacherNamed("هدى")->AddSubject(SubjectNamed("نشاط"));
  AsLoaded();
  auto& form = Open();

  // أمل takes math in 8/1: the cell shows the grade's 4 periods, the totals follow.
  Click(form, Link("أمل", "رياضيات"), SectionOf("الثامن", 1));
  QTest::keyClick(form.Grid(), Qt::Key_A, Qt::ControlModifier);
  const int amalMath = Row(form, Link("أمل", "رياضيات"));
  const int c81 = Column(SectionOf("الثامن", 1));
  EXPECT_EQ(At(form, amalMath, c81).toString(), QStringLiteral("4"));
  EXPECT_EQ(At(form, amalMath, 3).toString(), QStringLiteral("4"));
  EXPECT_EQ(At(form, 1, c81).toString(), QStringLiteral("4"));
  EXPECT_NE(ElementOf("الثامن", 1, "رياضيات"), nullptr);
  EXPECT_TRUE(port.Messages().empty());

  // هدى joins the shared activity of 7/2: all three rows show it.
  Click(form, Link("هدى", "نشاط"), SectionOf("السابع", 2));
  QTest::keyClick(form.Grid(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(ElementOf("السابع", 2, "نشاط")->UpSpecialCount(), 3);
  EXPECT_EQ(At(form, Row(form, Link("هدى", "نشاط")), Column(SectionOf("السابع", 2))).toString(), QStringLiteral("م2"));

  // Undo takes the join back, the grid follows.
  QTest::keyClick(form.Grid(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ElementOf("السابع", 2, "نشاط")->UpSpecialCount(), 2);
  EXPECT_EQ(At(form, Row(form, Link("هدى", "نشاط")), Column(SectionOf("السابع", 2))).toString(), QString());
  ASSERT_TRUE(port.Messages().empty());

  const std::string before = Bytes();
  Click(form, Link("أمل", "فنون"), SectionOf("السابع", 1));
  QTest::keyClick(form.Grid(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(port.Last().text, "خطأ#501: هذه المادة لا تُعطى لهذه الشعبة.");
  EXPECT_EQ(port.Last().caption, "");
  Click(form, Link("أمل", "رياضيات"), SectionOf("السابع", 1));
  QTest::keyClick(form.Grid(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(port.Last().text, "خطأ#502: هناك معلم آخر يعطي هذه المادة لهذه الشعبة.");
  EXPECT_EQ(port.Last().caption, "");
  EXPECT_EQ(port.Messages().size(), 2u);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(JoinTeacherSectionFormTest, AddingOverThreeByTwoCells) {
  ScriptedPort port;
  // Three rows of أمل and هدى over 7/2 and 8/1; زيد already has math in 7/2.
  TeacherNamed("أمل")->AddSubject(SubjectNamed("رياضيات"));
  TeacherNamed("هدى")->AddSubject(SubjectNamed("رياضيات"));
  TeacherNamed("هدى")->AddSubject(SubjectNamed("نشاط"));
  AsLoaded();
  auto& form = Open();
  // Rows in subject order: the math links come together.
  form.SortBySubjectName();
  const int first = Row(form, Link("أمل", "رياضيات")) - M::kFixedRows;
  ASSERT_EQ(Row(form, Link("هدى", "رياضيات")) - M::kFixedRows, first + 1);
  ASSERT_EQ(Row(form, Link("زيد", "رياضيات")) - M::kFixedRows, first - 1);
  // Rows زيد, أمل, هدى (math) × columns 7/2, 8/1.
  form.SelectRange(first - 1, SectionOf("السابع", 2)->ndx(), first + 1, SectionOf("الثامن", 1)->ndx());
  QTest::keyClick(form.Grid(), Qt::Key_A, Qt::ControlModifier);
  // 7/2 keeps زيد alone (math is not shared); 8/1 gets the first of the three, زيد.
  int mathElements = 0;
  for (const tElement* e : School().Elements()) mathElements += e->subject() == SubjectNamed("رياضيات");
  EXPECT_EQ(mathElements, 3) << "no second assignment of an unshared subject";
  EXPECT_TRUE(ElementOf("الثامن", 1, "رياضيات")->IsTeacher(TeacherNamed("زيد")));
  EXPECT_TRUE(ElementOf("السابع", 2, "رياضيات")->IsTeacher(TeacherNamed("زيد")));
  EXPECT_TRUE(port.Messages().empty()) << "a range skips without a word";
  QTest::keyClick(form.Grid(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ElementOf("الثامن", 1, "رياضيات"), nullptr);
}

TEST_F(JoinTeacherSectionFormTest, DeletingLockedAssignmentsTellsOnceAndClearRowAsks) {
  Place(ElementOf("السابع", 1, "رياضيات"), 1, 1, true);
  Place(ElementOf("السابع", 2, "رياضيات"), 2, 1, true);
  AsLoaded();
  ScriptedPort port;
  auto& form = Open();
  const int zaidMath = Row(form, Link("زيد", "رياضيات"));
  // The row of زيد's math over all three sections, and the shared activity of أمل.
  form.SelectRange(zaidMath - M::kFixedRows, 0, zaidMath - M::kFixedRows, 2);
  QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(port.Messages().size(), 1u) << "the lock message once for two locked assignments";
  EXPECT_EQ(port.Last().text, LockedText("رياضيات", SectionOf("السابع", 1)));
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_EQ(School().ElementCountOf(Link("زيد", "رياضيات")), 2);

  // Clear row of زيد's math: refused over its locked lessons.
  Click(form, Link("زيد", "رياضيات"), SectionOf("الثامن", 1));
  QTest::keyClick(form.Grid(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(port.Messages().size(), 2u);
  EXPECT_EQ(port.Last().caption, "خطأ");

  // Clear row of أمل's activity asks, and No keeps it; Yes leaves زيد alone in the shared one.
  Click(form, Link("أمل", "نشاط"), SectionOf("السابع", 2));
  port.Answer(Button::No);
  QTest::keyClick(form.Grid(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(port.Last().text,
            "سأحذف توزيع المعلم \"أمل\" لمادة \"نشاط\" على جميع الشُعب، وعددها 1.\r\nهل تريد المتابعة؟");
  EXPECT_EQ(port.Last().caption, "سؤال للتأكيد");
  EXPECT_EQ(ElementOf("السابع", 2, "نشاط")->UpSpecialCount(), 2);
  port.Answer(Button::Yes);
  QTest::keyClick(form.Grid(), Qt::Key_R, Qt::ControlModifier);
  const tElement* club = ElementOf("السابع", 2, "نشاط");
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(club->UpSpecialCount(), 1);
  EXPECT_TRUE(club->IsTeacher(TeacherNamed("زيد")));
  EXPECT_EQ(At(form, Row(form, Link("زيد", "نشاط")), Column(SectionOf("السابع", 2))).toString(), QStringLiteral("م2"));

  // Delete of the activity's last cell takes the assignment away.
  Click(form, Link("زيد", "نشاط"), SectionOf("السابع", 2));
  QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(ElementOf("السابع", 2, "نشاط"), nullptr);
  EXPECT_EQ(port.Messages().size(), 4u) << "Delete asks nothing";
}

TEST_F(JoinTeacherSectionFormTest, TheThreeSorts) {
  ScriptedPort port;
  auto& form = Open();
  const auto names = [&form](int column) {
    QStringList texts;
    for (int row = M::kFixedRows; row < form.Model()->rowCount(); ++row) texts << At(form, row, column).toString();
    return texts;
  };
  form.SortByTeacherName();
  EXPECT_EQ(names(1), (QStringList{"أمل", "زيد", "زيد", "هدى"}));
  form.SortBySubjectName();
  EXPECT_EQ(names(2), (QStringList{"رياضيات", "علوم", "نشاط", "نشاط"}));
  form.SortByTeacherList();
  EXPECT_EQ(names(1), (QStringList{"زيد", "زيد", "أمل", "هدى"}));
  EXPECT_FALSE(DataModified) << "sorting shows the links in another order, it changes no data";
}

}  // namespace
}  // namespace vantorel
