// The platform client on the Qt Network port, against a platform served on the loopback address:
// what goes over the wire, and how every kind of bad answer ends.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include <QUrl>

#include "exchange/JsonText.h"
#include "exchange/PlatformClient.h"
#include "support/LoopbackPlatform.h"
#include "qt/net/QtHttpPort.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using P = LoopbackPlatform;

// A small valid document that several tests serve and expect back byte for byte.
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
  // Checking first avoids entering the loop, and its 5 ms poll, when the exchange has already
  // ended.
  if (!done()) loop.exec();
}

// Valid UTF-8 without C0, DEL, C1 (as characters or stray bytes) and bidirectional overrides.
bool HasNoControlCharacters(const std::string& text) {
  // QString::fromUtf8 replaces invalid bytes with U+FFFD, so text that does not survive the round
  // trip unchanged was not valid UTF-8.
  if (QString::fromUtf8(text).toUtf8().toStdString() != text) return false;
  for (const QChar c : QString::fromUtf8(text)) {
    const char16_t unit = c.unicode();
    // The check runs on UTF-16 units: below 0x20 is C0, 0x7F to 0x9F is DEL and C1, and 0x202A to
    // 0x202E are the embedding and override marks.
    if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || (unit >= 0x202A && unit <= 0x202E)) return false;
  }
  return true;
}

class PlatformOverHttpTest : public ::testing::Test {
 protected:
  // One core application serves the whole suite, so every event loop below runs under it.
  static void SetUpTestSuite() { app = std::make_unique<ScopedCoreApplication>(); }
  static void TearDownTestSuite() { app.reset(); }
  static std::unique_ptr<ScopedCoreApplication> app;

  // Signs in and fetches the document, then waits for the callback. The text comes back through
  // the reference, and a default outcome is returned if the wait ran out.
  TPlatformOutcome Import(std::string& document, const char* password = P::kPassword, int school = P::kSchoolId) {
    std::optional<TPlatformOutcome> outcome;
    client.FetchDocument(P::kUser, TSecret(password), school, [&](const TPlatformOutcome& answer, std::string text) {
      outcome = answer;
      document = std::move(text);
    });
    WaitFor([&] { return outcome.has_value(); });
    return outcome.value_or(TPlatformOutcome{});
  }

  // Uploads with the fixture's credentials and waits the same way as Import.
  TPlatformOutcome Upload(const std::string& document) {
    std::optional<TPlatformOutcome> outcome;
    client.UploadDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId, document,
                          [&](const TPlatformOutcome& answer) { outcome = answer; });
    WaitFor([&] { return outcome.has_value(); });
    return outcome.value_or(TPlatformOutcome{});
  }

  // Declaration order matters here: client is built from platform's address and from limits, so
  // both must be initialized before it.
  LoopbackPlatform platform;
  QtHttpPort http;
  // A 2000 ms time limit and a 64 * 1024-byte answer limit, which the bad-answer cases exceed on
  // purpose.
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
  // The callback has not run yet; answers arrive only through the event loop.
  EXPECT_FALSE(outcome) << "Send returns before the answer";
  WaitFor([&] { return outcome.has_value(); });
  ASSERT_TRUE(outcome && outcome->Ok()) << PlatformReason(*outcome);
  EXPECT_EQ(schools, (std::vector<TPlatformSchool>{{12, "مدرسة الأمل الثانوية"}, {15, "مدرسة النور الأساسية"}}));
  ASSERT_EQ(platform.Requests().size(), 1u);
  EXPECT_EQ(platform.Requests()[0].method, "GET");
  // The list is asked for at schools_staging.json under the base path /v1/, and headers are looked
  // up by lower-case name.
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
  // The sign-in body holds the password; the loop below checks that no target and no header of
  // either request does.
  EXPECT_NE(signIn.body.find(P::kPassword), std::string::npos);
  for (const SeenRequest& request : platform.Requests()) {
    EXPECT_EQ(request.target.find("pass"), std::string::npos);
    for (const auto& [name, value] : request.headers) EXPECT_EQ(value.find(P::kPassword), std::string::npos) << name;
  }
  // The document request carries the token from the sign-in instead of the password.
  EXPECT_EQ(platform.Requests()[1].headers.at("authorization"), std::string("Bearer ") + P::kToken);
}

TEST_F(PlatformOverHttpTest, AnUploadIsCheckedByThePlatform) {
  // Carries exactly the seven members that the refusal message lists, so the platform accepts it
  // and keeps it as sent.
  const std::string good = R"({"school_info": {"school_id": 1, "day_count": 1, "day_length": 1}, "timings": [],)"
                           R"( "grades": [], "subjects": [], "sections": [], "teachers": [], "timetables": []})";
  const TPlatformOutcome taken = Upload(good);
  EXPECT_TRUE(taken.Ok()) << PlatformReason(taken);
  EXPECT_EQ(platform.Uploaded(), good);

  // A document without those members is refused, and the message joins a fixed prefix and the
  // platform's reason with CRLF.
  const TPlatformOutcome refused = Upload(R"({"school_info": {}})");
  EXPECT_EQ(refused.failure, TPlatformFailure::DocumentRefused);
  EXPECT_EQ(PlatformMessage(refused),
            "رفض الموقع البيانات المصدّرة:\r\nthe members are not school_info, timings, grades, subjects, sections, "
            "teachers, timetables");
}

// Each bad answer of the platform, served for real, ends with its message and no document.
TEST_F(PlatformOverHttpTest, BadAnswersEndWithTheirMessage) {
  // Each case replaces one route of a fresh platform with a bad answer, while the other routes
  // keep serving normally.
  struct Case {
    const char* name;
    const char* method;
    const char* path;
    ServedAnswer answer;
    TPlatformFailure failure;
  };
  // The spaces alone are one byte longer than the answer limit, so either document built from them
  // is too large.
  const std::string huge(limits.largestAnswer + 1, ' ');
  // As their names say, the second oversized case serves the same body without an announced
  // length, so the limit must hold while reading. The slow sign-in waits 5000 ms, past the 2000 ms
  // limit, and the redirect points to plain HTTP.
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
    // A fresh platform per case keeps routes and recorded requests from carrying over between
    // cases.
    LoopbackPlatform served;
    served.SetDocument(kDocument);
    served.Route(c.method, c.path, [&c](const SeenRequest&) { return c.answer; });
    TPlatformClient toServed(http, served.BaseAddress(), limits);
    std::optional<TPlatformOutcome> outcome;
    // Starts non-empty, so the check below proves that the callback emptied it on failure.
    std::string document = "untouched";
    toServed.FetchDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId,
                           [&](const TPlatformOutcome& answer, std::string text) {
                             outcome = answer;
                             document = std::move(text);
                           });
    WaitFor([&] { return outcome.has_value(); });
    ASSERT_TRUE(outcome);
    // PlatformReason is printed only when the expectation fails.
    EXPECT_EQ(outcome->failure, c.failure) << PlatformReason(*outcome);
    EXPECT_NE(PlatformMessage(*outcome), "");
    EXPECT_EQ(document, "");
  }
}

TEST_F(PlatformOverHttpTest, ARedirectionThatStaysSafeIsFollowed) {
  platform.SetDocument(kDocument);
  // The old address answers with a redirect to the same origin, and following it makes the second
  // recorded request.
  platform.Route("GET", "old/schools_staging.json", [this](const SeenRequest&) {
    return ServedAnswer{302, "", {{"Location", platform.BaseAddress() + "schools_staging.json"}}, {}};
  });
  // The client's base lies under old/, so the schools list is first asked for there.
  TPlatformClient moved(http, platform.BaseAddress() + "old/", limits);
  std::optional<TPlatformOutcome> outcome;
  moved.FetchSchools([&](const TPlatformOutcome& answer, std::vector<TPlatformSchool>) { outcome = answer; });
  WaitFor([&] { return outcome.has_value(); });
  EXPECT_TRUE(outcome && outcome->Ok()) << PlatformReason(*outcome);
  EXPECT_EQ(platform.Requests().size(), 2u);
}

// A redirection may take a request without credentials anywhere safe, a request with the token
// only within the platform's own origin, and a sign-in or an upload nowhere: their bodies are never
// sent twice. Another port, or another name for this machine, is another origin.
TEST_F(PlatformOverHttpTest, RedirectionsNeverCarryCredentialsToAnotherOrigin) {
  // The redirect target: the other platform on its own port, this platform under the name
  // localhost, or another path on this platform.
  enum class To { OtherPort, OtherName, SameOrigin };
  struct Case {
    const char* name;
    const char* method;
    const char* path;
    int status;
    To to;
    const char* target;
  };
  const Case cases[] = {
      {"sign-in, 307 to another port", "POST", "session", 307, To::OtherPort, "session"},
      {"sign-in, 308 to another port", "POST", "session", 308, To::OtherPort, "session"},
      {"sign-in, 302 to another port", "POST", "session", 302, To::OtherPort, "session"},
      {"sign-in, 307 within the origin", "POST", "session", 307, To::SameOrigin, "session2"},
      {"document, 307 to another port", "GET", "schools/12/exchange", 307, To::OtherPort, "schools/12/exchange"},
      {"document, 301 to another name", "GET", "schools/12/exchange", 301, To::OtherName, "schools/12/exchange"},
      {"upload, 307 to another port", "PUT", "schools/12/exchange", 307, To::OtherPort, "schools/12/exchange"},
      {"upload, 308 within the origin", "PUT", "schools/12/exchange", 308, To::SameOrigin, "up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackPlatform served;
    LoopbackPlatform other;
    served.SetDocument(kDocument);
    std::string location = (c.to == To::OtherPort ? other.BaseAddress() : served.BaseAddress()) + c.target;
    if (c.to == To::OtherName) location.replace(location.find("127.0.0.1"), 9, "localhost");
    served.Route(c.method, c.path, [&](const SeenRequest&) {
      return ServedAnswer{c.status, "", {{"Location", location}}, {}};
    });
    TPlatformClient toServed(http, served.BaseAddress(), limits);
    std::optional<TPlatformOutcome> outcome;
    // PUT cases upload and the others fetch; a fetch reaches its document request only after the
    // sign-in.
    if (std::string(c.method) == "PUT") {
      toServed.UploadDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId, "{}",
                              [&](const TPlatformOutcome& answer) { outcome = answer; });
    } else {
      toServed.FetchDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId,
                             [&](const TPlatformOutcome& answer, std::string) { outcome = answer; });
    }
    WaitFor([&] { return outcome.has_value(); });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->failure, TPlatformFailure::Redirect) << PlatformReason(*outcome);
    // Nothing at all may reach the other port, whatever the status code.
    EXPECT_TRUE(other.Requests().empty()) << other.AllTraffic();
    // The sign-in, and the request redirected, once each: nothing was followed.
    EXPECT_EQ(served.Requests().size(), std::string(c.method) == "POST" ? 1u : 2u) << served.AllTraffic();
  }
}

// What a platform says is used only when it is what the protocol says: a token of token
// characters and bounded length (it becomes a header line), and no request goes out with a
// header that could end its line.
TEST_F(PlatformOverHttpTest, ATokenThatCouldBreakAHeaderIsRefused) {
  // Each token breaks the token rule in one way: line ends, NUL, space, tab, DEL, non-ASCII bytes,
  // or 5000 characters.
  const std::string tokens[] = {
      "abc\r\nX-Injected: yes",
      "abc\nX-Injected: yes",
      "abc\rX-Injected: yes",
      std::string("abc\0def", 7),
      "abc def",
      "abc\tdef",
      "abc\x7f",
      "\xd8\xb1\xd9\x85\xd8\xb2",
      std::string(5000, 'a'),
  };
  for (const std::string& token : tokens) {
    SCOPED_TRACE(::testing::PrintToString(token.substr(0, 40)));
    LoopbackPlatform served;
    served.SetDocument(kDocument);
    served.Route("POST", "session", [&](const SeenRequest&) {
      // The token is JSON-escaped here, so the body is valid JSON and the refusal must come from
      // the token's own characters.
      return ServedAnswer{200, nlohmann::json{{"token", token}}.dump(), {}, {}};
    });
    TPlatformClient toServed(http, served.BaseAddress(), limits);
    std::optional<TPlatformOutcome> outcome;
    toServed.FetchDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId,
                           [&](const TPlatformOutcome& answer, std::string) { outcome = answer; });
    WaitFor([&] { return outcome.has_value(); });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->failure, TPlatformFailure::Malformed) << PlatformReason(*outcome);
    // Only the sign-in was sent; the document request never went out with the token.
    EXPECT_EQ(served.Requests().size(), 1u) << served.AllTraffic();
    EXPECT_EQ(served.AllTraffic().find("X-Injected"), std::string::npos);
  }
  // The port itself refuses a header value that holds a line end, even without the client's
  // checks.
  std::optional<THttpResponse> response;
  THttpRequest request;
  request.url = platform.BaseAddress() + "schools_staging.json";
  request.headers = {{"Authorization", "Bearer a\r\nX-Injected: yes"}};
  http.Send(request, [&](THttpResponse answer) { response = std::move(answer); });
  WaitFor([&] { return response.has_value(); });
  EXPECT_EQ(response->failure, THttpFailure::Insecure);
  // The fixture's platform stays untouched, since nothing was sent to it.
  EXPECT_TRUE(platform.Requests().empty()) << platform.AllTraffic();
}

// Names and reasons from the platform reach the person without the characters that steer a
// terminal: escape sequences (7-bit and 8-bit), other control characters and bytes that are no
// UTF-8.
TEST_F(PlatformOverHttpTest, TextFromThePlatformHasNoControlCharacters) {
  // Each hostile text is wrapped in x and y below, so the checks can see that the text arrived
  // with its surroundings and was filtered, not dropped whole.
  const std::string hostile[] = {
      "\x1b]0;owned\x07\x1b[2J", "\x1b[31mred", "\xc2\x9b" "31m", "a\rb\nc\x08", "\xe2\x80\xae" "evil", "\x7f\x01",
  };
  for (const std::string& text : hostile) {
    SCOPED_TRACE(::testing::PrintToString(text));
    LoopbackPlatform served;
    served.Route("GET", "schools_staging.json", [&](const SeenRequest&) {
      // JsonQuoted keeps the body valid JSON, so the characters arrive as data and not as broken
      // syntax.
      const std::string list = "[{\"school_id\": 3, \"school_name\": " + JsonQuoted("x" + text + "y") + "}]";
      return ServedAnswer{200, list, {}, {}};
    });
    // A 422 with an error member is the refusal whose reason gets shown.
    served.Route("PUT", "schools/12/exchange", [&](const SeenRequest&) {
      return ServedAnswer{422, "{\"error\": " + JsonQuoted("x" + text + "y") + "}", {}, {}};
    });
    TPlatformClient toServed(http, served.BaseAddress(), limits);
    std::optional<TPlatformOutcome> listed;
    std::vector<TPlatformSchool> schools;
    toServed.FetchSchools([&](const TPlatformOutcome& answer, std::vector<TPlatformSchool> list) {
      listed = answer;
      schools = std::move(list);
    });
    WaitFor([&] { return listed.has_value(); });
    std::optional<TPlatformOutcome> refused;
    toServed.UploadDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId, "{}",
                            [&](const TPlatformOutcome& answer) { refused = answer; });
    WaitFor([&] { return refused.has_value(); });
    ASSERT_TRUE(listed && listed->Ok()) << PlatformReason(*listed);
    ASSERT_EQ(schools.size(), 1u);
    ASSERT_EQ(refused->failure, TPlatformFailure::DocumentRefused);
    // Checks the school name, the refusal detail and the reason built from it.
    for (const std::string& shown : {schools[0].name, refused->detail, PlatformReason(*refused)}) {
      EXPECT_TRUE(HasNoControlCharacters(shown)) << ::testing::PrintToString(shown);
      EXPECT_NE(shown.find('x'), std::string::npos);
      EXPECT_NE(shown.find('y'), std::string::npos);
    }
  }
}

// However the answer is framed on the wire, it is taken only whole, and the size limit holds on
// the bytes kept: tiny chunks, chunks cut off before the closing one, chunk sizes or lengths that
// cannot be read, lengths that the body does not reach.
TEST_F(PlatformOverHttpTest, AnswersAreTakenOnlyWholeHoweverTheyAreFramed) {
  struct Case {
    const char* name;
    ServedAnswer answer;
    TPlatformFailure failure;
  };
  // Exactly the answer limit in spaces, plus the wrapper, so the body is over the limit.
  const std::string huge = "{\"a\": \"" + std::string(limits.largestAnswer, ' ') + "\"}";
  // Serves the whole document with the Content-Length value that the case gives.
  auto length = [](const char* value) { return ServedAnswer{200, kDocument, {{"Content-Length", value}}, {}, false}; };
  // Chunks written out by hand, around the document.
  auto chunked = [](const std::string& before, const std::string& after, const char* coding = "chunked") {
    const std::string document = kDocument;
    char size[16];
    // The size line is the document's length in lower-case hex, as chunked coding requires.
    std::snprintf(size, sizeof size, "%zx", document.size());
    // With before and after, a case can put bad chunks ahead of the good one and choose how the
    // body ends.
    return ServedAnswer{200, before + size + "\r\n" + document + "\r\n" + after, {{"Transfer-Encoding", coding}}, {}, false};
  };
  const Case cases[] = {
      {"whole length", {200, kDocument, {}, {}}, TPlatformFailure::None},
      {"1-byte chunks", {200, kDocument, {}, {}, false, 1}, TPlatformFailure::None},
      {"3-byte chunks", {200, kDocument, {}, {}, false, 3}, TPlatformFailure::None},
      {"one chunk", {200, kDocument, {}, {}, false, 100000}, TPlatformFailure::None},
      {"chunks with extensions and a trailer", chunked("", "0;end=1\r\nX-Sum: 5\r\n\r\n"), TPlatformFailure::None},
      {"no length, to the end of the connection", {200, kDocument, {}, {}, false}, TPlatformFailure::Truncated},
      {"1-byte chunks, too long", {200, huge, {}, {}, false, 1}, TPlatformFailure::TooLarge},
      {"one chunk, too long", {200, huge, {}, {}, false, huge.size()}, TPlatformFailure::TooLarge},
      // Refused at its size line, before its bytes, which never come.
      {"a chunk announced too long",
       {200, "fffffff\r\n{}", {{"Transfer-Encoding", "chunked"}}, {}, false},
       TPlatformFailure::TooLarge},
      {"chunks without the closing one", {200, kDocument, {}, {}, false, 7, true}, TPlatformFailure::Truncated},
      {"1-byte chunks without the closing one", {200, kDocument, {}, {}, false, 1, true}, TPlatformFailure::Truncated},
      {"one chunk without the closing one", {200, kDocument, {}, {}, false, 100000, true}, TPlatformFailure::Truncated},
      {"closing chunk without its blank line", chunked("", "0\r\n"), TPlatformFailure::Truncated},
      {"chunk size not hex", chunked("zz\r\nab\r\n", "0\r\n\r\n"), TPlatformFailure::Truncated},
      {"negative chunk size", chunked("-1\r\na\r\n", "0\r\n\r\n"), TPlatformFailure::Truncated},
      {"overlong chunk size", chunked("00000000000000001\r\na\r\n", "0\r\n\r\n"), TPlatformFailure::Truncated},
      {"chunk size without CRLF", chunked("1\na\r\n", "0\r\n\r\n"), TPlatformFailure::Truncated},
      {"chunk longer than its size", chunked("1\r\nab\r\n", "0\r\n\r\n"), TPlatformFailure::Truncated},
      {"a coding that is not read", chunked("", "0\r\n\r\n", "gzip, chunked"), TPlatformFailure::Truncated},
      {"length of letters", length("abc"), TPlatformFailure::Truncated},
      {"length with a tail", length("12x"), TPlatformFailure::Truncated},
      {"negative length", length("-1"), TPlatformFailure::Truncated},
      {"length in exponent form", length("1e3"), TPlatformFailure::Truncated},
      {"length beyond the body", length("1000"), TPlatformFailure::Truncated},
      {"two lengths",
       {200, kDocument, {{"Content-Length", "3"}, {"Content-Length", "300"}}, {}, false},
       TPlatformFailure::Truncated},
  };
  // Only the first five cases succeed; every other framing must end as Truncated or TooLarge.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackPlatform served;
    served.Route("GET", "schools/12/exchange", [&](const SeenRequest&) { return c.answer; });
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
    // A failed fetch hands over an empty document, never the part that did arrive.
    EXPECT_EQ(document, c.failure == TPlatformFailure::None ? kDocument : "");
    if (c.failure != TPlatformFailure::None) {
      EXPECT_NE(PlatformMessage(*outcome), "");
    }
  }
}

// A NUL byte ends a C string, not a JSON text: what follows it is not ignored.
TEST_F(PlatformOverHttpTest, ANulByteDoesNotEndAnAnswer) {
  // The sizes are given because each literal holds a NUL, which would otherwise end the string.
  const std::string bodies[] = {std::string("{}\0garbage", 10), std::string("{}\0", 3),
                                std::string("{\"a\": 1}\0{\"b\": 2}", 17)};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(::testing::PrintToString(body));
    LoopbackPlatform served;
    served.Route("GET", "schools/12/exchange", [&](const SeenRequest&) { return ServedAnswer{200, body, {}, {}}; });
    served.Route("GET", "schools_staging.json", [&](const SeenRequest&) {
      // The list route serves [] followed by the NUL and whatever came after it in the body.
      return ServedAnswer{200, "[]" + body.substr(body.find('\0')), {}, {}};
    });
    TPlatformClient toServed(http, served.BaseAddress(), limits);
    std::optional<TPlatformOutcome> fetched;
    toServed.FetchDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId,
                           [&](const TPlatformOutcome& answer, std::string) { fetched = answer; });
    WaitFor([&] { return fetched.has_value(); });
    std::optional<TPlatformOutcome> listed;
    toServed.FetchSchools([&](const TPlatformOutcome& answer, std::vector<TPlatformSchool>) { listed = answer; });
    WaitFor([&] { return listed.has_value(); });
    // Both readers reject the bytes after the NUL instead of stopping there.
    EXPECT_EQ(fetched->failure, TPlatformFailure::Malformed);
    EXPECT_EQ(listed->failure, TPlatformFailure::Malformed);
  }
}

TEST_F(PlatformOverHttpTest, NobodyListeningIsUnreachable) {
  // Listening and then closing leaves a port number with nothing behind it.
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
  // Even a refusal is delivered later, through the event loop.
  EXPECT_FALSE(response) << "not from inside Send";
  WaitFor([&] { return response.has_value(); });
  EXPECT_EQ(response->failure, THttpFailure::Insecure);
}

TEST_F(PlatformOverHttpTest, CancellingWhileWaitingEndsAtOnce) {
  // The sign-in answer is held back for 10 s, longer than the wait below needs.
  platform.Route("POST", "session", [](const SeenRequest&) {
    return ServedAnswer{200, R"({"token": "x"})", {}, 10000ms};
  });
  std::optional<TPlatformOutcome> outcome;
  client.FetchDocument(P::kUser, TSecret(P::kPassword), P::kSchoolId,
                       [&](const TPlatformOutcome& answer, std::string) { outcome = answer; });
  // The test cancels only once the sign-in has reached the platform, so a request is in flight.
  WaitFor([&] { return !platform.Requests().empty(); });
  client.Cancel();
  WaitFor([&] { return outcome.has_value(); });
  EXPECT_EQ(outcome->failure, TPlatformFailure::Cancelled);
  // The cancelled sign-in was the only request; no document request follows it.
  EXPECT_EQ(platform.Requests().size(), 1u);
  // The port holds no pending request after the cancel.
  EXPECT_FALSE(http.Busy());
}

}  // namespace
}  // namespace vantorel
