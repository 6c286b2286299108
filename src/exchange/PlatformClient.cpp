/*
 * Talks to the platform through the injected THttpPort in three kinds of request: the schools
 * list, a sign-in that yields a bearer token, and a GET or PUT of one school's document.
 * FetchDocument and UploadDocument first run SignIn and continue in its callback, so each finished
 * exchange starts the next. Every request passes SendChecked, which refuses unsafe addresses.
 * Judge turns each answer's failure and status into a TPlatformOutcome, and bodies are parsed only
 * after the check in ParseJson. Password, token and the answer holding the token are cleared as
 * soon as they have been used.
 */
#include "exchange/PlatformClient.h"

#include <memory>
#include <optional>

#include "base/JsonDepth.h"
#include "exchange/ExchangeValues.h"
#include "exchange/JsonText.h"
#include "exchange/PlatformText.h"

namespace vantorel {
namespace {

// Selects how Judge reads a status: 404 and the upload refusals mean something only at their own
// step.
enum class TStep { List, SignIn, Document, Upload };

// A refused upload's reason is shown to the person: it is cut, so that an answer cannot flood the
// message box.
constexpr size_t kLongestReason = 300;

std::optional<TExchangeJson> ParseJson(std::string_view text) {
  // The text is parsed only when UnparsableJsonReason finds nothing wrong, so a deeply nested
  // answer never reaches the recursive parser.
  if (!UnparsableJsonReason(text).empty()) return std::nullopt;
  // With exceptions off, a syntax error gives a discarded value instead of throwing.
  TExchangeJson value = TExchangeJson::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string RefusalReason(const std::string& body) {
  const std::optional<TExchangeJson> answer = ParseJson(body);
  if (!answer || !answer->is_object()) return {};
  const auto error = answer->find("error");
  if (error == answer->end() || !error->is_string()) return {};
  // Only a string "error" member of an object answer counts: {"error": "too large"} gives "too
  // large", made printable and cut at kLongestReason.
  return ShortText(PrintableText(error->get<std::string>()), kLongestReason);
}

// What the status of an answer means at each step; a 2xx answer is judged by its content later.
TPlatformOutcome Judge(const THttpResponse& response, TStep step) {
  using F = TPlatformFailure;
  // Transport failures are mapped before any status is looked at.
  if (response.failure != THttpFailure::None) return FromHttpFailure(response);
  const int status = response.status;
  if (status >= 200 && status < 300) return {F::None, status, {}};
  if (status == 401) return {F::SignInRefused, status, {}};
  if (status == 403) return {F::Forbidden, status, {}};
  // A 404 at any other step falls through to UnexpectedStatus.
  if (status == 404 && step == TStep::Document) return {F::NoDocument, status, {}};
  // Only an upload's refusal carries a reason from the body; the same statuses at other steps
  // count as unexpected.
  if (step == TStep::Upload && (status == 400 || status == 409 || status == 413 || status == 422))
    return {F::DocumentRefused, status, RefusalReason(response.body)};
  if (status >= 500 && status < 600) return {F::ServerError, status, {}};
  return {F::UnexpectedStatus, status, {}};
}

// A token goes into a header line: it must be a bearer token as HTTP defines it (letters, digits,
// "-._~+/" and "=" at the end only), and of a sensible length.
constexpr size_t kLongestToken = 4096;

bool IsWellFormedToken(std::string_view token) {
  if (token.empty() || token.size() > kLongestToken) return false;
  // Trace: "abc==" gives 3, so only "abc" is checked and the padding is accepted; "a=b" gives 3
  // and the inner '=' fails; "===" gives npos + 1, that is 0, and is refused.
  const size_t padding = token.find_last_not_of('=') + 1;
  if (padding == 0) return false;
  for (const char c : token.substr(0, padding)) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                         c == '.' || c == '_' || c == '~' || c == '+' || c == '/';
    if (!allowed) return false;
  }
  return true;
}

TPlatformOutcome Malformed(int status, std::string what) { return {TPlatformFailure::Malformed, status, what}; }

// The sign-in body, written straight into one buffer big enough for it, so that no stray copy of
// the password is left behind by a growing string.
std::string SignInBody(const std::string& user, const TSecret& password, int schoolId) {
  std::string body;
  body.reserve(64 + 6 * (user.size() + password.Text().size()));
  body += "{\"user\": ";
  AppendJsonQuoted(body, user);
  body += ", \"password\": ";
  AppendJsonQuoted(body, password.Text());
  body += ", \"school_id\": ";
  body += std::to_string(schoolId);
  body += "}";
  return body;
}

}  // namespace

std::string SchoolDocumentPath(int schoolId) {
  return "schools/" + PathSegment(std::to_string(schoolId)) + "/exchange";
}

bool ParseSchoolsList(std::string_view text, std::vector<TPlatformSchool>& schools) {
  const std::optional<TExchangeJson> list = ParseJson(text);
  if (!list || !list->is_array()) return false;
  // The list is cleared only after the text has proved to be an array; a bad element later returns
  // false and leaves the schools read so far in place.
  schools.clear();
  for (const TExchangeJson& element : *list) {
    if (!element.is_object()) return false;
    const int id = WholeNumberMember(element, "school_id");
    const auto name = element.find("school_name");
    // id <= 0 covers both a missing number (0) and an unusable one (-1); an empty array gives true
    // and no schools.
    if (id <= 0 || name == element.end() || !name->is_string()) return false;
    schools.push_back({id, PrintableText(name->get<std::string>())});
  }
  return true;
}

TPlatformClient::TPlatformClient(THttpPort& http, std::string baseAddress, TPlatformLimits limits)
    : fHttp(http), fBase(std::move(baseAddress)), fLimits(limits) {}

THttpRequest TPlatformClient::Request(THttpMethod method, std::string_view path) const {
  THttpRequest request;
  request.method = method;
  request.url = PlatformUrl(fBase, path);
  // Every request asks for JSON and carries the client's time and size limits.
  request.headers.emplace_back("Accept", "application/json");
  request.timeout = fLimits.timeout;
  request.largestAnswer = fLimits.largestAnswer;
  return request;
}

bool TPlatformClient::SendChecked(THttpRequest request, THttpPort::Done done) {
  if (!IsSafePlatformAddress(request.url)) {
    // A refused request never reaches the port, so its body, which may hold the password, is wiped
    // here; done then runs before SendChecked returns, unlike the port's answers.
    WipeText(request.body);
    THttpResponse refused;
    refused.failure = THttpFailure::Insecure;
    refused.error = "only HTTPS is allowed, plain HTTP only to the loopback address";
    done(std::move(refused));
    return false;
  }
  fHttp.Send(std::move(request), std::move(done));
  return true;
}

void TPlatformClient::FetchSchools(SchoolsDone done) {
  SendChecked(Request(THttpMethod::Get, kSchoolsListPath), [done](THttpResponse response) {
    TPlatformOutcome outcome = Judge(response, TStep::List);
    std::vector<TPlatformSchool> schools;
    // A 2xx answer that is not a proper list is reported as Malformed, with an empty list.
    if (outcome.Ok() && !ParseSchoolsList(response.body, schools)) {
      outcome = Malformed(response.status, "the schools list is not a JSON array of schools");
    }
    done(outcome, std::move(schools));
  });
}

void TPlatformClient::SignIn(const std::string& user, TSecret password, int schoolId, TokenDone done) {
  // The platform numbers its schools from 1; anything else is never sent.
  if (schoolId <= 0) return done(Malformed(0, "a school's number is a whole number above 0"), {});
  THttpRequest request = Request(THttpMethod::Post, kSignInPath);
  request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  request.body = SignInBody(user, password, schoolId);
  // The password is cleared once it is in the body; the body goes to the port, which wipes its
  // copies once they are sent.
  password.Clear();
  SendChecked(std::move(request), [done](THttpResponse response) {
    TPlatformOutcome outcome = Judge(response, TStep::SignIn);
    TSecret token;
    if (outcome.Ok()) {
      const std::optional<TExchangeJson> answer = ParseJson(response.body);
      const TExchangeJson* member = nullptr;
      if (answer && answer->is_object()) {
        const auto found = answer->find("token");
        if (found != answer->end()) member = &*found;
      }
      // The token must be a string member of an object answer and pass IsWellFormedToken, because
      // it is later put into a header line.
      if (member != nullptr && member->is_string() && IsWellFormedToken(member->get_ref<const std::string&>())) {
        token = TSecret(member->get<std::string>());
      } else {
        outcome = Malformed(response.status, "the sign-in answer has no well-formed token");
      }
    }
    // The body holds the token, so it is wiped on every path before done runs.
    WipeText(response.body);
    done(outcome, std::move(token));
  });
}

void TPlatformClient::FetchDocument(const std::string& user, TSecret password, int schoolId, DocumentDone done) {
  // The callback captures this, so the client must stay alive until done is called.
  SignIn(user, std::move(password), schoolId, [this, schoolId, done](const TPlatformOutcome& signedIn, TSecret token) {
    if (!signedIn.Ok()) return done(signedIn, {});
    THttpRequest request = Request(THttpMethod::Get, SchoolDocumentPath(schoolId));
    request.headers.emplace_back("Authorization", "Bearer " + std::string(token.Text()));
    // The token is cleared once it has been copied into the header.
    token.Clear();
    SendChecked(std::move(request), [done](THttpResponse response) {
      TPlatformOutcome outcome = Judge(response, TStep::Document);
      if (outcome.Ok()) {
        const std::optional<TExchangeJson> document = ParseJson(response.body);
        if (!document || !document->is_object()) {
          outcome = Malformed(response.status, "the school's document is not a JSON object");
          // A body that is not a JSON object is dropped; done receives the document text only when
          // the outcome is Ok.
          response.body.clear();
        }
      }
      done(outcome, outcome.Ok() ? std::move(response.body) : std::string());
    });
  });
}

void TPlatformClient::UploadDocument(const std::string& user, TSecret password, int schoolId, std::string document,
                                     UploadDone done) {
  // The document sits behind a shared pointer so that copies of the callback, which std::function
  // requires to be copyable, share one string instead of each copying it.
  auto text = std::make_shared<std::string>(std::move(document));
  SignIn(user, std::move(password), schoolId,
         [this, schoolId, text, done](const TPlatformOutcome& signedIn, TSecret token) {
           if (!signedIn.Ok()) return done(signedIn);
           THttpRequest request = Request(THttpMethod::Put, SchoolDocumentPath(schoolId));
           request.headers.emplace_back("Authorization", "Bearer " + std::string(token.Text()));
           request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
           token.Clear();
           // The document is moved into the body, leaving the shared string empty.
           request.body = std::move(*text);
           // An upload's answer is judged by Judge alone; no body is read for a 2xx answer.
           SendChecked(std::move(request), [done](THttpResponse response) { done(Judge(response, TStep::Upload)); });
         });
}

}  // namespace vantorel
