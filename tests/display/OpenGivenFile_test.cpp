// A double-click on another data file while the working file holds the person's school: the program
// asks first, naming both; "open" is one step that Undo takes back; quitting then asks nothing and
// leaves the working file as it was. The copy kept before the open is listed in the copies window
// and brought back from there.
#include <gtest/gtest.h>

#include <QTest>

#include "DesktopProgram.h"
#include "RealDisplay.h"
#include "model/SchoolRec.h"
#include "school/School.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

class OpenGivenFileTest : public SchoolFixture {};

const QString kMainTitle = QStringLiteral("جدول الحصص المدرسي");

TEST_F(OpenGivenFileTest, TheQuestionNamesBothSchoolsAndUndoGivesTheFirstBack) {
  const fs::path folder = UniqueTestFolder();
  fs::create_directories(folder);
  SchoolBuilder b;
  b.Days(5, 6).Subject("رياضيات").Teacher("زيد", 20).Grade("الأول", 1);
  School().SchoolRec().SetName("مدرسة النور");
  ASSERT_TRUE(School().SaveToFile(folder / "mine.vtr"));
  const QString other = QStringLiteral(VANTOREL_SOURCE_DIR "/data/sample-school.vtr");

  DesktopProgram program(folder / "mine.vtr", {other});
  const std::string before = ReadFileBytes(program.WorkingFile());
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("سؤال للتأكيد")));
  SaveScreen(QStringLiteral("open-given-file-question"));
  // "لا" is the default: Tab to "نعم" and press it.
  PressKeys({QStringLiteral("Tab"), QStringLiteral("space")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("توضيح")));
  PressKeys({QStringLiteral("Return")});
  ASSERT_TRUE(program.WaitForActive(kMainTitle));
  EXPECT_TRUE(WaitUntil([] { return DesktopProgram::ActiveWindowTitle().endsWith(QStringLiteral("sample-school.vtr")); }))
      << DesktopProgram::ActiveWindowTitle().toStdString();
  SaveScreen(QStringLiteral("open-given-file-opened"));

  PressKeys({QStringLiteral("ctrl+z")});
  EXPECT_TRUE(WaitUntil([] { return DesktopProgram::ActiveWindowTitle().endsWith(QStringLiteral("SCOL0008.VTR")); }))
      << DesktopProgram::ActiveWindowTitle().toStdString();
  // Back at the working file's school: nothing to save, so quitting asks nothing.
  PressKeys({QStringLiteral("alt+F4")});
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_EQ(ReadFileBytes(program.WorkingFile()), before);

  // Opened again and kept this time: the copies window lists the copies of the person's school and
  // brings the newest back in place of the opened one.
  program.Start({other});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("سؤال للتأكيد")));
  PressKeys({QStringLiteral("Tab"), QStringLiteral("space")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("توضيح")));
  PressKeys({QStringLiteral("Return")});
  ASSERT_TRUE(program.WaitForActive(kMainTitle));
  // File (&ملف), archive (أ&رشيف), the copies (ال&نسخ المحفوظة تلقائياً): a key each, since a busy
  // machine may show a menu after the next key was sent; a second try after closing what opened.
  const auto openCopies = [] {
    for (const char* key : {"alt+Arabic_meem", "Arabic_ra", "Arabic_noon"}) PressKeys({QString::fromLatin1(key)});
    return WaitUntil([] { return DesktopProgram::ActiveWindowTitle().contains(QStringLiteral("النسخ المحفوظة")); }, 8000);
  };
  if (!openCopies()) {
    PressKeys({QStringLiteral("Escape"), QStringLiteral("Escape"), QStringLiteral("Escape")});
    ASSERT_TRUE(program.WaitForActive(kMainTitle));
    openCopies();
  }
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("النسخ المحفوظة")));
  SaveScreen(QStringLiteral("open-given-file-copies"));
  PressKeys({QStringLiteral("alt+Arabic_ra")});  // "است&رجاع النسخة المختارة"
  ASSERT_TRUE(program.WaitForActive(kMainTitle));
  EXPECT_TRUE(WaitUntil([] { return DesktopProgram::ActiveWindowTitle().contains(QStringLiteral("مدرسة النور")); }))
      << DesktopProgram::ActiveWindowTitle().toStdString();
  SaveScreen(QStringLiteral("open-given-file-brought-back"));
  PressKeys({QStringLiteral("alt+F4")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("إنهاء البرنامج")));
  PressKeys({QStringLiteral("Return")});
  EXPECT_EQ(program.WaitForExit(), 0);
  ASSERT_EQ(School().LoadFromFile(program.WorkingFile()), TLoadResult::Loaded);
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة النور");
  EXPECT_EQ(School().TeacherCount(), 1);
}

}  // namespace
}  // namespace vantorel
