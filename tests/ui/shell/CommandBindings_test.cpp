#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "ui/shell/Commands.h"

namespace vantorel {
namespace {

// One verb served by several windows: the one the person sees and works in does it; a window that
// is gone, or hidden, does nothing.
TEST(CommandBindingsTest, TheVisibleActiveWindowThatServesTheCommandDoesIt) {
  CommandRegistry commands;
  QAction* add = commands.Action(CommandId::AddRecord);
  std::string done;
  auto teachers = std::make_unique<QWidget>();
  auto subjects = std::make_unique<QWidget>();
  commands.Bind(CommandId::AddRecord, teachers.get(), [&done] { done += "teachers "; });
  commands.Bind(CommandId::AddRecord, subjects.get(), [&done] { done += "subjects "; });

  add->trigger();
  EXPECT_EQ(done, "") << "hidden windows serve nothing";

  teachers->show();
  subjects->show();
  QApplication::setActiveWindow(subjects.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(subjects.get()));
  add->trigger();
  EXPECT_EQ(done, "subjects ") << "the active one of two does it, once";

  subjects.reset();
  add->trigger();
  EXPECT_EQ(done, "subjects teachers ") << "the binding ends with its window; the one left serves";

  teachers->hide();
  add->trigger();
  EXPECT_EQ(done, "subjects teachers ");
}

}  // namespace
}  // namespace vantorel
