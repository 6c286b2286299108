// A server whose certificate no authority vouches for is refused: the HTTP port never ignores
// certificate errors, so nothing is sent to it and the person learns why.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <optional>

#include "exchange/PlatformClient.h"
#include "support/LoopbackPlatform.h"
#include "qt/net/QtHttpPort.h"

namespace vantorel {
namespace {

// Reads a PEM file from the test data. It uses EXPECT rather than ASSERT, because ASSERT needs a
// void function; a missing file therefore gives an empty array and a recorded failure.
QByteArray ReadTestFile(const char* name) {
  QFile file(QStringLiteral(VANTOREL_TEST_DATA_DIR "/net/tls/") + QString::fromLatin1(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

TEST(CertificateTest, AnUntrustedCertificateEndsTheExchangeBeforeAnythingIsSent) {
  ScopedCoreApplication app;
  // Without a TLS backend there is no handshake to refuse.
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  QSslServer server;
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(QSslCertificate(ReadTestFile("untrusted-cert.pem")));
  tls.setPrivateKey(QSslKey(ReadTestFile("untrusted-key.pem"), QSsl::Rsa));
  server.setSslConfiguration(tls);
  // Port 0 lets the system pick a free port, which is read back below to build the address.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QByteArray received;
  // Collects whatever bytes each accepted connection delivers; the test requires this to stay
  // empty.
  QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
    while (QTcpSocket* socket = server.nextPendingConnection())
      QObject::connect(socket, &QIODevice::readyRead, [&received, socket] { received += socket->readAll(); });
  });

  QtHttpPort http;
  TPlatformClient client(http, "https://127.0.0.1:" + std::to_string(server.serverPort()) + "/v1/");
  std::optional<TPlatformOutcome> outcome;
  client.FetchDocument("nadia", TSecret("secret"), 12,
                       [&](const TPlatformOutcome& answer, std::string) { outcome = answer; });
  QEventLoop loop;
  QTimer poll;
  // Polls every 5 ms for the answer, with a 20-second cap, so a hung exchange fails at the
  // assertion instead of hanging the run.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (outcome) loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->failure, TPlatformFailure::Certificate) << PlatformReason(*outcome);
  EXPECT_EQ(PlatformMessage(*outcome), "تعذّر التحقق من شهادة أمان الموقع، فلم يُرسل إليه شيء.");
  EXPECT_TRUE(received.isEmpty()) << "nothing reached the server";
}

}  // namespace
}  // namespace vantorel
