#pragma once
// A small school platform served on the loopback address inside a test, speaking the protocol of
// docs/platform.md over plain HTTP: the schools list, signing in, a school's document and the
// upload of ours, which it checks against the exchange document's format. Each route's answer can
// be replaced to play a platform that refuses, fails, talks nonsense, answers too much or too late.
// It records every request as it came over the wire.
#include <QCoreApplication>
#include <QObject>
#include <QTcpServer>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantorel {

struct ServedAnswer {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  // The answer waits this long before it is sent.
  std::chrono::milliseconds delay{0};
  // Without a Content-Length the body simply ends when the connection closes.
  bool announceLength = true;
  // Above 0: the body goes in chunks of this many bytes (Transfer-Encoding: chunked), with no
  // Content-Length.
  size_t chunkSize = 0;
  // The closing empty chunk is left out, as when a connection breaks off after the last data.
  bool cutLastChunk = false;
};

struct SeenRequest {
  std::string method;
  std::string target;                          // as in the request line: path and query
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::string raw;  // every byte received
};

class LoopbackPlatform : public QObject {
 public:
  using Handler = std::function<ServedAnswer(const SeenRequest&)>;

  static constexpr const char* kUser = "nadia";
  static constexpr const char* kPassword = "Zq-7@pass word";
  static constexpr const char* kToken = "token-4711";
  static constexpr int kSchoolId = 12;

  // Listens on 127.0.0.1 at a free port; a QCoreApplication must exist.
  LoopbackPlatform();
  ~LoopbackPlatform() override;

  // The base address of the platform, "http://127.0.0.1:PORT/v1/".
  std::string BaseAddress() const;

  // Replaces the answer of "METHOD /v1/path".
  void Route(const std::string& method, const std::string& path, Handler handler);
  // The document GET answers for the school.
  void SetDocument(std::string document) { fDocument = std::move(document); }

  const std::vector<SeenRequest>& Requests() const { return fRequests; }
  // The body of the last upload the platform took.
  const std::string& Uploaded() const { return fUploaded; }
  // Every byte of every request, for searching.
  std::string AllTraffic() const;

  // The platform's check of an uploaded exchange document; empty when it is sound.
  static std::string CheckExchangeDocument(const std::string& text);

 private:
  void Serve(const SeenRequest& request, class QTcpSocket* socket);
  ServedAnswer Default(const SeenRequest& request);

  QTcpServer fServer;
  std::map<std::string, Handler> fRoutes;
  std::vector<SeenRequest> fRequests;
  std::string fDocument;
  std::string fUploaded;
};

// A QCoreApplication for the length of a test suite, unless there is an application already. Test
// programs that also paint (the command line's print tests) must not find one left behind.
class ScopedCoreApplication {
 public:
  ScopedCoreApplication();
  ~ScopedCoreApplication();
  ScopedCoreApplication(const ScopedCoreApplication&) = delete;
  ScopedCoreApplication& operator=(const ScopedCoreApplication&) = delete;

 private:
  QCoreApplication* fOwned = nullptr;
};

}  // namespace vantorel
