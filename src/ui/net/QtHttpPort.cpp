#include "ui/net/QtHttpPort.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>

#include "exchange/PlatformAddress.h"
#include "exchange/Secret.h"

namespace vantorel {
namespace {

// Enough for a platform behind a load balancer; a loop ends here.
constexpr int kMostRedirections = 5;
// What Qt may hold of an answer before it is read: its network thread then waits for us, and the
// size limit is checked on what we keep, not on what piles up on the way.
constexpr qint64 kReadBuffer = 64 * 1024;

QByteArray Verb(THttpMethod method) {
  switch (method) {
    case THttpMethod::Get: return "GET";
    case THttpMethod::Post: return "POST";
    case THttpMethod::Put: return "PUT";
  }
  return "GET";
}

// The failures of a connection, as opposed to an answer with an HTTP status.
THttpFailure ConnectionFailure(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::SslHandshakeFailedError: return THttpFailure::Certificate;
    case QNetworkReply::TimeoutError: return THttpFailure::Timeout;
    case QNetworkReply::OperationCanceledError: return THttpFailure::Cancelled;
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError: return THttpFailure::Redirect;
    // The connection closed in the middle of the body: a chunked answer without its closing
    // chunk, or fewer bytes than announced.
    case QNetworkReply::RemoteHostClosedError: return THttpFailure::Truncated;
    default: return THttpFailure::Unreachable;
  }
}

// The Content-Length header as a number: decimal digits only, one value (Qt joins repeated headers
// with commas). -1 when there is none, -2 when it cannot be read: Qt would then read the body to
// the end of the connection, and a cut answer would look whole.
qint64 AnnouncedLength(const QNetworkReply& reply) {
  if (!reply.hasRawHeader("Content-Length")) return -1;
  const QByteArray text = reply.rawHeader("Content-Length").trimmed();
  if (text.isEmpty() || text.size() > 18) return -2;
  for (const char c : text) {
    if (c < '0' || c > '9') return -2;
  }
  return text.toLongLong();
}

}  // namespace

QtHttpPort::QtHttpPort(QObject* parent) : QObject(parent) {
  fDeadline.setSingleShot(true);
  connect(&fDeadline, &QTimer::timeout, this, [this] { Fail(THttpFailure::Timeout, QStringLiteral("deadline")); });
  // No disk cache and no stored credentials: every request goes to the platform as it is.
  fManager.setCache(nullptr);
}

QtHttpPort::~QtHttpPort() {
  fDone = nullptr;
  Release();
}

void QtHttpPort::Send(THttpRequest request, Done done) {
  if (fDone) Cancel();
  fDone = std::move(done);
  fLargest = request.largestAnswer;
  fReceived.clear();
  fAnnounced = -1;
  fCertificateError.clear();
  fBody = QByteArray(request.body.data(), static_cast<qsizetype>(request.body.size()));
  WipeText(request.body);
  fCurrent = QUrl(QString::fromStdString(request.url), QUrl::StrictMode);
  fReach = RedirectReach(request);
  bool safeHeaders = true;
  for (const auto& [name, value] : request.headers) safeHeaders = safeHeaders && IsSafeHeader(name, value);
  if (!fCurrent.isValid() || !IsSafePlatformAddress(request.url) || !safeHeaders) {
    for (auto& [name, value] : request.headers) WipeText(value);
    return Deliver({THttpFailure::Insecure, 0, {},
                    safeHeaders ? "only HTTPS is allowed, plain HTTP only to the loopback address"
                                : "a header holds a control character"});
  }

  QNetworkRequest outgoing(fCurrent);
  for (auto& [name, value] : request.headers) {
    outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    WipeText(value);
  }
  outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  outgoing.setMaximumRedirectsAllowed(kMostRedirections);
  outgoing.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  outgoing.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // Bodies as sent, so that their length can be held against the one announced.
  outgoing.setRawHeader("Accept-Encoding", "identity");
  // A proxy of the environment has no business with a platform on this very machine.
  fManager.setProxy(IsLoopbackHost(fCurrent.host().toLower().toStdString()) ? QNetworkProxy(QNetworkProxy::NoProxy)
                                                                            : QNetworkProxy());

  fReply = fManager.sendCustomRequest(outgoing, Verb(request.method), fBody);
  fReply->setReadBufferSize(kReadBuffer);
  connect(fReply, &QNetworkReply::redirected, this, &QtHttpPort::Redirected);
  connect(fReply, &QNetworkReply::metaDataChanged, this, &QtHttpPort::HeadersArrived);
  connect(fReply, &QIODevice::readyRead, this, &QtHttpPort::BytesArrived);
  connect(fReply, &QNetworkReply::finished, this, &QtHttpPort::Finished);
  connect(fReply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
    // Never ignored: the handshake fails after this, and the person is told why.
    QStringList texts;
    for (const QSslError& error : errors) texts << error.errorString();
    fCertificateError = texts.join(QStringLiteral("; "));
  });
  fDeadline.start(request.timeout);
}

void QtHttpPort::Cancel() {
  if (fDone) Fail(THttpFailure::Cancelled, QStringLiteral("cancelled"));
}

void QtHttpPort::Redirected(const QUrl& target) {
  const QUrl resolved = fCurrent.resolved(target);
  if (!IsSafeRedirect(fCurrent.toString().toStdString(), resolved.toString().toStdString(), fReach)) {
    return Fail(THttpFailure::Redirect, QStringLiteral("refused redirection to ") + resolved.toDisplayString());
  }
  fCurrent = resolved;
  emit fReply->redirectAllowed();
}

void QtHttpPort::HeadersArrived() {
  if (!fReply) return;
  // Redirections announce lengths of their own; only the final answer's is held to.
  if (fReply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) return;
  // Qt keeps every chunk of a chunked body as a piece of its own (an answer in 1-byte chunks costs
  // dozens of times its length before a byte of it is ours), and it cannot tell a chunked body cut
  // before its closing chunk from a whole one. Such an answer is refused before its chunks are read.
  if (fReply->hasRawHeader("Transfer-Encoding")) {
    return Fail(THttpFailure::Truncated, QStringLiteral("a chunked answer, whose end cannot be told"));
  }
  fAnnounced = AnnouncedLength(*fReply);
  if (fAnnounced == -2) {
    return Fail(THttpFailure::Truncated, QStringLiteral("the answer's length cannot be read: ") +
                                             QString::fromLatin1(fReply->rawHeader("Content-Length").left(40)));
  }
  if (fAnnounced > 0 && static_cast<quint64>(fAnnounced) > fLargest) {
    Fail(THttpFailure::TooLarge, QStringLiteral("announced %1 bytes").arg(fAnnounced));
  }
}

void QtHttpPort::BytesArrived() {
  if (!fReply) return;
  fReceived += fReply->readAll();
  if (static_cast<size_t>(fReceived.size()) > fLargest) {
    Fail(THttpFailure::TooLarge, QStringLiteral("more than %1 bytes").arg(fLargest));
  }
}

void QtHttpPort::Finished() {
  if (!fReply) return;
  fReceived += fReply->readAll();
  if (static_cast<size_t>(fReceived.size()) > fLargest) {
    return Fail(THttpFailure::TooLarge, QStringLiteral("more than %1 bytes").arg(fLargest));
  }
  const QVariant status = fReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QNetworkReply::NetworkError error = fReply->error();
  // An HTTP error status is an answer to read; Qt numbers the errors of the connection itself, and
  // of a proxy, below 200.
  const bool answered = error == QNetworkReply::NoError || error > QNetworkReply::UnknownProxyError;
  if (status.isValid() && status.toInt() > 0 && answered) {
    // Over HTTP/1.1 Qt ends a body without a length at the close of the connection, without telling
    // whether it was cut. So such a body counts only at the length announced. (HTTP/2 ends every
    // answer with a frame of its own; a stream cut short is an error there.)
    const bool http2 = fReply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    if (fAnnounced < 0 && !fReceived.isEmpty() && !http2) {
      return Fail(THttpFailure::Truncated, QStringLiteral("the answer does not announce its length"));
    }
    if (fAnnounced >= 0 && fReceived.size() != fAnnounced) {
      return Fail(THttpFailure::Truncated,
                  QStringLiteral("%1 bytes of the %2 announced").arg(fReceived.size()).arg(fAnnounced));
    }
    return Deliver({THttpFailure::None, status.toInt(), fReceived.toStdString(), {}});
  }
  const THttpFailure failure = ConnectionFailure(error);
  const QString text =
      failure == THttpFailure::Certificate && !fCertificateError.isEmpty() ? fCertificateError : fReply->errorString();
  Fail(failure, text);
}

void QtHttpPort::Fail(THttpFailure failure, const QString& error) { Deliver({failure, 0, {}, error.toStdString()}); }

void QtHttpPort::Release() {
  fDeadline.stop();
  if (fReply) {
    fReply->disconnect(this);
    fReply->abort();
    delete fReply;
  }
  fBody.fill('\0');
  fReceived.clear();
}

void QtHttpPort::Deliver(THttpResponse response) {
  if (!fDone) return;
  Done done = std::move(fDone);
  fDone = nullptr;
  fDeadline.stop();
  QPointer<QNetworkReply> reply = fReply;
  fReply = nullptr;
  if (reply) {
    reply->disconnect(this);
    reply->abort();
  }
  QByteArray body = std::move(fBody);
  fBody = QByteArray();
  fReceived.clear();
  // The reply is deleted outside its own signals, and the callback runs from the event loop even
  // when the request was refused inside Send.
  QMetaObject::invokeMethod(
      this,
      [reply, body = std::move(body), done = std::move(done), response = std::move(response)]() mutable {
        delete reply.data();
        // Nobody shares the body any more, so this wipes the bytes themselves.
        body.fill('\0');
        done(std::move(response));
      },
      Qt::QueuedConnection);
}

}  // namespace vantorel
