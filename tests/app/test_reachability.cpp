/*
 * Checks the reachability probes against local servers. echoTest is run against a listening
 * QTcpServer and then against a closed port. webTest is run against a StatusServer that answers
 * each request with the status code named in its path, and against a port nobody listens on.
 * StatusServer binds a kernel-chosen loopback port, serves one request per connection on its own
 * thread and is stopped by its destructor, so each web row gets a fresh server.
 */
#include "app/reachability.h"

#include <QTcpServer>
#include <QtTest>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace dz;

namespace {
// A tiny HTTP server on a thread of its own: GET /<code> answers with that status code.
class StatusServer {
public:
    StatusServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // A value-initialised address leaves the port at zero, so bind takes a free port chosen by
        // the kernel, and getsockname below reads that port back.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        ::listen(m_fd, 8);
        // The thread starts last, once m_port and the listening socket are ready.
        m_thread = std::thread([this] { serve(); });
    }
    ~StatusServer()
    {
        // The flag is set first, then shutting down and closing the socket makes the blocked
        // accept fail, so serve returns and join does not hang.
        m_stop = true;
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_thread.join();
    }
    int port() const { return m_port; }

private:
    void serve()
    {
        while (!m_stop) {
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                return;
            char buf[2048];
            const ssize_t n = ::read(c, buf, sizeof buf - 1);
            // Terminates the text after the bytes read; a failed or empty read leaves an empty
            // string.
            buf[n > 0 ? n : 0] = 0;
            int code = 200;
            // Without a number after the slash the code stays 200. "GET /404 HTTP/1.1" gives 404,
            // answered as "HTTP/1.1 404 X" with a two-byte body, so only the number matters.
            std::sscanf(buf, "GET /%d", &code);
            const QByteArray reply = QByteArray("HTTP/1.1 ") + QByteArray::number(code) +
                                     " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            (void)::write(c, reply.constData(), reply.size());
            ::close(c);
        }
    }
    int m_fd = -1;
    int m_port = 0;
    // Written by the destructor and read by the server thread.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
} // namespace

class TestReachability : public QObject {
    Q_OBJECT
private slots:
    void echo();
    void web_data();
    void web();
    void webClientError();
};

void TestReachability::echo()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The server never accepts, but the kernel completes connections into its backlog, so each of
    // the four attempts counts as answered.
    const ProbeResult ok = echoTest("127.0.0.1", 4, 32, server.serverPort(), 500);
    QCOMPARE(ok.answered, 4);
    QVERIFY(ok.passed);
    // Two answers are not enough: more than two are needed.
    const ProbeResult two = echoTest("127.0.0.1", 2, 32, server.serverPort(), 500);
    QCOMPARE(two.answered, 2);
    QVERIFY(!two.passed);
    // Nobody listening: refused attempts are not answers.
    const quint16 port = server.serverPort();
    // Closing frees the port, so the same number now refuses connections.
    server.close();
    const ProbeResult none = echoTest("127.0.0.1", 3, 32, port, 150);
    QCOMPARE(none.answered, 0);
    QVERIFY(!none.passed);
}

void TestReachability::web_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("passed");
    // The rows pin the boundaries: 200 to 399 pass, 400 to 505 fail, and 506 passes again.
    QTest::newRow("200") << 200 << true;
    QTest::newRow("302") << 302 << true;
    QTest::newRow("399") << 399 << true;
    QTest::newRow("400") << 400 << false;
    QTest::newRow("404") << 404 << false;
    QTest::newRow("505") << 505 << false;
    QTest::newRow("506") << 506 << true;
}

void TestReachability::web()
{
    QFETCH(int, code);
    QFETCH(bool, passed);
    StatusServer server;
    const ProbeResult r = webTest(QStringLiteral("http://127.0.0.1:%1/%2").arg(server.port()).arg(code));
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    QCOMPARE(int(r.code), code);
    QCOMPARE(r.passed, passed);
}

void TestReachability::webClientError()
{
    quint16 port;
    {
        // Listening and then dropping the server leaves a port that is free, so the request is
        // refused and reported as an error.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    const ProbeResult r = webTest(QStringLiteral("http://127.0.0.1:%1/CheckNET.php").arg(port), 1000);
    QVERIFY(!r.passed);
    QVERIFY(!r.error.isEmpty());
}

QTEST_GUILESS_MAIN(TestReachability)
#include "test_reachability.moc"
