#pragma once
// The one way the core talks to the school platform: an HTTP exchange behind a small interface, so
// that the client's flow runs unchanged under the desktop program, the command line and the tests.
// The front end installs an adapter built on its toolkit; the adapter answers every request exactly
// once, later, from its event loop, so that a waiting window stays painted and can be cancelled.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantorel {

enum class THttpMethod { Get, Post, Put };

struct THttpRequest {
  THttpMethod method = THttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // The whole exchange, from sending to the last byte of the answer, ends within this time.
  std::chrono::milliseconds timeout{30000};
  // A longer answer is abandoned as soon as it is seen to be longer.
  size_t largestAnswer = 0;
};

// Why an exchange gave no answer to read. The adapter decides these; the status of an answer that
// did arrive is the client's to judge.
enum class THttpFailure {
  None,
  Cancelled,    // Cancel was called
  Unreachable,  // no connection: no network, an unknown host, a refused connection
  Insecure,     // the address is not HTTPS (plain HTTP is allowed to the loopback address only)
  Certificate,  // the server's certificate could not be trusted
  Redirect,     // the server sent us to a weaker address
  Timeout,      // no complete answer within the time
  TooLarge,     // the answer is longer than allowed
  Truncated,    // the answer ended before its end: a cut chunked body, a length it did not reach or one
                // that cannot be read
};

struct THttpResponse {
  THttpFailure failure = THttpFailure::None;
  int status = 0;
  std::string body;
  std::string error;  // the adapter's own words on a failure, for the command line and developers
};

class THttpPort {
 public:
  using Done = std::function<void(THttpResponse)>;

  THttpPort() = default;
  THttpPort(const THttpPort&) = delete;
  THttpPort& operator=(const THttpPort&) = delete;
  virtual ~THttpPort() = default;

  // Starts the request and returns; `done` is called once, from the event loop, never from inside
  // Send. The adapter wipes its copies of the request body once it is sent.
  virtual void Send(THttpRequest request, Done done) = 0;
  // Abandons the request under way, if any; its `done` is called with Cancelled.
  virtual void Cancel() = 0;
};

}  // namespace vantorel
