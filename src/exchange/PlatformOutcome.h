#pragma once
// How a step of the exchange with the school platform ended, and what the person is told.
#include <string>

#include "exchange/HttpPort.h"

namespace vantorel {

enum class TPlatformFailure {
  None,
  Cancelled,
  Unreachable,
  Insecure,
  Certificate,
  Redirect,
  Timeout,
  TooLarge,
  Truncated,
  SignInRefused,     // 401: wrong user name or password (or a token no longer valid)
  Forbidden,         // 403: the user may not work on this school
  NoDocument,        // 404 on the school's document: the platform has none for it
  DocumentRefused,   // 400, 409, 413 or 422 on an upload: the platform found fault with our document
  ServerError,       // 5xx
  UnexpectedStatus,  // any other status
  Malformed,         // an answer that is not what the protocol says
};

struct TPlatformOutcome {
  TPlatformFailure failure = TPlatformFailure::None;
  int status = 0;      // the HTTP status, when an answer came
  std::string detail;  // in English, for the command line; the platform's reason for a refused document

  bool Ok() const { return failure == TPlatformFailure::None; }
};

// The outcome of an exchange that gave no answer.
TPlatformOutcome FromHttpFailure(const THttpResponse& response);

// What the person reads (Arabic); empty for Ok and Cancelled.
std::string PlatformMessage(const TPlatformOutcome& outcome);
// The same in English, with the detail, for the command line.
std::string PlatformReason(const TPlatformOutcome& outcome);

}  // namespace vantorel
