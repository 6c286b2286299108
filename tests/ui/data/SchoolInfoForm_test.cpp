/*
 * Drives the school information window, whose fields are written to the school record when the
 * window closes. The first-day list is checked item by item, and the close-extra choice is checked
 * for naming the week's last day. A week change that would take placed lessons out asks first.
 * Answering No keeps the data, the undo stack and the shown fields as they were, while Yes makes
 * one undoable step. A blank name is reported once when another window is activated, and the
 * window then comes back with focus on the name.
 */
#include "ui/data/SchoolInfoForm.h"

#include <functional>

#include "DataFormFixture.h"
#include "base/TextUtil.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class SchoolInfoFormTest : public DataFormTest {
 protected:
  // Counts the hours whose done() is true, so a test can see how many lessons are still placed.
  static int PlacedCount() {
    int placed = 0;
    for (const tHour* hour : School().Hours()) placed += hour->done() ? 1 : 0;
    return placed;
  }
};

TEST_F(SchoolInfoFormTest, EveryFirstDayOfferedIsStoredAndShownAgain) {
  School().SchoolRec().SetName("مدرسة");
  ScriptedPort port;
  const char* const names[] = {"الجمعة", "السبت", "الأحد", "الأثنين", "الثلاثاء", "الأربعاء", "الخميس"};
  for (int item = 0; item < 7; ++item) {
    SCOPED_TRACE(names[item]);
    auto& form = OpenWindow<TSchoolInfoForm>(WindowId::SchoolInfo);
    Choose(form.FirstDayList(), item);
    EXPECT_EQ(form.FirstDayList()->currentText().toStdString(), names[item]);
    ASSERT_TRUE(form.close());
    // List item 0 is stored as day 7 and every other item as its own index: item 1 stores 1 and
    // item 6 stores 6.
    EXPECT_EQ(School().SchoolRec().FirstDay(), item == 0 ? 7 : item);
    OpenWindow<TSchoolInfoForm>(WindowId::SchoolInfo);
    EXPECT_EQ(form.FirstDayList()->currentIndex(), item);
    ASSERT_TRUE(form.close());
  }
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(SchoolInfoFormTest, TheFirstCloseChoiceNamesTheLastDayOfTheWeekBeingTyped) {
  School().SchoolRec().SetName("مدرسة");
  ScriptedPort port;
  auto& form = OpenWindow<TSchoolInfoForm>(WindowId::SchoolInfo);
  // The close-extra choice is made first. The first-day and day-count changes then only relabel
  // item 0, and the chosen index 1 stays.
  Choose(form.CloseExtraList(), 1);
  Choose(form.FirstDayList(), 1);  // Saturday
  Type(form.DayCountBox(), 6);
  EXPECT_EQ(form.CloseExtraList()->itemText(0), QStringLiteral("أغلق الحصص الأخيرة يوم الخميس"));
  EXPECT_EQ(form.CloseExtraList()->currentIndex(), 1) << "the choice is kept";
  ASSERT_TRUE(form.close());
  EXPECT_EQ(School().SchoolRec().CloseExtraPeriods(), 1);
  EXPECT_EQ(School().SchoolRec().DayCount(), 6);
}

TEST_F(SchoolInfoFormTest, AWeekThatTakesLessonsOutAsksFirstAndNoKeepsEverything) {
  SchoolBuilder b;
  // 40 of 42 cells needed: the last two periods of the last day stay closed (mode 0).
  b.Days(6, 7).Subject("math").Teacher("zaid").Grade("g", 1, 40);
  tElement* element = b.Assign("zaid", "math", b.Section("g"), 5);
  b.Place(element, 6, 1);
  b.Place(element, 6, 3, true);
  b.Place(element, 5, 7);
  b.Place(element, 1, 1);
  School().SchoolRec().SetName("مدرسة");
  AsLoaded();
  ScriptedPort port;
  auto& form = OpenWindow<TSchoolInfoForm>(WindowId::SchoolInfo);
  const std::string before = Bytes();

  struct Case {
    const char* what;
    std::function<void()> change;
    int removed;
    int locked;
  };
  // Lessons sit at (6,1), (6,3) locked, (5,7) and (1,1). Five days drops day 6, taking out 2
  // lessons with 1 locked. Six periods, or closing the last period, drops only (5,7): 1 lesson, 0
  // locked.
  const Case cases[] = {
      {"fewer days", [&] { Type(form.DayCountBox(), 5); }, 2, 1},
      {"a shorter day", [&] { Type(form.DayLenBox(), 6); }, 1, 0},
      {"the last period closed every day", [&] { Choose(form.CloseExtraList(), 1); }, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // With No, close() is refused. The data bytes, the modified flag and the undo stack stay
    // untouched, and the fields go back to 6 days of 7 periods.
    port.Answer(Button::No);
    EXPECT_FALSE(form.close());
    EXPECT_EQ(port.Last().text, Format("سيُخرج هذا التعديل %d من الحصص الموزعة من الجداول، منها %d حصة "
                                       "مثبتة.\nهل تريد المتابعة؟",
                                       c.removed, c.locked));
    EXPECT_EQ(port.Last().caption, "سؤال للتأكيد");
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(DataModified);
    EXPECT_FALSE(fShell->Document().UndoStack().canUndo());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.DayCountBox()->value(), 6) << "the fields show the week as it is";
    EXPECT_EQ(form.DayLenBox()->value(), 7);
    EXPECT_EQ(form.CloseExtraList()->currentIndex(), 0);
    EXPECT_EQ(form.focusWidget(), form.DayCountBox());
  }

  // With Yes the window closes, and the two day-6 lessons leave the 4 placed ones.
  Type(form.DayCountBox(), 5);
  port.Answer(Button::Yes);
  EXPECT_TRUE(form.close());
  EXPECT_EQ(School().SchoolRec().DayCount(), 5);
  EXPECT_EQ(PlacedCount(), 2);
  EXPECT_TRUE(DataModified);
  // Four messages: the three questions answered No and this one answered Yes.
  EXPECT_EQ(port.Messages().size(), 4u);

  // The change is one step: undo brings the week and both lessons back.
  fShell->Document().UndoStack().undo();
  EXPECT_EQ(School().SchoolRec().DayCount(), 6);
  EXPECT_EQ(PlacedCount(), 4);
}

TEST_F(SchoolInfoFormTest, ABlankNameWhileAnotherWindowIsChosenIsToldOnceAndTheWindowStays) {
  ScriptedPort port;
  auto& form = OpenWindow<TSchoolInfoForm>(WindowId::SchoolInfo);
  Type(form.NameEdit(), QStringLiteral("   "));
  // Activating the main window makes the school window check its name. The blank name is refused
  // and the school window returns to the front.
  fShell->Main().show();
  QApplication::setActiveWindow(&fShell->Main());
  // Let the activations settle: the school window comes back to the front by itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }, 2000));
  // The short wait lets any further activation happen, so the single message seen is not simply
  // one that came before a repeat.
  QTest::qWait(50);
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Last().text, "من فضلك اكتب اسم المدرسة");
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.focusWidget(), form.NameEdit());
  EXPECT_FALSE(DataModified);

  // With a name, the next window takes over and the name is written.
  Type(form.NameEdit(), QStringLiteral("  مدرسة النور "));
  fShell->Open(WindowId::Timing);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 2000));
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة النور");
  EXPECT_EQ(port.Messages().size(), 1u);
}

}  // namespace
}  // namespace vantorel
