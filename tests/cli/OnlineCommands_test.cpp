// vantorel-cli online-import and online-export, run as a person would, against a platform served on
// the loopback address by the test itself: the program runs beside the test's event loop.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/LoopbackPlatform.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using P = LoopbackPlatform;

// The school document the loopback platform serves: school 12, with one subject.
constexpr const char* kDocument =
    R"({"school_info": {"school_id": 12, "school_name": "مدرسة الأمل", "first_day": 1, "day_count": 5, )"
    R"("day_length": 6}, "subjects": [{"subject_id": 1, "subject_name": "رياضيات"}], "grades": [], )"
    R"("sections": [], "teachers": []})";

struct Outcome {
  int exit = -1;
  std::string out;
  std::string err;
};

class OnlineCommandsTest : public ::testing::Test {
 protected:
  // One core application is made for the whole suite and destroyed after its last test.
  static void SetUpTestSuite() { app = std::make_unique<ScopedCoreApplication>(); }
  static void TearDownTestSuite() { app.reset(); }
  static std::unique_ptr<ScopedCoreApplication> app;
  // Each test gets a fresh folder, and the platform goes back to serving kDocument.
  void SetUp() override {
    fDir = UniqueTestFolder();
    fs::create_directories(fDir / "home");
    platform.SetDocument(kDocument);
  }
  void TearDown() override { fs::remove_all(fDir); }

  // Runs the program with the platform's address and `environment`, feeding `input` on stdin,
  // while this test's event loop serves the platform.
  Outcome Run(const QStringList& args, const QByteArray& input = {}, const QStringList& environment = {},
              const std::string& address = {}) {
    QProcess process;
    // The child inherits the test's environment. The data and config folders point into the test
    // folder, and the platform address is the loopback server unless a test gives its own.
    QStringList env = QProcessEnvironment::systemEnvironment().toStringList();
    env << QStringLiteral("VANTOREL_DATA_DIR=") + QString::fromStdString((fDir / "home").string())
        << QStringLiteral("VANTOREL_CONFIG_DIR=") + QString::fromStdString((fDir / "home").string())
        << QStringLiteral("VANTOREL_PLATFORM_URL=") +
               QString::fromStdString(address.empty() ? platform.BaseAddress() : address)
        << environment;
    process.setEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(fDir.string()));
    // The program runs as a separate process while this loop runs. That leaves the test's event
    // loop free to answer the program's requests to the loopback platform until the program
    // finishes, fails or the timer fires.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // After 60 seconds the loop ends anyway, so a hung program cannot stall the suite.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(VANTOREL_CLI), args);
    // The input is written and the channel closed, so the program sees end of input after the
    // password or other lines.
    process.write(input);
    process.closeWriteChannel();
    // If the program has already ended or failed to start, the loop is skipped. Otherwise it would
    // wait for the full timeout.
    if (process.state() != QProcess::NotRunning) loop.exec();
    // A program still running once the loop ends is killed and counts as a failure.
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
      ADD_FAILURE() << "the program did not end";
    }
    // A crash reports 128 instead of an exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
  }
  QString Path(const char* name) const { return QString::fromStdString((fDir / name).string()); }

  LoopbackPlatform platform;
  fs::path fDir;
};

std::unique_ptr<ScopedCoreApplication> OnlineCommandsTest::app;

TEST_F(OnlineCommandsTest, ImportsASchoolWithThePasswordFromStandardInput) {
  // The password is the first line of stdin, and a second line follows it.
  const Outcome imported = Run({"online-import", "--user", P::kUser, "--school", "12", "-o", Path("new.vtr")},
                               QByteArray(P::kPassword) + "\nsecond line\n");
  ASSERT_EQ(imported.exit, 0) << imported.err;
  const Outcome info = Run({"dump", Path("new.vtr")});
  EXPECT_NE(info.out.find("مدرسة الأمل"), std::string::npos) << info.out;
  // With --school given, exactly two requests reach the platform.
  ASSERT_EQ(platform.Requests().size(), 2u) << "sign-in and document, no schools list with --school";
}

TEST_F(OnlineCommandsTest, WithoutSchoolTheOnlySchoolIsTakenAndSeveralAreListed) {
  const QStringList password = {QStringLiteral("VANTOREL_PASSWORD=") + P::kPassword};
  // Without --school, a schools list with several entries is refused with exit 1. The schools are
  // listed with their numbers and --school is suggested, and no file is written.
  const Outcome several = Run({"online-import", "--user", P::kUser, "-o", Path("new.vtr")}, {}, password);
  EXPECT_EQ(several.exit, 1);
  EXPECT_NE(several.err.find("12  مدرسة الأمل الثانوية"), std::string::npos) << several.err;
  EXPECT_NE(several.err.find("--school"), std::string::npos);
  EXPECT_FALSE(fs::exists(fDir / "new.vtr"));

  // The route is replaced by a list of a single school, which is then imported without --school.
  platform.Route("GET", "schools_staging.json", [](const SeenRequest&) {
    return ServedAnswer{200, R"([{"school_id": 12, "school_name": "A"}])", {}, {}};
  });
  const Outcome one = Run({"online-import", "--user", P::kUser, "-o", Path("new.vtr")}, {}, password);
  EXPECT_EQ(one.exit, 0) << one.err;
  EXPECT_TRUE(fs::exists(fDir / "new.vtr"));
}

TEST_F(OnlineCommandsTest, ExportsTheSameDocumentAsTheFileExport) {
  ASSERT_EQ(Run({"generate", "--sections", "2", "-o", Path("s.vtr")}).exit, 0);
  ASSERT_EQ(Run({"export", Path("s.vtr"), "-o", Path("s.json")}).exit, 0);
  // The upload must match byte for byte what the file export wrote for the same school.
  const Outcome exported =
      Run({"online-export", Path("s.vtr"), "--user", P::kUser, "--school", "12"}, QByteArray(P::kPassword));
  ASSERT_EQ(exported.exit, 0) << exported.err;
  EXPECT_EQ(platform.Uploaded(), ReadFileBytes(fDir / "s.json"));
}

// A failure of the exchange is exit 2 with the reason, and nothing is written.
TEST_F(OnlineCommandsTest, FailuresEndWithExitTwoAndTheReason) {
  // Port 0 gets a free port from the system. The server is then closed, so nothing listens at that
  // address.
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const std::string nobody = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/v1/";
  closed.close();
  // Each failure must give exit 2, carry the Arabic and the English reason, never echo the
  // password, and write no file. A plain HTTP address on a host other than the loopback is refused
  // with "not HTTPS".
  const struct {
    const char* name;
    QByteArray password;
    std::string address;
    const char* arabic;
    const char* english;
  } cases[] = {
      {"wrong password", "guess", {}, "اسم المستخدم أو كلمة المرور غير صحيحة.", "sign-in refused"},
      {"nobody listening", P::kPassword, nobody, "تعذّر الاتصال بالموقع.", "could not be reached"},
      {"plain HTTP to another machine", P::kPassword, "http://platform.test/v1/", "ليس HTTPS", "not HTTPS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome failed =
        Run({"online-import", "--user", P::kUser, "--school", "12", "-o", Path("new.vtr")}, c.password, {}, c.address);
    EXPECT_EQ(failed.exit, 2);
    EXPECT_NE(failed.err.find(c.arabic), std::string::npos) << failed.err;
    EXPECT_NE(failed.err.find(c.english), std::string::npos) << failed.err;
    EXPECT_EQ(failed.err.find(c.password.toStdString()), std::string::npos);
    EXPECT_FALSE(fs::exists(fDir / "new.vtr"));
  }
}

// The password comes from the environment or standard input: on the command line it is refused,
// and without one nothing is sent.
TEST_F(OnlineCommandsTest, APasswordIsTakenOnlyFromTheEnvironmentOrStandardInput) {
  // A password given on the command line is refused with exit 1 and is not repeated in the error.
  const Outcome onCommandLine =
      Run({"online-import", "--user", P::kUser, "--password", P::kPassword, "--school", "12", "-o", Path("new.vtr")});
  EXPECT_EQ(onCommandLine.exit, 1);
  EXPECT_EQ(onCommandLine.err.find(P::kPassword), std::string::npos);
  // No password on stdin or in the environment gives exit 1 with "no password".
  const Outcome none = Run({"online-import", "--user", P::kUser, "--school", "12", "-o", Path("new.vtr")});
  EXPECT_EQ(none.exit, 1);
  EXPECT_NE(none.err.find("no password"), std::string::npos) << none.err;
  // Neither refused run sent a single request to the platform.
  EXPECT_TRUE(platform.Requests().empty());
}

// What the platform writes reaches the terminal without escape sequences or other control
// characters: the schools listed, the reason of a refused upload, a truncated answer's words.
TEST_F(OnlineCommandsTest, TextFromThePlatformCannotSteerTheTerminal) {
  // The text is written as JSON escapes, so it reaches the program as control characters only
  // after JSON decoding. It holds an escape, a bell, a one-byte control sequence introducer, a
  // carriage return and line feed, and a direction override.
  const std::string hostile = "\\u001b]0;owned\\u0007\\u001b[2J\\u009b31m\\r\\n\\u202e";
  platform.Route("GET", "schools_staging.json", [&](const SeenRequest&) {
    return ServedAnswer{200, "[{\"school_id\": 3, \"school_name\": \"A" + hostile + "\"}, {\"school_id\": 4, \"school_name\": \"B\"}]", {}, {}};
  });
  // The upload is refused with 422 and an error that carries the same text.
  platform.Route("PUT", "schools/12/exchange", [&](const SeenRequest&) {
    return ServedAnswer{422, "{\"error\": \"bad" + hostile + "\"}", {}, {}};
  });
  const QStringList password = {QStringLiteral("VANTOREL_PASSWORD=") + P::kPassword};
  ASSERT_EQ(Run({"generate", "--sections", "1", "-o", Path("s.vtr")}).exit, 0);
  const Outcome listed = Run({"online-import", "--user", P::kUser, "-o", Path("new.vtr")}, {}, password);
  const Outcome refused = Run({"online-export", Path("s.vtr"), "--user", P::kUser, "--school", "12"}, {}, password);
  // The readable parts of the platform's text must still be shown.
  EXPECT_NE(listed.err.find("3  A"), std::string::npos) << listed.err;
  EXPECT_NE(refused.err.find("bad"), std::string::npos) << refused.err;
  for (const std::string& err : {listed.err, refused.err}) {
    for (const char bad : {'\x1b', '\x07'}) EXPECT_EQ(err.find(bad), std::string::npos) << err;
    // The one-byte control sequence introducer arrives in UTF-8 as C2 9B, and the direction
    // override as E2 80 AE. Neither may appear in the output.
    EXPECT_EQ(err.find("\xc2\x9b"), std::string::npos) << err;
    EXPECT_EQ(err.find("\xe2\x80\xae"), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace vantorel
