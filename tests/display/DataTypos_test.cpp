// A mistyped load and the deletion of a teacher with placed lessons, on the real display with the
// program's own boxes: the number stays as typed and is refused with its range; a load that would
// take placed lessons out asks first; the deletion says how many lessons go, one of them locked;
// answering No or Cancel with the keyboard keeps every lesson.
#include <QTableView>

#include "MessageWatcher.h"
#include "RealDisplay.h"
#include "ui/LessonsOutSchool.h"
#include "ui/shell/QtPersonPort.h"
#include "ui/data/NumberBox.h"
#include "ui/data/TeacherForm.h"

namespace vantorel {
namespace {

class DataTyposTest : public LessonsOutTest {
 protected:
  void SetUp() override {
    fInstalled.emplace(fPort);
    LessonsOutTest::SetUp();
  }
  void TearDown() override {
    LessonsOutTest::TearDown();
    fInstalled.reset();
  }
  // The teachers window on زيد, the keys in his load box with its number selected.
  TTeacherForm& LoadOfZaid() {
    auto& form = OpenWindow<TTeacherForm>(WindowId::Teacher);
    form.FillForm(TeacherNamed("زيد")->ndx());
    form.LoadBox()->setFocus();
    form.LoadBox()->selectAll();
    return form;
  }

  QtPersonPort fPort;
  std::optional<ScopedPersonPort> fInstalled;
};

TEST_F(DataTyposTest, AMistypedLoadIsKeptMarkedAndRefusedAndASmallerOneAsksFirst) {
  const std::string before = Bytes();
  MessageWatcher boxes(QStringLiteral("Escape"));
  auto& form = LoadOfZaid();
  PressKeys({QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("Return")});
  ASSERT_TRUE(WaitUntil([&] { return !boxes.Texts().isEmpty(); }));
  SaveScreen(QStringLiteral("typo-load-refused"));
  EXPECT_TRUE(boxes.Texts().first().contains(QStringLiteral("36"))) << boxes.Texts().first().toStdString();
  EXPECT_EQ(form.LoadBox()->text(), QStringLiteral("36")) << "the digit past the maximum is not dropped";
  EXPECT_EQ(Bytes(), before);

  // 5 leaves room for fewer lessons than he has placed: the question says how many, No keeps all.
  boxes.Clear();
  form.LoadBox()->setFocus();
  form.LoadBox()->selectAll();
  PressKeys({QStringLiteral("5"), QStringLiteral("Return")});
  ASSERT_TRUE(WaitUntil([&] { return !boxes.Texts().isEmpty(); }));
  EXPECT_EQ(boxes.Texts().first().toStdString(), Question(4));
  EXPECT_EQ(Placed(), kPlaced);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(DataTyposTest, DeletingATeacherWithPlacedLessonsSaysHowManyGoAndCancelKeepsThem) {
  const std::string before = Bytes();
  MessageWatcher boxes(QStringLiteral("Escape"));
  auto& form = OpenWindow<TTeacherForm>(WindowId::Teacher);
  form.Grid()->setFocus();
  form.FillForm(TeacherNamed("زيد")->ndx());
  PressKeys({QStringLiteral("ctrl+d")});
  ASSERT_TRUE(WaitUntil([&] { return !boxes.Texts().isEmpty(); }));
  SaveScreen(QStringLiteral("typo-delete-teacher"));
  EXPECT_TRUE(boxes.Texts().first().contains(QStringLiteral("منها 1 حصة مثبتة"))) << boxes.Texts().first().toStdString();
  EXPECT_EQ(Placed(), kPlaced);
  EXPECT_EQ(Bytes(), before);
  EXPECT_NE(TeacherNamed("زيد"), nullptr);
}

}  // namespace
}  // namespace vantorel
