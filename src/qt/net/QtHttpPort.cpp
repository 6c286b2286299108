/*
 * Sends one HTTP/1.1 request at a time over a plain or TLS socket and reads the answer itself.
 * Send checks the address and headers, starts the deadline and calls Connect, which opens the
 * socket; WriteRequest sends the request once the socket is connected, or once the TLS handshake
 * has ended. BytesArrived gathers the head up to the blank line, HeadArrived takes the status,
 * length, coding and location from it, and BodyArrived collects the body until the announced
 * length or the closing chunk. A redirection reconnects with fresh answer state. Every ending goes
 * through Deliver, and a request counts as under way while fDone is set.
 */
#include "qt/net/QtHttpPort.h"

#include <QNetworkProxy>
#include <QSslError>
#include <QSslSocket>

#include "exchange/Secret.h"

namespace vantorel {
namespace {

// Enough for a platform behind a load balancer; a loop ends here.
constexpr int kMostRedirections = 5;
// What the socket may hold before it is read, and what is read at once: the server waits for us.
constexpr qint64 kReadBuffer = 64 * 1024;
// A status line and headers longer than this are no platform's answer.
constexpr qsizetype kLongestHead = 64 * 1024;

// The reason given when Send refuses an address.
constexpr const char* kUnsafeAddress = "only HTTPS is allowed, plain HTTP only to the loopback address";

// A method value outside the switch falls through to GET.
QByteArray Verb(THttpMethod method) {
  switch (method) {
    case THttpMethod::Get: return "GET";
    case THttpMethod::Post: return "POST";
    case THttpMethod::Put: return "PUT";
  }
  return "GET";
}

// At most 18 digits, so toLongLong cannot overflow: 999999999999999999 is below 2^63, which is
// about 9.22e18. Empty text is no length.
bool IsDigits(const QByteArray& text) {
  if (text.isEmpty() || text.size() > 18) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Answers without a body whatever their headers say.
bool HasNoBody(int status) { return status == 204 || status == 304; }

}  // namespace

// The deadline's timeout ends the request as Timeout, and Deliver then drops the socket.
QtHttpPort::QtHttpPort(QObject* parent) : QObject(parent) {
  fDeadline.setSingleShot(true);
  connect(&fDeadline, &QTimer::timeout, this, [this] { Fail(THttpFailure::Timeout, QStringLiteral("deadline")); });
}

// fDone is cleared first, so Fail and Deliver do nothing from here on and no `done` is queued.
QtHttpPort::~QtHttpPort() {
  fDone = nullptr;
  fDeadline.stop();
  DropSocket();
  Wipe();
}

void QtHttpPort::Send(THttpRequest request, Done done) {
  // A new request while one is under way ends the old one as Cancelled, and the old `done` is
  // still queued.
  if (fDone) Cancel();
  fDone = std::move(done);
  fLargest = request.largestAnswer;
  fMethod = Verb(request.method);
  fReach = RedirectReach(request);
  fRedirections = 0;
  fBody = QByteArray(request.body.data(), static_cast<qsizetype>(request.body.size()));
  // The caller's copy is zeroed once the bytes are in fBody.
  WipeText(request.body);
  fCurrent = QUrl(QString::fromStdString(request.url), QUrl::StrictMode);
  // Every header is kept in fHeaders even after an unsafe one, so that Wipe zeroes all of them
  // when Fail ends the request.
  bool safeHeaders = true;
  for (auto& [name, value] : request.headers) {
    safeHeaders = safeHeaders && IsSafeHeader(name, value);
    fHeaders.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
    WipeText(value);
  }
  if (!safeHeaders) return Fail(THttpFailure::Insecure, QStringLiteral("a header holds a control character"));
  const QString scheme = fCurrent.scheme().toLower();
  // Any refusal here happens before Connect, so no socket exists yet.
  if (!fCurrent.isValid() || !IsSafePlatformAddress(request.url) || (scheme != "https" && scheme != "http")) {
    return Fail(THttpFailure::Insecure, QString::fromLatin1(kUnsafeAddress));
  }
  // One deadline covers the whole exchange: Redirect reconnects without restarting it.
  fDeadline.start(request.timeout);
  Connect();
}

void QtHttpPort::Cancel() {
  if (fDone) Fail(THttpFailure::Cancelled, QStringLiteral("cancelled"));
}

void QtHttpPort::Connect() {
  // Answer state is reset on every connection, so an answer after a redirection starts from
  // nothing.
  fHead.clear();
  fInBody = false;
  fStatus = 0;
  fAnnounced = -1;
  fChunks.reset();
  fReceived.clear();
  fCertificateError.clear();
  const bool secure = fCurrent.scheme().toLower() == QLatin1String("https");
  const QString host = fCurrent.host();
  // Without a port in the address, https uses 443 and http uses 80; an explicit port such as 8080
  // is kept.
  const auto port = static_cast<quint16>(fCurrent.port(secure ? 443 : 80));
  // The socket is a child of this object, and DropSocket disposes of it with deleteLater.
  QTcpSocket* socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
  fSocket = socket;
  socket->setReadBufferSize(kReadBuffer);
  // A proxy of the environment has no business with a platform on this very machine.
  if (IsLoopbackHost(host.toLower().toStdString())) socket->setProxy(QNetworkProxy::NoProxy);
  connect(socket, &QIODevice::readyRead, this, &QtHttpPort::BytesArrived);
  // Both errors and a disconnect lead to ConnectionEnded; a disconnect is passed on as
  // RemoteHostClosedError.
  connect(socket, &QAbstractSocket::errorOccurred, this, &QtHttpPort::ConnectionEnded);
  connect(socket, &QAbstractSocket::disconnected, this,
          [this] { ConnectionEnded(QAbstractSocket::RemoteHostClosedError); });
  if (auto* tls = qobject_cast<QSslSocket*>(socket)) {
    connect(tls, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
      // Never ignored: the handshake fails after this, and the person is told why.
      QStringList texts;
      for (const QSslError& error : errors) texts << error.errorString();
      fCertificateError = texts.join(QStringLiteral("; "));
    });
    // On TLS nothing is written until the handshake has ended, so no header or body leaves before
    // the certificate has been checked.
    connect(tls, &QSslSocket::encrypted, this, &QtHttpPort::WriteRequest);
    tls->connectToHostEncrypted(host, port);
  } else {
    connect(socket, &QAbstractSocket::connected, this, &QtHttpPort::WriteRequest);
    socket->connectToHost(host, port);
  }
}

void QtHttpPort::WriteRequest() {
  if (!fSocket) return;
  // A path of /api with the query a=1 gives the target /api?a=1. An empty path becomes /.
  QByteArray target = fCurrent.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (fCurrent.hasQuery()) target += '?' + fCurrent.query(QUrl::FullyEncoded).toLatin1();
  QByteArray bytes;
  bytes.reserve(512 + fBody.size());
  // The authority keeps a port that is not the default one, so the Host header names it.
  bytes += fMethod + ' ' + target + " HTTP/1.1\r\nHost: " + fCurrent.authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
  for (const auto& [name, value] : fHeaders) bytes += name + ": " + value + "\r\n";
  // Bodies as sent, so that their length can be held against the one announced.
  bytes += "Accept-Encoding: identity\r\nConnection: close\r\n";
  // POST and PUT always announce their length, 0 for an empty body. GET announces none.
  if (fMethod != "GET") bytes += "Content-Length: " + QByteArray::number(fBody.size()) + "\r\n";
  bytes += "\r\n" + fBody;
  fSocket->write(bytes);
  // Only this assembled copy of the request, which holds the headers and the body, is zeroed here.
  bytes.fill('\0');
}

void QtHttpPort::BytesArrived() {
  // The loop stops as soon as the request has ended (fDone is null) or a redirection has dropped
  // the socket.
  while (fDone && fSocket && fSocket->bytesAvailable() > 0) {
    QByteArray bytes = fSocket->read(kReadBuffer);
    // After a 1xx head, the bytes that follow it go back into fHead, and the loop looks for the
    // next head. For example, "HTTP/1.1 100 Continue" plus a blank line and then "HTTP/1.1 200
    // OK…" is read as two heads.
    while (!fInBody) {
      fHead += bytes;
      bytes.clear();
      const qsizetype end = fHead.indexOf("\r\n\r\n");
      if (end < 0) {
        // The cap is checked only while the blank line is missing, after each read has been
        // appended.
        if (fHead.size() > kLongestHead) return Fail(THttpFailure::TooLarge, QStringLiteral("endless headers"));
        break;
      }
      const QByteArray head = fHead.left(end);
      bytes = fHead.mid(end + 4);
      fHead.clear();
      // An interim answer (1xx) is followed by the real one.
      if (!HeadArrived(head)) return;
    }
    // While the head is still incomplete, `bytes` is empty and fInBody is false, so nothing is
    // passed on.
    if (fInBody && !BodyArrived(bytes)) return;
  }
}

bool QtHttpPort::BodyArrived(const QByteArray& bytes) {
  if (fChunks) {
    const auto keep = [this](std::string_view piece) {
      fReceived.append(piece.data(), static_cast<qsizetype>(piece.size()));
    };
    const auto state = fChunks->Read(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), keep);
    if (state == TChunkedBody::TState::Malformed) {
      Fail(THttpFailure::Truncated, QStringLiteral("a chunk's size cannot be read"));
      return false;
    }
    // The closing chunk finishes the answer, but only within the cap; a larger body falls through
    // to the checks below.
    if (state == TChunkedBody::TState::Whole && static_cast<size_t>(fReceived.size()) <= fLargest) {
      Finish();
      return false;
    }
    // This fails before the chunk's bytes arrive. With fLargest 1000, 900 bytes kept and 200 left
    // in the current chunk, the total would be 1100, so the request fails.
    if (static_cast<size_t>(fReceived.size()) + fChunks->ChunkLeft() > fLargest) {
      Fail(THttpFailure::TooLarge, QStringLiteral("a chunk beyond %1 bytes").arg(fLargest));
      return false;
    }
  } else {
    fReceived += bytes;
    // Bytes past the announced length are cut off. With 10 announced and 12 received, 10 are kept
    // and the answer is finished.
    if (fAnnounced >= 0 && fReceived.size() >= fAnnounced) {
      fReceived.truncate(fAnnounced);
      Finish();
      return false;
    }
  }
  // Without a length, only this cap bounds the body until the connection closes.
  if (static_cast<size_t>(fReceived.size()) > fLargest) {
    Fail(THttpFailure::TooLarge, QStringLiteral("more than %1 bytes").arg(fLargest));
    return false;
  }
  return true;
}

bool QtHttpPort::HeadArrived(const QByteArray& head) {
  // Splitting on \n leaves a \r at the end of each line, and trimmed() removes it.
  const QList<QByteArray> lines = head.split('\n');
  const QByteArray statusLine = lines.front().trimmed();
  const QList<QByteArray> words = statusLine.split(' ');
  bool numeric = false;
  const int status = words.size() >= 2 ? words[1].toInt(&numeric) : 0;
  // "HTTP/1.1 200 OK" gives 200. "HTTP/2 200" fails, as does a status that is not three digits or
  // is below 100.
  if (!statusLine.startsWith("HTTP/1.") || !numeric || words[1].size() != 3 || status < 100) {
    Fail(THttpFailure::Unreachable, QStringLiteral("not an HTTP answer"));
    return false;
  }
  // A 1xx head returns true with fInBody still false, so BytesArrived reads the next head.
  if (status < 200) return true;
  QByteArray length;
  QByteArray location;
  QByteArray coding;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) continue;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
      // Repeated lengths count only when they agree.
      for (const QByteArray& part : value.split(',')) {
        const QByteArray one = part.trimmed();
        if (!length.isEmpty() && one != length) length = "x";
        if (length.isEmpty()) length = one.isEmpty() ? QByteArray("x") : one;
      }
    } else if (name == "transfer-encoding") {
      // Several Transfer-Encoding headers are joined, so "gzip, chunked" never equals "chunked"
      // and is refused.
      coding += (coding.isEmpty() ? "" : ",") + value.toLower();
    } else if (name == "location") {
      location = value;
    }
  }
  fStatus = status;
  const bool redirection = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
  // A redirection status without a Location header is taken as an answer in its own right and its
  // body is read.
  if (redirection && !location.isEmpty()) {
    Redirect(location);
    return false;
  }
  // 204 and 304 end at once with their status and an empty body, even if a length is announced.
  if (HasNoBody(status)) {
    Finish();
    return false;
  }
  // A chunked body has its own end and needs no length; any other coding is not read.
  if (!coding.isEmpty()) {
    if (coding != "chunked") {
      Fail(THttpFailure::Truncated, QStringLiteral("an answer in a coding that is not read: ") +
                                        QString::fromLatin1(coding.left(40)));
      return false;
    }
    fChunks.emplace();
    fInBody = true;
    return true;
  }
  // A length that cannot be read cannot be told whole from cut.
  if (!length.isEmpty() && !IsDigits(length)) {
    Fail(THttpFailure::Truncated, QStringLiteral("the answer's length cannot be read: ") +
                                      QString::fromLatin1(length.left(40)));
    return false;
  }
  fAnnounced = length.isEmpty() ? -1 : length.toLongLong();
  // An announced length beyond the cap fails before any byte of the body is read.
  if (fAnnounced > 0 && static_cast<quint64>(fAnnounced) > fLargest) {
    Fail(THttpFailure::TooLarge, QStringLiteral("announced %1 bytes").arg(fAnnounced));
    return false;
  }
  fInBody = true;
  // A length of 0 finishes with an empty body. fInBody is set first so that the state stays
  // consistent.
  if (fAnnounced == 0) {
    Finish();
    return false;
  }
  fReceived.reserve(fAnnounced > 0 ? fAnnounced : 0);
  return true;
}

void QtHttpPort::Redirect(const QByteArray& location) {
  // A relative Location is resolved against the current address.
  const QUrl target = fCurrent.resolved(QUrl(QString::fromLatin1(location), QUrl::StrictMode));
  // fReach, worked out in Send, decides together with both addresses whether the move is allowed.
  if (!target.isValid() ||
      !IsSafeRedirect(fCurrent.toString().toStdString(), target.toString().toStdString(), fReach)) {
    return Fail(THttpFailure::Redirect, QStringLiteral("refused redirection to ") + target.toDisplayString());
  }
  // The counter goes up before the check, so redirections one to five go ahead and the sixth
  // fails.
  if (++fRedirections > kMostRedirections) return Fail(THttpFailure::Redirect, QStringLiteral("too many redirections"));
  DropSocket();
  fCurrent = target;
  Connect();
}

void QtHttpPort::ConnectionEnded(QAbstractSocket::SocketError error) {
  // errorOccurred and disconnected can both arrive; once the first has ended the request, fDone is
  // null and the second returns here.
  if (!fDone || !fSocket) return;
  // What came before the close is read first.
  BytesArrived();
  // BytesArrived may itself have finished or failed the request.
  if (!fDone) return;
  if (fInBody && fChunks) {
    return Fail(THttpFailure::Truncated, QStringLiteral("the answer ended before its last chunk"));
  }
  if (fInBody) {
    // Without a length, a body ends at the close of the connection, and a cut one looks the same.
    if (fAnnounced < 0 && fReceived.isEmpty()) return Finish();
    if (fAnnounced < 0) return Fail(THttpFailure::Truncated, QStringLiteral("the answer does not announce its length"));
    return Fail(THttpFailure::Truncated,
                QStringLiteral("%1 bytes of the %2 announced").arg(fReceived.size()).arg(fAnnounced));
  }
  // Reached only before a head has been completed, so the socket's error decides the kind of
  // failure.
  switch (error) {
    case QAbstractSocket::SslHandshakeFailedError:
      return Fail(THttpFailure::Certificate,
                  fCertificateError.isEmpty() ? fSocket->errorString() : fCertificateError);
    case QAbstractSocket::SocketTimeoutError: return Fail(THttpFailure::Timeout, fSocket->errorString());
    case QAbstractSocket::RemoteHostClosedError:
      // A partial head in fHead means the server closed in the middle of its answer.
      if (!fHead.isEmpty()) return Fail(THttpFailure::Truncated, QStringLiteral("the answer ended within its headers"));
      return Fail(THttpFailure::Unreachable, QStringLiteral("the connection closed without an answer"));
    default: return Fail(THttpFailure::Unreachable, fSocket->errorString());
  }
}

// Success carries the status and the body. Failure carries status 0, an empty body and the reason.
void QtHttpPort::Finish() { Deliver({THttpFailure::None, fStatus, fReceived.toStdString(), {}}); }

void QtHttpPort::Fail(THttpFailure failure, const QString& error) { Deliver({failure, 0, {}, error.toStdString()}); }

// fSocket is cleared first, so any re-entrant call finds no socket. disconnect(this) keeps abort()
// from reaching ConnectionEnded.
void QtHttpPort::DropSocket() {
  if (!fSocket) return;
  QTcpSocket* socket = fSocket;
  fSocket = nullptr;
  socket->disconnect(this);
  socket->abort();
  // Not deleted here: this may run inside one of its signals.
  socket->deleteLater();
}

// The body and the header values are zero-filled before clearing; the head and the answer are only
// cleared.
void QtHttpPort::Wipe() {
  fBody.fill('\0');
  fBody.clear();
  for (auto& [name, value] : fHeaders) value.fill('\0');
  fHeaders.clear();
  fHead.clear();
  fReceived.clear();
}

// Moving fDone out makes the first ending the only one, so later calls return here. The deadline
// is stopped before anything else so that it cannot fire during the cleanup.
void QtHttpPort::Deliver(THttpResponse response) {
  if (!fDone) return;
  Done done = std::move(fDone);
  fDone = nullptr;
  fDeadline.stop();
  DropSocket();
  Wipe();
  // The callback runs from the event loop, even when the request was refused inside Send.
  QMetaObject::invokeMethod(
      this, [done = std::move(done), response = std::move(response)]() mutable { done(std::move(response)); },
      Qt::QueuedConnection);
}

}  // namespace vantorel
