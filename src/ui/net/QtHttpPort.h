#pragma once
// The HTTP port on Qt Network, for the desktop program and the command line. Safety lives here as
// well as in the client: every address and every redirection is checked (HTTPS, plain HTTP to the
// loopback address only, never from HTTPS down to HTTP), certificates are verified by Qt and never
// ignored, and the whole exchange has a deadline and a size cap.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "exchange/HttpPort.h"
#include "exchange/PlatformAddress.h"

class QNetworkReply;

namespace vantorel {

class QtHttpPort final : public QObject, public THttpPort {
  Q_OBJECT
 public:
  explicit QtHttpPort(QObject* parent = nullptr);
  // A request still under way is abandoned without calling its `done`.
  ~QtHttpPort() override;

  void Send(THttpRequest request, Done done) override;
  void Cancel() override;

  // Whether a request is under way.
  bool Busy() const { return static_cast<bool>(fDone); }

 private:
  void Redirected(const QUrl& target);
  void BytesArrived();
  void HeadersArrived();
  void Finished();
  // Ends the request with `response`: the reply is stopped at once, deleted and `done` called
  // from the event loop.
  void Deliver(THttpResponse response);
  void Fail(THttpFailure failure, const QString& error);
  // Stops the request under way without answering (the port goes).
  void Release();

  QNetworkAccessManager fManager;
  QPointer<QNetworkReply> fReply;
  QTimer fDeadline;
  Done fDone;
  QByteArray fBody;      // ours, wiped once the reply is gone
  QByteArray fReceived;  // the answer so far
  size_t fLargest = 0;
  TRedirectReach fReach = TRedirectReach::Nowhere;
  qint64 fAnnounced = -1;  // the answer's Content-Length; -1 without one
  QUrl fCurrent;              // where the request is now, after redirections
  QString fCertificateError;  // why the server's certificate was not trusted
};

}  // namespace vantorel
