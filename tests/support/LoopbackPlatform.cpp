/*
 * Serves HTTP on the loopback interface for tests of the /v1/ platform interface. Each connection
 * gathers bytes until ParseRequest finds a whole request; the request is recorded in fRequests and
 * answered by Serve, which uses a route set with Route when method and target match exactly, and
 * Default otherwise. Default covers the staging school list, the session login that hands out the
 * token, and the exchange document, whose PUT body CheckExchangeDocument must accept. Every answer
 * is written after its delay and then the connection is closed.
 */
#include "support/LoopbackPlatform.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <cctype>
#include <cstdio>
#include <memory>

namespace vantorel {
namespace {

constexpr const char* kPrefix = "/v1/";

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Answers whether the bytes so far hold a whole request, and reads it.
bool ParseRequest(const std::string& bytes, SeenRequest& request) {
  // Without the blank line that ends the head, the request is not yet whole and the caller keeps
  // gathering bytes.
  const size_t end = bytes.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  const std::string head = bytes.substr(0, end);
  size_t lineEnd = head.find("\r\n");
  const std::string requestLine = head.substr(0, lineEnd);
  const size_t space = requestLine.find(' ');
  request.method = requestLine.substr(0, space);
  // The target lies between the first and last spaces, so "GET /v1/session HTTP/1.1" gives
  // "/v1/session".
  request.target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
  request.headers.clear();
  // Lines without a colon are skipped, leading spaces of a value are trimmed, and names are
  // lowercased so lookups use lowercase names; a repeated header keeps its last value.
  while (lineEnd != std::string::npos) {
    const size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    request.headers[Lower(line.substr(0, colon))] = value;
  }
  size_t length = 0;
  if (const auto found = request.headers.find("content-length"); found != request.headers.end())
    length = std::stoul(found->second);
  // With the head ending at byte 100 and a length of 10, at least 114 bytes are needed; until then
  // the request is not whole.
  if (bytes.size() < end + 4 + length) return false;
  request.body = bytes.substr(end + 4, length);
  request.raw = bytes;
  return true;
}

// The answer is filled positionally, so the values after the body follow the member order of
// ServedAnswer.
ServedAnswer Json(int status, std::string body) { return {status, std::move(body), {}, {}, true}; }

// The body in chunks of `size` bytes, with or without the closing empty chunk.
std::string Chunked(const std::string& body, size_t size, bool cut) {
  std::string bytes;
  char sizeText[32];
  for (size_t at = 0; at < body.size(); at += size) {
    const std::string piece = body.substr(at, size);
    std::snprintf(sizeText, sizeof sizeText, "%zx\r\n", piece.size());
    bytes += sizeText + piece + "\r\n";
  }
  if (!cut) bytes += "0\r\n\r\n";
  return bytes;
}

// Codes not listed, such as the 400 that Default can return, get the reason "Status".
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 422: return "Unprocessable Entity";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

// A new application is made only when none exists; argc and argv are static because
// QCoreApplication keeps them and they must outlive it.
ScopedCoreApplication::ScopedCoreApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  fOwned = new QCoreApplication(argc, argv);
}

ScopedCoreApplication::~ScopedCoreApplication() { delete fOwned; }

LoopbackPlatform::LoopbackPlatform() {
  // Port 0 lets the system pick a free port, which BaseAddress reads back.
  fServer.listen(QHostAddress::LocalHost, 0);
  connect(&fServer, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = fServer.nextPendingConnection()) {
      // Each socket has its own buffer, shared with its read handler.
      auto received = std::make_shared<std::string>();
      connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
        *received += socket->readAll().toStdString();
        SeenRequest request;
        if (!ParseRequest(*received, request)) return;
        // Clearing after a whole request lets the next request on the same socket start fresh.
        received->clear();
        fRequests.push_back(request);
        Serve(request, socket);
      });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

LoopbackPlatform::~LoopbackPlatform() = default;

std::string LoopbackPlatform::BaseAddress() const {
  return "http://127.0.0.1:" + std::to_string(fServer.serverPort()) + kPrefix;
}

void LoopbackPlatform::Route(const std::string& method, const std::string& path, Handler handler) {
  fRoutes[method + " " + kPrefix + path] = std::move(handler);
}

std::string LoopbackPlatform::AllTraffic() const {
  std::string all;
  for (const SeenRequest& request : fRequests) all += request.raw;
  return all;
}

void LoopbackPlatform::Serve(const SeenRequest& request, QTcpSocket* socket) {
  // The lookup is an exact match, so a target with a query must be routed with that query.
  const auto route = fRoutes.find(request.method + " " + request.target);
  const ServedAnswer answer = route != fRoutes.end() ? route->second(request) : Default(request);
  std::string bytes = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
  bool typed = false;
  for (const auto& [name, value] : answer.headers) {
    bytes += name + ": " + value + "\r\n";
    // A content type given by the answer, in any letter case, replaces the default JSON type.
    typed = typed || Lower(name) == "content-type";
  }
  if (!typed) bytes += "Content-Type: application/json; charset=utf-8\r\n";
  if (answer.chunkSize > 0) {
    bytes += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
             Chunked(answer.body, answer.chunkSize, answer.cutLastChunk);
  } else {
    // When the length is not announced, only the closed connection marks the end of the body.
    if (answer.announceLength) bytes += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    bytes += "Connection: close\r\n\r\n" + answer.body;
  }
  // The socket may be deleted on disconnect while the delay runs; the QPointer turns null then,
  // and the write is skipped.
  QPointer<QTcpSocket> target = socket;
  QTimer::singleShot(answer.delay, this, [target, bytes] {
    if (!target || target->state() != QAbstractSocket::ConnectedState) return;
    target->write(bytes.data(), static_cast<qint64>(bytes.size()));
    target->disconnectFromHost();
  });
}

ServedAnswer LoopbackPlatform::Default(const SeenRequest& request) {
  const std::string documentPath = std::string(kPrefix) + "schools/" + std::to_string(kSchoolId) + "/exchange";
  // Only the exact header "Bearer " followed by the token counts as authorised.
  const bool authorised = request.headers.count("authorization") != 0 &&
                          request.headers.at("authorization") == std::string("Bearer ") + kToken;
  if (request.method == "GET" && request.target == std::string(kPrefix) + "schools_staging.json") {
    return Json(200, R"([{"school_id": 12, "school_name": "مدرسة الأمل الثانوية"},)"
                     R"( {"school_id": 15, "school_name": "مدرسة النور الأساسية"}])");
  }
  if (request.method == "POST" && request.target == std::string(kPrefix) + "session") {
    // Parsing without exceptions marks bad JSON as discarded.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return Json(400, R"({"error": "not JSON"})");
    // Wrong credentials are answered 401 before a wrong school id is answered 403.
    if (body.value("user", "") != kUser || body.value("password", "") != kPassword) return Json(401, "{}");
    if (body.value("school_id", 0) != kSchoolId) return Json(403, "{}");
    return Json(200, std::string(R"({"token": ")") + kToken + "\"}");
  }
  if (request.target == documentPath) {
    if (!authorised) return Json(401, "{}");
    // GET answers 404 until a document has been set.
    if (request.method == "GET") return fDocument.empty() ? Json(404, "{}") : Json(200, fDocument);
    if (request.method == "PUT") {
      const std::string fault = CheckExchangeDocument(request.body);
      // A rejected document gets 422 carrying the fault text; an accepted one is kept in fUploaded
      // and answered 204 with no body.
      if (!fault.empty()) return Json(422, nlohmann::json{{"error", fault}}.dump());
      fUploaded = request.body;
      return Json(204, "");
    }
  }
  return Json(404, "{}");
}

std::string LoopbackPlatform::CheckExchangeDocument(const std::string& text) {
  // The ordered form keeps members in their written order, which the key check depends on.
  const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return "the document is not a JSON object";
  const char* const kMembers[] = {"school_info", "timings", "grades", "subjects", "sections", "teachers", "timetables"};
  std::vector<std::string> keys;
  // Every list is followed by an informative "comment" member.
  for (const auto& [key, value] : document.items()) {
    // Members named "comment" are skipped wherever they stand.
    if (key != "comment") keys.push_back(key);
  }
  // The members must come in exactly this order, with none missing and none extra.
  if (keys != std::vector<std::string>(std::begin(kMembers), std::end(kMembers)))
    return "the members are not school_info, timings, grades, subjects, sections, teachers, timetables";
  const auto& info = document["school_info"];
  for (const char* name : {"school_id", "day_count", "day_length"}) {
    if (!info.contains(name) || !info[name].is_number_integer()) return std::string("school_info.") + name;
  }
  // Each timetable must hold day_count × day_length periods, for example 5 × 6 = 30.
  const int periods = info["day_count"].get<int>() * info["day_length"].get<int>();
  for (const char* name : {"timings", "grades", "subjects", "sections", "teachers", "timetables"}) {
    if (!document[name].is_array()) return std::string(name) + " is not an array";
  }
  if (document["timetables"].size() != document["sections"].size()) return "one timetable for each section";
  for (const auto& timetable : document["timetables"]) {
    if (!timetable.contains("timetable") || !timetable["timetable"].is_array() ||
        static_cast<int>(timetable["timetable"].size()) != periods)
      return "a timetable has not day_count x day_length periods";
    for (const auto& period : timetable["timetable"]) {
      if (!period.contains("session_ID") || !period["session_ID"].is_number_integer())
        return "a period has no session_ID";
    }
  }
  for (const auto& teacher : document["teachers"]) {
    if (!teacher.contains("teacher_id") || !teacher.contains("quroums") || !teacher["quroums"].is_array())
      return "a teacher has no teacher_id or quroums";
  }
  // An empty text means the document is accepted.
  return {};
}

}  // namespace vantorel
