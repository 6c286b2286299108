// The guided order on a real display, in the program itself, with the explanations on as a
// newcomer has them: every Next shows its explanation, then the next window, in front with the
// keys, and nothing else but the main window. And the first start on empty folders.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <string>

#include "DesktopProgram.h"
#include "RealDisplay.h"
#include "model/SchoolRec.h"
#include "school/School.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

const QString kMain = QStringLiteral("جدول الحصص المدرسي");
const QString kExplanation = QStringLiteral("توضيح");
// The test display's screen (tests/display/display-server.sh), as small as a school's laptop.
const QRect kScreen(0, 0, 1366, 768);

class NextWalkTest : public SchoolFixture {
 protected:
  // Next, the explanation answered, and the window that must follow it: in front, and alone with
  // the main window once the window manager has had its say.
  // `first`: the window's first opening, which places it.
  void Next(DesktopProgram& program, const QString& window, const QString& picture, bool first = true) {
    SCOPED_TRACE(window.toStdString());
    PressKeys({QStringLiteral("F6")});
    ASSERT_TRUE(program.WaitForActive(kExplanation));
    PressKeys({QStringLiteral("Return")});
    ASSERT_TRUE(program.WaitForActive(window));
    QTest::qWait(1000);
    SaveScreen(picture);
    EXPECT_TRUE(DesktopProgram::ActiveWindowTitle().startsWith(window)) << "the keys stay with the new window";
    // A window opened the first time lies whole on the screen, in its middle, not in a corner.
    if (first) {
      const QRect at = DesktopProgram::ActiveWindowGeometry();
      const std::string where = std::to_string(at.x()) + "," + std::to_string(at.y()) + " " +
                                std::to_string(at.width()) + "x" + std::to_string(at.height());
      EXPECT_TRUE(kScreen.contains(at)) << where;
      EXPECT_LE(std::abs(at.left() - (kScreen.right() - at.right())), 40) << where;
    }
    QStringList expected{program.ShownWindows().filter(kMain).value(0), window};
    if (window == kMain) expected.removeLast();
    expected.sort();
    EXPECT_EQ(program.ShownWindows(), expected);
  }
};

TEST_F(NextWalkTest, EveryNextShowsItsExplanationThenTheNextWindowInFront) {
  DesktopProgram program(std::filesystem::path(VANTOREL_SOURCE_DIR) / "data" / "sample-school.vtr");
  ASSERT_TRUE(program.WaitForActive(kExplanation)) << "the start-up explanation";
  PressKeys({QStringLiteral("Return")});
  ASSERT_TRUE(program.WaitForActive(kMain));
  const QString walk[] = {
      QStringLiteral("بيانات المدرسة"),      QStringLiteral("الأزمنة وموقع الفسحة"),
      QStringLiteral("بيانات الصفوف والشُعب"), QStringLiteral("رموز الشعب"),
      QStringLiteral("بيانات المواد"),        QStringLiteral("عدد حصص المواد"),
      QStringLiteral("بيانات المعلمين"),      QStringLiteral("توزيع المعلمين على الشُعب"),
      QStringLiteral("الشروط"),               QStringLiteral("جداول الحصص"),
      QStringLiteral("جداول الحصص"),          QStringLiteral("جداول الحصص"),
      kMain,
  };
  int step = 0;
  QStringList opened{kMain};
  for (const QString& window : walk) {
    ++step;
    Next(program, window, QStringLiteral("next-%1").arg(step, 2, 10, QLatin1Char('0')), !opened.contains(window));
    opened << window;
    if (HasFatalFailure()) return;
  }
  // The way out: the program ends, after its question when it has something to save.
  PressKeys({QStringLiteral("alt+F4")});
  if (program.BecomesActive(QStringLiteral("إنهاء البرنامج"), 3000)) PressKeys({QStringLiteral("Return")});
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(NextWalkTest, TheFirstStartOnEmptyFoldersLeadsToTheSchoolWindowReadyForTheName) {
  DesktopProgram program;
  // A data folder that never held a working file: the program welcomes the newcomer in Arabic (no
  // report of a missing file), then explains.
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("مرحبًا بك")));
  SaveScreen(QStringLiteral("first-start-welcome"));
  PressKeys({QStringLiteral("Return")});
  ASSERT_TRUE(program.WaitForActive(kExplanation));
  PressKeys({QStringLiteral("Return")});
  ASSERT_TRUE(program.WaitForActive(kMain));
  Next(program, QStringLiteral("بيانات المدرسة"), QStringLiteral("first-start-school-window"));
  if (HasFatalFailure()) return;
  // The name field has the keys: what is typed is the school's name. (Letters of the X server's
  // own layout: xdotool remaps a key for each Arabic letter, and under load a remapped key may be
  // read before or after its mapping.)
  TypeText(QStringLiteral("Al-Amal School 2"));
  Next(program, QStringLiteral("الأزمنة وموقع الفسحة"), QStringLiteral("first-start-timing-window"));
  if (HasFatalFailure()) return;
  PressKeys({QStringLiteral("alt+F4")});
  ASSERT_TRUE(program.WaitForActive(kMain));
  PressKeys({QStringLiteral("alt+F4")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("إنهاء البرنامج"))) << "asks whether to save";
  PressKeys({QStringLiteral("Return")});
  ASSERT_EQ(program.WaitForExit(), 0);
  ASSERT_EQ(School().LoadFromFile(program.WorkingFile()), TLoadResult::Loaded);
  EXPECT_EQ(School().SchoolRec().name(), "Al-Amal School 2");
}

}  // namespace
}  // namespace vantorel
