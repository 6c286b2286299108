// The platform's login window and the two online commands, against a platform served on the
// loopback address: the window as the person sees it, an import that takes the file import's path,
// an export, refusals, cancelling while waiting, and a password that goes nowhere but the sign-in.
#include "ui/online/LoginForm.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "UiTestSupport.h"
#include "base/AppFolders.h"
#include "base/Log.h"
#include "base/Setting.h"
#include "exchange/ExchangeExport.h"
#include "exchange/PlatformExport.h"
#include "model/Globals.h"
#include "model/SchoolRec.h"
#include "model/Subject.h"
#include "school/School.h"
#include "storage/DataFile.h"
#include "support/LoopbackPlatform.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"
#include "ui/online/PlatformCommands.h"
#include "ui/shell/Commands.h"
#include "ui/shell/DesktopDocument.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using P = LoopbackPlatform;

// The exchange document the loopback platform serves: school 12 with one subject, one grade, one
// section and one teacher holding 4 lessons. The import test checks its school and subject names,
// and the failure cases override the GET route for school 12's exchange.
constexpr const char* kDocument =
    R"({"school_info": {"school_id": 12, "school_name": "مدرسة الأمل", "first_day": 1, "day_count": 5, )"
    R"("day_length": 6}, "subjects": [{"subject_id": 1, "subject_name": "رياضيات"}], "grades": [{"grade_id": 1, )"
    R"("grade_name": "الأول"}], "sections": [{"section_id": 1, "grade_id": 1, "section_code": "أ"}], )"
    R"("teachers": [{"teacher_id": 1, "teacher_name": "سعاد", "quroums": [{"subject_id": 1, "section_id": 1, )"
    R"("quroum": 4}]}]})";

// Each test gets temporary home folders, the platform address in the environment and a small
// school, so nothing reaches the person's own folders or a real server.
class LoginFormTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    // The home folders are created before their path is kept, and settings, logs and the data file
    // written during the test land there; the password test scans this folder.
    fHome.emplace();
    fFolder = fHome->Path();
    // The environment variable points the program at the loopback server for as long as the
    // fixture holds it.
    fPlatformAddress.emplace(kPlatformAddressVariable, platform.BaseAddress().c_str());
    platform.SetDocument(kDocument);
    // Five days of six periods, grade g with one section, subject art and teacher a teaching it
    // for 2 periods; the export tests upload this data.
    b.Days(5, 6).Grade("g", 1).Subject("art").Teacher("a");
    b.Assign("a", "art", b.Section("g"), 2);
    // This name differs from the one in the served document, so each test can tell whether an
    // import replaced the data set.
    School().SchoolRec().SetName("مدرسة قبل الاستيراد");
    DataModified = false;
  }
  void TearDown() override {
    // The password test turns logging on, so it is turned off before the home folders go, and
    // before SchoolFixture's teardown.
    LogEnabled = false;
    fHome.reset();
    SchoolFixture::TearDown();
  }

  template <class W>
  static W* Child(QWidget* form, const char* name) {
    W* child = form->findChild<W*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions that return void.
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Waits for the schools list, then signs in as given and presses the window's main button.
  static void SignIn(QWidget* form, const char* password, int schoolIndex = 0) {
    auto* schools = Child<QComboBox>(form, "schools");
    // The schools list fills asynchronously from the platform, so the helper waits up to 10
    // seconds for its two schools before choosing one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return schools->count() == 2; }, 10000));
    schools->setCurrentIndex(schoolIndex);
    Child<QLineEdit>(form, "user")->setText(QString::fromLatin1(P::kUser));
    Child<QLineEdit>(form, "password")->setText(QString::fromUtf8(password));
    Child<QPushButton>(form, "login")->click();
  }

  static std::string SchoolName() { return School().SchoolRec().name(); }

  SchoolBuilder b;
  LoopbackPlatform platform;
  std::optional<ScopedHomeFolders> fHome;
  std::filesystem::path fFolder;
  std::optional<ScopedEnvironment> fPlatformAddress;
};

TEST_F(LoginFormTest, ShowsTheCaptionsOfImportAndExportAndThePlatformsSchools) {
  const struct {
    TLoginPurpose purpose;
    const char* title;
    const char* button;
    const char* picture;
  } cases[] = {
      {TLoginPurpose::Import, "استيراد البيانات من الموقع", "استورد", "platform-login-import"},
      {TLoginPurpose::Export, "تصدير البيانات إلى الموقع", "صدّر", "platform-login-export"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Each case builds a fresh window, so the empty state below is checked separately for import
    // and export.
    LoginForm form(c.purpose, "{}");
    form.show();
    auto* schools = Child<QComboBox>(&form, "schools");
    EXPECT_EQ(schools->placeholderText(), QStringLiteral("اختر مدرسة"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return schools->count() == 2; }, 10000));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(form.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Child<QPushButton>(&form, "login")->text(), QString::fromUtf8(c.button));
    EXPECT_EQ(Child<QPushButton>(&form, "cancel")->text(), QStringLiteral("إل&غاء"));
    EXPECT_EQ(Child<QLineEdit>(&form, "password")->echoMode(), QLineEdit::Password);
    QStringList labels;
    for (const QLabel* label : form.findChildren<QLabel*>()) labels << label->text();
    for (const char* caption : {"أسماء المدارس:", "اسم المستخدم:", "كلمة المرور:"})
      EXPECT_TRUE(labels.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(schools->itemText(0), QStringLiteral("مدرسة الأمل الثانوية"));
    // No school is chosen at first, and the main button stays disabled until a school, a user and
    // a password are all given.
    EXPECT_EQ(schools->currentIndex(), -1) << "the person chooses";
    EXPECT_FALSE(Child<QPushButton>(&form, "login")->isEnabled());
    SaveScreenshot(form, QStringLiteral("%1-empty").arg(QString::fromLatin1(c.picture)));
    schools->setCurrentIndex(0);
    Child<QLineEdit>(&form, "user")->setText(QStringLiteral("nadia"));
    Child<QLineEdit>(&form, "password")->setText(QStringLiteral("secret"));
    EXPECT_TRUE(Child<QPushButton>(&form, "login")->isEnabled());
    SaveScreenshot(form, QString::fromLatin1(c.picture));
  }
}

// The platform submenu's two commands are offered and open their login window.
TEST_F(LoginFormTest, TheShellsTwoPlatformCommandsOpenTheirLoginWindow) {
  // ShowExplanation is off while the shell runs and is set back at the end for the tests that
  // follow.
  ShowExplanation = false;
  Shell shell(false);
  shell.Main().SkipFirstActivation();
  const struct {
    CommandId command;
    const char* title;
  } cases[] = {{CommandId::ScholariaImport, "استيراد البيانات من الموقع"},
               {CommandId::ScholariaExport, "تصدير البيانات إلى الموقع"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    ScriptedPort port;
    QAction* action = shell.Commands().Action(c.command);
    EXPECT_TRUE(action->isEnabled());
    QString title;
    OnNextModal([&title](QWidget* form) {
      title = form->windowTitle();
      Child<QPushButton>(form, "cancel")->click();
    });
    action->trigger();
    EXPECT_EQ(title, QString::fromUtf8(c.title));
    // The school's name is unchanged, so cancelling the window imported nothing.
    EXPECT_EQ(SchoolName(), "مدرسة قبل الاستيراد");
  }
  ShowExplanation = true;
}

TEST_F(LoginFormTest, ImportTakesTheFileImportsPathAsOneUndoableStep) {
  ScriptedPort port;
  // Unscripted questions get a safe answer instead of stopping the test.
  port.AnswerSafelyWhenUnscripted();
  DesktopDocument document;
  OnNextModal([](QWidget* form) { SignIn(form, P::kPassword); });
  ASSERT_TRUE(ImportFromPlatform(document, nullptr));
  EXPECT_EQ(SchoolName(), "مدرسة الأمل");
  ASSERT_EQ(School().subjects().Count(), 1);
  EXPECT_EQ(School().subjects()[0]->name(), "رياضيات");
  EXPECT_TRUE(DataModified);
  ASSERT_TRUE(document.UndoStack().canUndo());
  // Undo brings back the school name from before the import.
  document.UndoStack().undo();
  EXPECT_EQ(SchoolName(), "مدرسة قبل الاستيراد");
}

TEST_F(LoginFormTest, UnsavedChangesAreOfferedForSavingBeforeTheImport) {
  const struct {
    Button answer;
    bool imported;
    bool saved;
  } cases[] = {{Button::Cancel, false, false}, {Button::No, true, false}, {Button::Yes, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // The data file is removed first, so whether it exists afterwards reflects only this case's
    // answer.
    std::filesystem::remove(TDataFile::DataPath(DefaultFileName));
    School().SchoolRec().SetName("مدرسة قبل الاستيراد");
    DataModified = true;
    ScriptedPort port;
    port.Answer(c.answer).AnswerSafelyWhenUnscripted();
    DesktopDocument document;
    OnNextModal([](QWidget* form) { SignIn(form, P::kPassword); });
    EXPECT_EQ(ImportFromPlatform(document, nullptr), c.answer != Button::Cancel);
    ASSERT_FALSE(port.Messages().empty());
    // rfind with position 0 returns 0 only when the message starts with the question.
    EXPECT_EQ(port.Messages()[0].text.rfind("هل أحفظ البيانات قبل استيراد ملف جديد؟\r\n", 0), 0u);
    EXPECT_EQ(SchoolName(), c.imported ? "مدرسة الأمل" : "مدرسة قبل الاستيراد");
    EXPECT_EQ(document.UndoStack().canUndo(), c.imported);
    EXPECT_EQ(std::filesystem::exists(TDataFile::DataPath(DefaultFileName)), c.saved);
  }
}

// Each failure is told in Arabic, the window stays for another try, and the data set is untouched.
TEST_F(LoginFormTest, FailuresAreToldAndNothingIsReplaced) {
  const struct {
    const char* name;
    const char* method;
    const char* path;
    ServedAnswer answer;
    const char* password;
    const char* message;
  } cases[] = {
      {"refused sign-in", "", "", {}, "wrong", "اسم المستخدم أو كلمة المرور غير صحيحة."},
      {"server error",
       "GET",
       "schools/12/exchange",
       {500, "", {}, {}},
       P::kPassword,
       "حدث خطأ في الموقع (الرمز 500). حاول مرة أخرى لاحقاً."},
      {"malformed document",
       "GET",
       "schools/12/exchange",
       {200, "[\"not a document\"]", {}, {}},
       P::kPassword,
       "وصل من الموقع رد غير مفهوم."},
      {"not this user's school", "", "", {}, P::kPassword, "لا يحق لهذا المستخدم العمل على بيانات هذه المدرسة."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The route's lambda holds the case by reference, which stays valid because the cases array
    // outlives the loop.
    if (*c.method != '\0') platform.Route(c.method, c.path, [&c](const SeenRequest&) { return c.answer; });
    const int school = std::string(c.name) == "not this user's school" ? 1 : 0;
    ScriptedPort port;
    DesktopDocument document;
    bool stayedOpen = false;
    QString statusShown;
    OnNextModal([&](QWidget* form) {
      SignIn(form, c.password, school);
      // The window must still be visible after the error message arrives, so the person can try
      // again.
      stayedOpen = QTest::qWaitFor([&] { return !port.Messages().empty(); }, 10000) && form->isVisible();
      statusShown = Child<QLabel>(form, "status")->text();
      // Only the refused sign-in is photographed; cases are told apart by their address in the
      // array.
      if (&c == &cases[0]) SaveScreenshot(*form, QStringLiteral("platform-login-refused"));
      EXPECT_EQ(Child<QLineEdit>(form, "password")->text(), QString()) << "cleared after use";
      Child<QPushButton>(form, "cancel")->click();
    });
    // The import reports false once the window is cancelled after the failure.
    EXPECT_FALSE(ImportFromPlatform(document, nullptr));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.LastText(), c.message);
    EXPECT_EQ(port.Last().caption, "خطأ");
    EXPECT_EQ(statusShown, QString::fromUtf8(c.message));
    EXPECT_EQ(SchoolName(), "مدرسة قبل الاستيراد");
    EXPECT_FALSE(DataModified);
    EXPECT_FALSE(document.UndoStack().canUndo());
  }
}

TEST_F(LoginFormTest, TheWindowCanBeCancelledWhileWaitingForASlowPlatform) {
  // The sign-in answer is held back for 30 seconds, far longer than the 10-second wait below, so
  // the window is still waiting when it is cancelled.
  platform.Route("POST", "session", [](const SeenRequest&) { return ServedAnswer{200, "{}", {}, 30000ms}; });
  ScriptedPort port;
  DesktopDocument document;
  bool waited = false;
  OnNextModal([&](QWidget* widget) {
    auto* form = static_cast<LoginForm*>(widget);
    SignIn(form, P::kPassword);
    // The window goes on handling events while the platform keeps it waiting.
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform.Requests().size() == 2; }, 10000));
    // While waiting, only Cancel stays enabled, so the sign-in cannot be pressed a second time.
    waited = form->Waiting() && Child<QPushButton>(form, "cancel")->isEnabled() &&
             !Child<QPushButton>(form, "login")->isEnabled();
    SaveScreenshot(*form, QStringLiteral("platform-login-waiting"));
    Child<QPushButton>(form, "cancel")->click();
  });
  EXPECT_FALSE(ImportFromPlatform(document, nullptr));
  EXPECT_TRUE(waited);
  EXPECT_TRUE(port.Messages().empty()) << "cancelling needs no message";
  EXPECT_EQ(SchoolName(), "مدرسة قبل الاستيراد");
}

TEST_F(LoginFormTest, ExportHandsTheDocumentInAndThePlatformChecksIt) {
  ScriptedPort port;
  OnNextModal([](QWidget* form) { SignIn(form, P::kPassword); });
  ExportToPlatform(nullptr);
  // The upload must be exactly the exchange export text, and CheckExchangeDocument returns an
  // empty string when it finds nothing to object to.
  EXPECT_EQ(platform.Uploaded(), ExchangeExportText());
  EXPECT_EQ(LoopbackPlatform::CheckExchangeDocument(platform.Uploaded()), "");
  EXPECT_EQ(port.LastText(), "تم تصدير البيانات إلى الموقع.");
}

TEST_F(LoginFormTest, ExportOfAJointLessonIsRefusedWithTheReasonAndSendsNothing) {
  b.Teacher("b");
  b.SubjectNamed("art")->Setshared(true);
  // A joint lesson of teachers a and b in a shared subject, placed in the timetable, is what the
  // export refuses.
  b.Place(b.AssignJoint({"a", "b"}, "art", b.Section("g"), 1), 1, 1);
  ScriptedPort port;
  ExportToPlatform(nullptr);
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.LastText(), kOneTeacherPerLessonText);
  EXPECT_EQ(port.Last().caption, "خطأ");
  // The refusal comes before any contact with the platform, so not even the schools list is
  // requested.
  EXPECT_TRUE(platform.Requests().empty());
}

// The password goes into the sign-in request's body and nowhere else: not the log, the settings
// file, any address or header, any message or the window's texts.
TEST_F(LoginFormTest, ThePasswordAppearsInNoLogSettingsAddressOrMessage) {
  // Logging is on so that any leak into the log shows in TLog::Text(); TearDown turns it off
  // again.
  LogEnabled = true;
  const std::string wrong = "Wr0ng-Pa55!";
  // The wrong password comes first: its window stays open, its texts are collected and it is
  // cancelled. The right password then completes an import.
  for (const std::string& password : {wrong, std::string(P::kPassword)}) {
    ScriptedPort port;
    port.AnswerSafelyWhenUnscripted();
    DesktopDocument document;
    QStringList windowTexts;
    OnNextModal([&](QWidget* form) {
      SignIn(form, password.c_str());
      if (password == wrong) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !port.Messages().empty(); }, 10000));
        for (const QLabel* label : form->findChildren<QLabel*>()) windowTexts << label->text();
        for (const QLineEdit* field : form->findChildren<QLineEdit*>()) windowTexts << field->text();
        Child<QPushButton>(form, "cancel")->click();
      }
    });
    ImportFromPlatform(document, nullptr);
    for (const QString& text : windowTexts) EXPECT_FALSE(text.contains(QString::fromStdString(password)));
    for (const std::string& message : port.Texts()) EXPECT_EQ(message.find(password), std::string::npos) << message;
  }
  // The settings are written out so that the folder scan below covers them.
  TSetting::SaveToJson();
  EXPECT_EQ(TLog::Text().find(wrong), std::string::npos);
  EXPECT_EQ(TLog::Text().find(P::kPassword), std::string::npos);
  for (const auto& file : std::filesystem::recursive_directory_iterator(fFolder)) {
    if (!file.is_regular_file()) continue;
    const std::string bytes = ReadFileBytes(file.path());
    EXPECT_EQ(bytes.find(wrong), std::string::npos) << file.path();
    EXPECT_EQ(bytes.find(P::kPassword), std::string::npos) << file.path();
  }
  int bodiesWithPassword = 0;
  for (const SeenRequest& request : platform.Requests()) {
    // The target is searched for "Pa", which is part of the wrong password, a wider net than the
    // whole password.
    EXPECT_EQ(request.target.find("Pa"), std::string::npos) << request.target;
    for (const auto& [name, value] : request.headers) {
      EXPECT_EQ(value.find(wrong), std::string::npos) << name;
      EXPECT_EQ(value.find(P::kPassword), std::string::npos) << name;
    }
    if (request.body.find(wrong) != std::string::npos || request.body.find(P::kPassword) != std::string::npos) {
      // A body holding either password must belong to the sign-in request.
      EXPECT_EQ(request.method + " " + request.target, "POST /v1/session");
      ++bodiesWithPassword;
    }
  }
  // Two attempts, one with each password, each send exactly one sign-in.
  EXPECT_EQ(bodiesWithPassword, 2) << "one sign-in each";
}

}  // namespace
}  // namespace vantorel
