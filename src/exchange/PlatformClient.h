#pragma once
// The exchange with the school platform, on any HTTP adapter: the list of schools, signing in, and
// then taking a school's exchange document over or handing ours in. Every step answers through a
// callback from the adapter's event loop; nothing here waits or touches the data set. What each
// request and answer looks like is written down in docs/platform.md.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "exchange/HttpPort.h"
#include "exchange/PlatformAddress.h"
#include "exchange/PlatformOutcome.h"
#include "exchange/Secret.h"

namespace vantorel {

struct TPlatformSchool {
  int id = 0;
  std::string name;

  bool operator==(const TPlatformSchool&) const = default;
};

struct TPlatformLimits {
  std::chrono::milliseconds timeout{30000};
  // Far beyond a large school's document (a 60-section school's is under 2 MB).
  size_t largestAnswer = 32u << 20;
};

// The request paths under the base address.
inline constexpr const char* kSchoolsListPath = "schools_staging.json";
inline constexpr const char* kSignInPath = "session";
// "schools/<id>/exchange": GET the document for import, PUT ours for export.
std::string SchoolDocumentPath(int schoolId);

class TPlatformClient {
 public:
  using SchoolsDone = std::function<void(const TPlatformOutcome&, std::vector<TPlatformSchool>)>;
  using DocumentDone = std::function<void(const TPlatformOutcome&, std::string document)>;
  using UploadDone = std::function<void(const TPlatformOutcome&)>;

  explicit TPlatformClient(THttpPort& http, std::string baseAddress = PlatformBaseAddress(),
                           TPlatformLimits limits = {});

  // The schools a person may choose from.
  void FetchSchools(SchoolsDone done);
  // Signs in for the school, then fetches its exchange document; the document is handed on only
  // when it is a JSON object. The password is wiped as soon as the sign-in request is made.
  void FetchDocument(const std::string& user, TSecret password, int schoolId, DocumentDone done);
  // Signs in for the school, then hands in `document` (an exchange document).
  void UploadDocument(const std::string& user, TSecret password, int schoolId, std::string document, UploadDone done);
  // Abandons the step under way; its callback answers Cancelled.
  void Cancel() { fHttp.Cancel(); }

 private:
  using TokenDone = std::function<void(const TPlatformOutcome&, TSecret token)>;
  void SignIn(const std::string& user, TSecret password, int schoolId, TokenDone done);
  THttpRequest Request(THttpMethod method, std::string_view path) const;
  // Refuses an unsafe address before anything is sent.
  bool SendChecked(THttpRequest request, THttpPort::Done done);

  THttpPort& fHttp;
  std::string fBase;
  TPlatformLimits fLimits;
};

// The schools list as the platform gives it; false when the text is not such a list.
bool ParseSchoolsList(std::string_view text, std::vector<TPlatformSchool>& schools);

}  // namespace vantorel
