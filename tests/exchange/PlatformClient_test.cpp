// The platform client's flow on a scripted HTTP port: which requests it makes, where the password
// and the token go, and what every answer means to the person.
#include "exchange/PlatformClient.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "exchange/PlatformText.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

constexpr const char* kBase = "https://platform.test/v1/";
constexpr const char* kPassword = "Zq-7@pass word";

// Keeps every request and answers them when the test says so, never from inside Send.
class ScriptedHttp final : public THttpPort {
 public:
  void Send(THttpRequest request, Done done) override {
    requests.push_back(request);
    fPending = std::move(done);
  }
  void Cancel() override { Answer({THttpFailure::Cancelled, 0, {}, "cancelled"}); }

  // Answers the request under way; false when there is none.
  bool Answer(THttpResponse response) {
    if (!fPending) return false;
    Done done = std::move(fPending);
    fPending = nullptr;
    done(std::move(response));
    return true;
  }
  bool Answer(int status, std::string body) { return Answer({THttpFailure::None, status, std::move(body), {}}); }

  std::vector<THttpRequest> requests;

 private:
  Done fPending;
};

std::string Header(const THttpRequest& request, const std::string& name) {
  for (const auto& [key, value] : request.headers) {
    if (key == name) return value;
  }
  return {};
}

constexpr const char* kDocument = R"({"school_info": {"school_id": 1}, "subjects": []})";

struct DocumentRun {
  std::optional<TPlatformOutcome> outcome;
  std::string document;
};

class PlatformClientTest : public ::testing::Test {
 protected:
  // Starts an import for school 12 as "nadia".
  DocumentRun* StartImport() {
    client.FetchDocument("nadia", TSecret(kPassword), 12, [this](const TPlatformOutcome& outcome, std::string text) {
      run.outcome = outcome;
      run.document = std::move(text);
    });
    return &run;
  }

  ScriptedHttp http;
  TPlatformClient client{http, kBase};
  DocumentRun run;
};

TEST(PlatformAddressTest, OnlyHttpsOrTheLoopbackAddressIsSpokenTo) {
  const struct {
    const char* url;
    bool safe;
  } cases[] = {
      {"https://platform.test/v1/", true},
      {"HTTPS://Platform.Test/", true},
      {"http://127.0.0.1:8080/v1/", true},
      {"http://127.3.4.5/", true},
      {"http://localhost/", true},
      {"http://[::1]:9000/v1/", true},
      {"http://platform.test/v1/", false},
      {"http://127.0.0.1.evil.test/", false},
      {"http://localhost.evil.test/", false},
      {"https://nadia:secret@platform.test/", false},
      {"ftp://platform.test/", false},
      {"platform.test/v1/", false},
      {"https:///v1/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsSafePlatformAddress(c.url), c.safe);
  }
  EXPECT_TRUE(IsSafeRedirect("https://platform.test/a", "https://other.test/b"));
  EXPECT_TRUE(IsSafeRedirect("http://127.0.0.1/a", "https://platform.test/b"));
  EXPECT_FALSE(IsSafeRedirect("https://platform.test/a", "http://127.0.0.1/b"));
  EXPECT_FALSE(IsSafeRedirect("http://127.0.0.1/a", "http://platform.test/b"));
}

// A redirection is judged by what the request carries: a body never goes twice, credentials never
// leave the origin (scheme, host, port; the default port counts as written), the rest goes to any
// safe address.
TEST(PlatformAddressTest, ARedirectionReachesNoFurtherThanTheRequestAllows) {
  THttpRequest list;
  THttpRequest withToken;
  withToken.headers = {{"authorization", "Bearer abc"}};
  THttpRequest withCookie;
  withCookie.headers = {{"Cookie", "s=1"}};
  THttpRequest signIn;
  signIn.method = THttpMethod::Post;
  signIn.body = "{}";
  THttpRequest emptyPut;
  emptyPut.method = THttpMethod::Put;
  EXPECT_EQ(RedirectReach(list), TRedirectReach::AnySafeAddress);
  EXPECT_EQ(RedirectReach(withToken), TRedirectReach::SameOrigin);
  EXPECT_EQ(RedirectReach(withCookie), TRedirectReach::SameOrigin);
  EXPECT_EQ(RedirectReach(signIn), TRedirectReach::Nowhere);
  EXPECT_EQ(RedirectReach(emptyPut), TRedirectReach::Nowhere);
  const struct {
    const char* to;
    bool sameOrigin;
  } cases[] = {
      {"https://platform.test/v2/x", true},       {"HTTPS://PLATFORM.TEST:443/x", true},
      {"https://platform.test:8443/x", false},   {"https://other.test/x", false},
      {"https://platform.test.other.test/", false}, {"https://platform.test@other.test/", false},
      {"http://platform.test/x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_EQ(IsSafeRedirect("https://platform.test/v1/a", c.to, TRedirectReach::SameOrigin), c.sameOrigin);
    EXPECT_FALSE(IsSafeRedirect("https://platform.test/v1/a", c.to, TRedirectReach::Nowhere));
    EXPECT_EQ(IsSafeRedirect("https://platform.test/v1/a", c.to, TRedirectReach::AnySafeAddress),
              IsSafeRedirect("https://platform.test/v1/a", c.to));
  }
  EXPECT_TRUE(IsSafeRedirect("http://127.0.0.1:80/a", "http://127.0.0.1/b", TRedirectReach::SameOrigin));
  EXPECT_FALSE(IsSafeRedirect("http://127.0.0.1:8080/a", "http://localhost:8080/b", TRedirectReach::SameOrigin));
}

TEST(PlatformAddressTest, HeadersAndPathSegmentsCannotBreakOutOfTheirPlace) {
  EXPECT_TRUE(IsSafeHeader("Authorization", "Bearer abc-._~+/="));
  EXPECT_TRUE(IsSafeHeader("Accept", "application/json;\tq=1"));
  for (const std::string& value : std::vector<std::string>{"a\r\nX: 1", "a\nb", "a\rb", std::string("a\0b", 3), "a\x1b[2J", "a\x7f"}) {
    SCOPED_TRACE(::testing::PrintToString(value));
    EXPECT_FALSE(IsSafeHeader("Authorization", value));
  }
  for (const char* name : {"", "X Y", "X:Y", "X\r\nY"}) EXPECT_FALSE(IsSafeHeader(name, "v")) << name;
  EXPECT_EQ(PathSegment("12"), "12");
  EXPECT_EQ(PathSegment("../12/x?y#z"), "%2E%2E%2F12%2Fx%3Fy%23z");
  EXPECT_EQ(PathSegment("a b\r\n"), "a%20b%0D%0A");
  EXPECT_EQ(SchoolDocumentPath(7), "schools/7/exchange");
}

// What the platform writes is shown without what steers a terminal or reorders the text.
TEST(PlatformTextTest, ControlCharactersAreDroppedAndLineBreaksBecomeSpaces) {
  const struct {
    std::string given;
    std::string shown;
  } cases[] = {
      {"مدرسة الأمل", "مدرسة الأمل"},
      {"\x1b[31mred\x1b[0m", "[31mred[0m"},
      {"a\x1b]0;title\x07" "b", "a]0;titleb"},
      {"a\xc2\x9b" "2Jb", "a2Jb"},
      {"a\x9b" "2Jb", "a\xef\xbf\xbd" "2Jb"},
      {"one\r\ntwo\tthree", "one  two three"},
      {"a\x7f\x01\x08" "b", "ab"},
      {"\xe2\x80\xae" "cba\xe2\x81\xa6", "cba"},
      {"\xe2\x80\x8f" "mark", "\xe2\x80\x8f" "mark"},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {std::string("a\0b", 3), "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.given));
    EXPECT_EQ(PrintableText(c.given), c.shown);
  }
}

TEST(PlatformAddressTest, TheBuiltInAddressGivesWayToTheEnvironment) {
  {
    ScopedEnvironment unset(kPlatformAddressVariable, nullptr);
    EXPECT_EQ(PlatformBaseAddress(), kDefaultPlatformAddress);
    EXPECT_TRUE(IsSafePlatformAddress(PlatformBaseAddress()));
  }
  ScopedEnvironment set(kPlatformAddressVariable, "http://127.0.0.1:4000/api");
  EXPECT_EQ(PlatformBaseAddress(), "http://127.0.0.1:4000/api/");
}

TEST(PlatformSchoolsListTest, IsAnArrayOfNumberedNamedSchools) {
  std::vector<TPlatformSchool> schools;
  ASSERT_TRUE(ParseSchoolsList(R"([{"school_id": 12, "school_name": "مدرسة الأمل"}, {"school_id": "15",)"
                               R"( "school_name": "B", "city": "x"}])",
                               schools));
  EXPECT_EQ(schools, (std::vector<TPlatformSchool>{{12, "مدرسة الأمل"}, {15, "B"}}));
  EXPECT_TRUE(ParseSchoolsList("[]", schools));
  EXPECT_TRUE(schools.empty());
  for (const char* bad : {R"({"school_id": 1, "school_name": "A"})", R"([{"school_name": "A"}])",
                          R"([{"school_id": 0, "school_name": "A"}])", R"([{"school_id": 1, "school_name": 5}])",
                          R"([{"school_id": 1.5, "school_name": "A"}])", "[1]", "<html>", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseSchoolsList(bad, schools));
  }
}

TEST_F(PlatformClientTest, FetchesTheSchoolsListAsJson) {
  std::optional<TPlatformOutcome> outcome;
  std::vector<TPlatformSchool> schools;
  client.FetchSchools([&](const TPlatformOutcome& answer, std::vector<TPlatformSchool> list) {
    outcome = answer;
    schools = std::move(list);
  });
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].method, THttpMethod::Get);
  EXPECT_EQ(http.requests[0].url, "https://platform.test/v1/schools_staging.json");
  EXPECT_EQ(Header(http.requests[0], "Accept"), "application/json");
  EXPECT_FALSE(outcome) << "answers come from the event loop, later";
  http.Answer(200, R"([{"school_id": 12, "school_name": "A"}])");
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->Ok());
  EXPECT_EQ(schools, (std::vector<TPlatformSchool>{{12, "A"}}));
}

TEST_F(PlatformClientTest, SignsInWithThePasswordInTheBodyOnlyThenFetchesWithTheToken) {
  StartImport();
  ASSERT_EQ(http.requests.size(), 1u);
  const THttpRequest& signIn = http.requests[0];
  EXPECT_EQ(signIn.method, THttpMethod::Post);
  EXPECT_EQ(signIn.url, "https://platform.test/v1/session");
  EXPECT_EQ(signIn.body, R"({"user": "nadia", "password": "Zq-7@pass word", "school_id": 12})");
  for (const auto& [name, value] : signIn.headers) EXPECT_EQ(value.find(kPassword), std::string::npos) << name;
  EXPECT_EQ(signIn.url.find("pass"), std::string::npos);

  http.Answer(200, R"({"token": "t-1"})");
  ASSERT_EQ(http.requests.size(), 2u);
  const THttpRequest& fetch = http.requests[1];
  EXPECT_EQ(fetch.method, THttpMethod::Get);
  EXPECT_EQ(fetch.url, "https://platform.test/v1/schools/12/exchange");
  EXPECT_EQ(Header(fetch, "Authorization"), "Bearer t-1");
  EXPECT_EQ(fetch.body.find(kPassword), std::string::npos);

  http.Answer(200, kDocument);
  ASSERT_TRUE(run.outcome);
  EXPECT_TRUE(run.outcome->Ok());
  EXPECT_EQ(run.document, kDocument);
}

TEST_F(PlatformClientTest, UploadsTheDocumentWithTheToken) {
  std::optional<TPlatformOutcome> outcome;
  client.UploadDocument("nadia", TSecret(kPassword), 12, kDocument,
                        [&](const TPlatformOutcome& answer) { outcome = answer; });
  http.Answer(200, R"({"token": "t-1"})");
  ASSERT_EQ(http.requests.size(), 2u);
  const THttpRequest& upload = http.requests[1];
  EXPECT_EQ(upload.method, THttpMethod::Put);
  EXPECT_EQ(upload.url, "https://platform.test/v1/schools/12/exchange");
  EXPECT_EQ(upload.body, kDocument);
  EXPECT_EQ(Header(upload, "Authorization"), "Bearer t-1");
  EXPECT_EQ(Header(upload, "Content-Type"), "application/json; charset=utf-8");
  http.Answer(204, "");
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->Ok());
}

// Every way an import can end badly, by the step it ends at, with what the person reads.
TEST_F(PlatformClientTest, EveryFailedAnswerEndsWithItsMessageAndNoDocument) {
  struct Case {
    const char* name;
    THttpResponse signIn;
    std::optional<THttpResponse> fetch;
    TPlatformFailure failure;
    const char* message;
  };
  const THttpResponse token{THttpFailure::None, 200, R"({"token": "t-1"})", {}};
  const Case cases[] = {
      {"wrong password",
       {THttpFailure::None, 401, "{}", {}},
       {},
       TPlatformFailure::SignInRefused,
       "اسم المستخدم أو كلمة المرور غير صحيحة."},
      {"not this school",
       {THttpFailure::None, 403, "{}", {}},
       {},
       TPlatformFailure::Forbidden,
       "لا يحق لهذا المستخدم العمل على بيانات هذه المدرسة."},
      {"server error at sign-in",
       {THttpFailure::None, 500, "oops", {}},
       {},
       TPlatformFailure::ServerError,
       "حدث خطأ في الموقع (الرمز 500). حاول مرة أخرى لاحقاً."},
      {"no token",
       {THttpFailure::None, 200, R"({"tok": "x"})", {}},
       {},
       TPlatformFailure::Malformed,
       "وصل من الموقع رد غير مفهوم."},
      {"empty token",
       {THttpFailure::None, 200, R"({"token": ""})", {}},
       {},
       TPlatformFailure::Malformed,
       "وصل من الموقع رد غير مفهوم."},
      {"unreachable",
       {THttpFailure::Unreachable, 0, {}, "Connection refused"},
       {},
       TPlatformFailure::Unreachable,
       "تعذّر الاتصال بالموقع. تأكد من الاتصال بالإنترنت ثم حاول مرة أخرى."},
      {"certificate",
       {THttpFailure::Certificate, 0, {}, "self-signed"},
       {},
       TPlatformFailure::Certificate,
       "تعذّر التحقق من شهادة أمان الموقع، فلم يُرسل إليه شيء."},
      {"redirected to HTTP",
       {THttpFailure::Redirect, 0, {}, ""},
       {},
       TPlatformFailure::Redirect,
       "حوّل الموقع الطلب إلى عنوان غير آمن، فلم يُتابَع."},
      {"slow",
       {THttpFailure::Timeout, 0, {}, ""},
       {},
       TPlatformFailure::Timeout,
       "انتهت مهلة انتظار رد الموقع. حاول مرة أخرى لاحقاً."},
      {"no document", token, THttpResponse{THttpFailure::None, 404, "{}", {}}, TPlatformFailure::NoDocument,
       "لا توجد على الموقع بيانات لهذه المدرسة."},
      {"document not JSON", token, THttpResponse{THttpFailure::None, 200, "<html>", {}}, TPlatformFailure::Malformed,
       "وصل من الموقع رد غير مفهوم."},
      {"document an array", token, THttpResponse{THttpFailure::None, 200, "[1, 2]", {}}, TPlatformFailure::Malformed,
       "وصل من الموقع رد غير مفهوم."},
      {"document nested too deep", token,
       THttpResponse{THttpFailure::None, 200, "{\"a\": " + std::string(5000, '[') + std::string(5000, ']') + "}", {}},
       TPlatformFailure::Malformed, "وصل من الموقع رد غير مفهوم."},
      {"document too large", token, THttpResponse{THttpFailure::TooLarge, 0, {}, ""}, TPlatformFailure::TooLarge,
       "رد الموقع أكبر من المسموح به، فلم يُقبل منه شيء."},
      {"token refused", token, THttpResponse{THttpFailure::None, 401, "{}", {}}, TPlatformFailure::SignInRefused,
       "اسم المستخدم أو كلمة المرور غير صحيحة."},
      {"teapot", token, THttpResponse{THttpFailure::None, 418, "", {}}, TPlatformFailure::UnexpectedStatus,
       "أجاب الموقع بما لم يُتوقع (الرمز 418)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run = {};
    StartImport();
    ASSERT_TRUE(http.Answer(c.signIn));
    if (c.fetch) {
      ASSERT_TRUE(http.Answer(*c.fetch));
    }
    EXPECT_FALSE(http.Answer(200, kDocument)) << "nothing more is asked";
    ASSERT_TRUE(run.outcome);
    EXPECT_EQ(run.outcome->failure, c.failure);
    EXPECT_EQ(PlatformMessage(*run.outcome), c.message);
    EXPECT_EQ(run.document, "");
  }
}

TEST_F(PlatformClientTest, ARefusedUploadTellsThePlatformsReasonCut) {
  const struct {
    std::string body;
    std::string message;
  } cases[] = {
      {R"({"error": "timetables: section 3 has 29 periods"})",
       "رفض الموقع البيانات المصدّرة:\r\ntimetables: section 3 has 29 periods"},
      {"not json", "رفض الموقع البيانات المصدّرة."},
      {R"({"error": ")" + std::string(1000, 'x') + "\"}",
       "رفض الموقع البيانات المصدّرة:\r\n" + std::string(300, 'x') + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 40));
    std::optional<TPlatformOutcome> outcome;
    client.UploadDocument("nadia", TSecret(kPassword), 12, kDocument,
                          [&](const TPlatformOutcome& answer) { outcome = answer; });
    http.Answer(200, R"({"token": "t-1"})");
    http.Answer(422, c.body);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->failure, TPlatformFailure::DocumentRefused);
    EXPECT_EQ(PlatformMessage(*outcome), c.message);
  }
}

TEST_F(PlatformClientTest, CancellingAnswersCancelledAndTellsNothing) {
  StartImport();
  client.Cancel();
  ASSERT_TRUE(run.outcome);
  EXPECT_EQ(run.outcome->failure, TPlatformFailure::Cancelled);
  EXPECT_EQ(PlatformMessage(*run.outcome), "");
  EXPECT_EQ(http.requests.size(), 1u) << "no fetch after a cancelled sign-in";
}

TEST(PlatformClientSafetyTest, AnUnsafeAddressIsRefusedBeforeAnythingIsSent) {
  ScriptedHttp http;
  TPlatformClient client(http, "http://platform.test/v1/");
  std::optional<TPlatformOutcome> outcome;
  client.FetchDocument("nadia", TSecret(kPassword), 12,
                       [&](const TPlatformOutcome& answer, std::string) { outcome = answer; });
  EXPECT_TRUE(http.requests.empty());
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->failure, TPlatformFailure::Insecure);
  EXPECT_EQ(PlatformMessage(*outcome), "عنوان الموقع غير آمن (ليس HTTPS)، فلم يُرسل إليه شيء.");
}

TEST(SecretTest, ClearingOverwritesTheWholeBuffer) {
  TSecret secret(std::string(kPassword) + std::string(40, 'x'));
  const char* bytes = secret.Text().data();
  const size_t length = secret.Text().size();
  secret.Clear();
  EXPECT_TRUE(secret.Empty());
  // The buffer is the string's own and still allocated: wiped, not just released.
  EXPECT_EQ(std::string(bytes, length), std::string(length, '\0'));
}

}  // namespace
}  // namespace vantorel
