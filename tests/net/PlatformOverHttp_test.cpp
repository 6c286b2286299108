// The platform client on the Qt Network port, against a platform served on the loopback address:
// what goes over the wire, and how every kind of bad answer ends.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <memory>
#include <optional>

#include "exchange/PlatformClient.h"
#include "support/LoopbackPlatform.h"
#include "ui/net/QtHttpPort.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using P = LoopbackPlatform;

constexpr const char* kDocument = R"({"school_info": {"school_id": 12, "school_name": "مدرسة الأمل"}})";

// Processes events until `done` holds; a hung exchange fails the test instead of hanging it.
void WaitFor(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(20s, &loop, [&] {
    ADD_FAILURE() << "the exchange did not end";
    loop.quit();
  });
  if (!done()) loop.exec();
}

class PlatformOverHttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app = std::make_unique<ScopedCoreApplication>(); }
  static void TearDownTestSuite() { app.reset(); }
  static std::unique_ptr<ScopedCoreApplication> app;

  TPlatformOutcome Import(std::string& document, const char* password = P::kPassword, int school = P::kSchoolId) {
    std::optional<TPlatformOutcome> outcome;
    client.FetchDocument(P::kUser, TSecret(password), school, [&](const TPlatformOutcome& answer, std::string text) {
      outcome = answer;
      document = std::move(text);
    });
    WaitFor([&] { return outcome.has_value(); });
    return outcome.value_or(TPlatformOutcome{});
  }

  TPlatformOutcome Upload(const std::string& document) {
    std::optional<TPlatformOutcome> outcome;
    client.UploadDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId, document,
                          [&](const TPlatformOutcome& answer) { outcome = answer; });
    WaitFor([&] { return outcome.has_value(); });
    return outcome.value_or(TPlatformOutcome{});
  }

  LoopbackPlatform platform;
  QtHttpPort http;
  TPlatformLimits limits{std::chrono::milliseconds(2000), 64 * 1024};
  TPlatformClient client{http, platform.BaseAddress(), limits};
};

std::unique_ptr<ScopedCoreApplication> PlatformOverHttpTest::app;

TEST_F(PlatformOverHttpTest, TheSchoolsListIsAGetAcceptingJson) {
  std::optional<TPlatformOutcome> outcome;
  std::vector<TPlatformSchool> schools;
  client.FetchSchools([&](const TPlatformOutcome& answer, std::vector<TPlatformSchool> list) {
    outcome = answer;
    schools = std::move(list);
  });
  EXPECT_FALSE(outcome) << "Send returns before the answer";
  WaitFor([&] { return outcome.has_value(); });
  ASSERT_TRUE(outcome && outcome->Ok()) << PlatformReason(*outcome);
  EXPECT_EQ(schools, (std::vector<TPlatformSchool>{{12, "مدرسة الأمل الثانوية"}, {15, "مدرسة النور الأساسية"}}));
  ASSERT_EQ(platform.Requests().size(), 1u);
  EXPECT_EQ(platform.Requests()[0].method, "GET");
  EXPECT_EQ(platform.Requests()[0].target, "/v1/schools_staging.json");
  EXPECT_EQ(platform.Requests()[0].headers.at("accept"), "application/json");
}

TEST_F(PlatformOverHttpTest, AGoodSignInFetchesTheDocumentAndThePasswordTravelsInTheBodyOnly) {
  platform.SetDocument(kDocument);
  std::string document;
  const TPlatformOutcome outcome = Import(document);
  ASSERT_TRUE(outcome.Ok()) << PlatformReason(outcome);
  EXPECT_EQ(document, kDocument);
  ASSERT_EQ(platform.Requests().size(), 2u);
  const SeenRequest& signIn = platform.Requests()[0];
  EXPECT_EQ(signIn.method + " " + signIn.target, "POST /v1/session");
  EXPECT_NE(signIn.body.find(P::kPassword), std::string::npos);
  for (const SeenRequest& request : platform.Requests()) {
    EXPECT_EQ(request.target.find("pass"), std::string::npos);
    for (const auto& [name, value] : request.headers) EXPECT_EQ(value.find(P::kPassword), std::string::npos) << name;
  }
  EXPECT_EQ(platform.Requests()[1].headers.at("authorization"), std::string("Bearer ") + P::kToken);
}

TEST_F(PlatformOverHttpTest, AnUploadIsCheckedByThePlatform) {
  const std::string good = R"({"school_info": {"school_id": 1, "day_count": 1, "day_length": 1}, "timings": [],)"
                           R"( "grades": [], "subjects": [], "sections": [], "teachers": [], "timetables": []})";
  const TPlatformOutcome taken = Upload(good);
  EXPECT_TRUE(taken.Ok()) << PlatformReason(taken);
  EXPECT_EQ(platform.Uploaded(), good);

  const TPlatformOutcome refused = Upload(R"({"school_info": {}})");
  EXPECT_EQ(refused.failure, TPlatformFailure::DocumentRefused);
  EXPECT_EQ(PlatformMessage(refused),
            "رفض الموقع البيانات المصدّرة:\r\nthe members are not school_info, timings, grades, subjects, sections, "
            "teachers, timetables");
}

// Each bad answer of the platform, served for real, ends with its message and no document.
TEST_F(PlatformOverHttpTest, BadAnswersEndWithTheirMessage) {
  struct Case {
    const char* name;
    const char* method;
    const char* path;
    ServedAnswer answer;
    TPlatformFailure failure;
  };
  const std::string huge(limits.largestAnswer + 1, ' ');
  const Case cases[] = {
      {"refused sign-in", "POST", "session", {401, "{}", {}, {}}, TPlatformFailure::SignInRefused},
      {"server error", "GET", "schools/12/exchange", {500, "<h1>boom</h1>", {}, {}}, TPlatformFailure::ServerError},
      {"malformed document",
       "GET",
       "schools/12/exchange",
       {200, "{\"school_info\": ", {}, {}},
       TPlatformFailure::Malformed},
      {"malformed token", "POST", "session", {200, "token=abc", {}, {}}, TPlatformFailure::Malformed},
      {"oversized document",
       "GET",
       "schools/12/exchange",
       {200, "{\"a\": \"" + huge + "\"}", {}, {}},
       TPlatformFailure::TooLarge},
      {"oversized document of unannounced length",
       "GET",
       "schools/12/exchange",
       {200, "{\"a\": \"" + huge + "\"}", {}, {}, false},
       TPlatformFailure::TooLarge},
      {"slow sign-in", "POST", "session", {200, R"({"token": "x"})", {}, 5000ms}, TPlatformFailure::Timeout},
      {"redirect to plain HTTP",
       "POST",
       "session",
       {302, "", {{"Location", "http://platform.test/v1/session"}}, {}},
       TPlatformFailure::Redirect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackPlatform served;
    served.SetDocument(kDocument);
    served.Route(c.method, c.path, [&c](const SeenRequest&) { return c.answer; });
    TPlatformClient toServed(http, served.BaseAddress(), limits);
    std::optional<TPlatformOutcome> outcome;
    std::string document = "untouched";
    toServed.FetchDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId,
                           [&](const TPlatformOutcome& answer, std::string text) {
                             outcome = answer;
                             document = std::move(text);
                           });
    WaitFor([&] { return outcome.has_value(); });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->failure, c.failure) << PlatformReason(*outcome);
    EXPECT_NE(PlatformMessage(*outcome), "");
    EXPECT_EQ(document, "");
  }
}

TEST_F(PlatformOverHttpTest, ARedirectionThatStaysSafeIsFollowed) {
  platform.SetDocument(kDocument);
  platform.Route("GET", "old/schools_staging.json", [this](const SeenRequest&) {
    return ServedAnswer{302, "", {{"Location", platform.BaseAddress() + "schools_staging.json"}}, {}};
  });
  TPlatformClient moved(http, platform.BaseAddress() + "old/", limits);
  std::optional<TPlatformOutcome> outcome;
  moved.FetchSchools([&](const TPlatformOutcome& answer, std::vector<TPlatformSchool>) { outcome = answer; });
  WaitFor([&] { return outcome.has_value(); });
  EXPECT_TRUE(outcome && outcome->Ok()) << PlatformReason(*outcome);
  EXPECT_EQ(platform.Requests().size(), 2u);
}

TEST_F(PlatformOverHttpTest, NobodyListeningIsUnreachable) {
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const std::string address = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/v1/";
  closed.close();
  TPlatformClient nowhere(http, address, limits);
  std::optional<TPlatformOutcome> outcome;
  nowhere.FetchSchools([&](const TPlatformOutcome& answer, std::vector<TPlatformSchool>) { outcome = answer; });
  WaitFor([&] { return outcome.has_value(); });
  EXPECT_EQ(outcome->failure, TPlatformFailure::Unreachable);
  EXPECT_NE(PlatformReason(*outcome), "");
}

TEST_F(PlatformOverHttpTest, AnUnsafeAddressIsRefusedByThePortToo) {
  std::optional<THttpResponse> response;
  THttpRequest request;
  request.url = "http://platform.test/v1/schools_staging.json";
  http.Send(request, [&](THttpResponse answer) { response = std::move(answer); });
  EXPECT_FALSE(response) << "not from inside Send";
  WaitFor([&] { return response.has_value(); });
  EXPECT_EQ(response->failure, THttpFailure::Insecure);
}

TEST_F(PlatformOverHttpTest, CancellingWhileWaitingEndsAtOnce) {
  platform.Route("POST", "session", [](const SeenRequest&) {
    return ServedAnswer{200, R"({"token": "x"})", {}, 10000ms};
  });
  std::optional<TPlatformOutcome> outcome;
  client.FetchDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId,
                       [&](const TPlatformOutcome& answer, std::string) { outcome = answer; });
  WaitFor([&] { return !platform.Requests().empty(); });
  client.Cancel();
  WaitFor([&] { return outcome.has_value(); });
  EXPECT_EQ(outcome->failure, TPlatformFailure::Cancelled);
  EXPECT_EQ(platform.Requests().size(), 1u);
  EXPECT_FALSE(http.Busy());
}

}  // namespace
}  // namespace vantorel
