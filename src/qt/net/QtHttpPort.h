#pragma once
// The HTTP port on Qt Network, for the desktop program and the command line. Safety lives here as
// well as in the client: every address and every redirection is checked (HTTPS, plain HTTP to the
// loopback address only, never from HTTPS down to HTTP, credentials never to another origin),
// certificates are verified by Qt and never ignored, and the whole exchange has a deadline and a
// size cap.
//
// HTTP/1.1 is spoken here on a socket rather than through QNetworkAccessManager: its network
// thread keeps every chunk of a chunked answer as a piece of its own and goes on reading after an
// abort, and it takes a body cut at the close of the connection for a whole one. Here the bytes
// kept are the body's bytes, read only as they are wanted, and a body counts only at the length it
// announced or, chunked, once its closing chunk has come.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "exchange/ChunkedBody.h"
#include "exchange/HttpPort.h"
#include "exchange/PlatformAddress.h"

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
  // Connects to fCurrent and sends the request there (again, after a redirection).
  void Connect();
  void WriteRequest();
  void BytesArrived();
  // Takes bytes of the body; false when the exchange ended.
  bool BodyArrived(const QByteArray& bytes);
  // Reads the status line and the headers once they are whole; false when the exchange ended.
  bool HeadArrived(const QByteArray& head);
  void Redirect(const QByteArray& location);
  void ConnectionEnded(QAbstractSocket::SocketError error);
  void Finish();
  // Ends the request with `response`: the connection is closed at once and `done` called from
  // the event loop.
  void Deliver(THttpResponse response);
  void Fail(THttpFailure failure, const QString& error);
  void DropSocket();
  void Wipe();

  QPointer<QTcpSocket> fSocket;
  QTimer fDeadline;
  Done fDone;
  QByteArray fMethod;
  QList<QPair<QByteArray, QByteArray>> fHeaders;  // ours, wiped once the request has ended
  QByteArray fBody;                               // likewise
  QUrl fCurrent;  // where the request is now, after redirections
  TRedirectReach fReach = TRedirectReach::Nowhere;
  int fRedirections = 0;
  size_t fLargest = 0;
  // The answer so far.
  QByteArray fHead;
  bool fInBody = false;
  int fStatus = 0;
  qint64 fAnnounced = -1;  // the answer's Content-Length; -1 without one
  std::optional<TChunkedBody> fChunks;  // for a chunked answer
  QByteArray fReceived;
  QString fCertificateError;  // why the server's certificate was not trusted
};

}  // namespace vantorel
