/*
 * The constructor binds a listening socket on a loopback port that the system picks and starts the
 * relay thread. Clients connect to port(), and loop() opens a matching connection to the real
 * server for each client it accepts. Client bytes are buffered per link, and fromClient() forwards
 * them only as whole packets, matching an armed command once under the mutex. Server bytes go
 * straight back to the client unless the link is waiting for that command's answer. The destructor
 * wakes the thread through the pipe, joins it and only then closes every link.
 */
#pragma once

// A TCP relay between the client and the test server that cuts the link at a chosen command: before the
// server gets it (the request is lost) or right after the server has answered it (the answer is lost,
// the statement has run). Runs on a thread of its own, since the client blocks while it waits.

#include <QByteArray>
#include <QList>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace dz::test {

class LinkCutter {
public:
    // BeforeServer drops the link without forwarding the matched packet. AfterAnswer forwards it
    // and drops the link on the first bytes the server sends back.
    enum class Cut { BeforeServer, AfterAnswer };

    explicit LinkCutter(int serverPort) : m_serverPort(serverPort)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at 0 so bind picks a free one, which getsockname then reads back.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // On any failure the constructor returns with port() at 0 and no thread, and the
        // destructor then skips the join.
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(m_listen, 16) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0 ||
            ::pipe(m_wake) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { loop(); });
    }
    ~LinkCutter()
    {
        m_stop = true;
        // One byte on the wake pipe makes poll() return at once instead of waiting out its
        // one-second timeout.
        if (m_thread.joinable()) {
            (void)!::write(m_wake[1], "x", 1);
            m_thread.join();
        }
        // The links are closed only after the join, when the relay thread can no longer be using
        // them.
        for (Link& l : m_links)
            drop(l);
        for (int fd : {m_listen, m_wake[0], m_wake[1]})
            if (fd >= 0)
                ::close(fd);
    }
    LinkCutter(const LinkCutter&) = delete;
    LinkCutter& operator=(const LinkCutter&) = delete;

    int port() const { return m_port; }

    // The next command whose packet starts with `command` (the command byte, then its text) cuts the link.
    void arm(const QByteArray& command, Cut when)
    {
        // The mutex makes the three fields change together as fromClient sees them. Arming is
        // one-shot: it is cleared when a packet matches.
        std::lock_guard lock(m_mutex);
        m_command = command;
        m_when = when;
        m_armed = true;
    }
    // m_cuts is atomic, so the test thread can read it while the relay is running.
    int cuts() const { return m_cuts; }

private:
    struct Link {
        int client = -1;
        int server = -1;
        QByteArray pending; // client bytes not yet forwarded
        // Set once the armed command has been forwarded; the next data from the server then cuts
        // the link.
        bool awaitingAnswer = false;
    };

    // Loops because send may write fewer bytes than asked. MSG_NOSIGNAL turns a send to a closed
    // peer into an error instead of SIGPIPE.
    static bool sendAll(int fd, const char* data, qsizetype n)
    {
        while (n > 0) {
            const ssize_t w = ::send(fd, data, size_t(n), MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            data += w;
            n -= w;
        }
        return true;
    }
    // Setting both descriptors to -1 marks the link as dead, and loop() removes such links at the
    // end of its round.
    static void drop(Link& l)
    {
        for (int* fd : {&l.client, &l.server})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
    }
    void cut(Link& l)
    {
        drop(l);
        ++m_cuts;
    }

    // Forwards whole packets; a command packet (sequence number 0) may trigger the cut.
    void fromClient(Link& l)
    {
        while (l.client >= 0 && l.pending.size() >= 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(l.pending.constData());
            // The header is a 3-byte little-endian payload length followed by a sequence byte,
            // e.g. 05 00 00 00 gives a 9-byte packet.
            const qsizetype size = 4 + (b[0] | (b[1] << 8) | (b[2] << 16));
            // An incomplete packet stays in pending until a later recv completes it.
            if (l.pending.size() < size)
                return;
            const QByteArray packet = l.pending.left(size);
            l.pending.remove(0, size);
            const QByteArray payload = packet.mid(4);
            bool armedHere = false;
            Cut when = Cut::AfterAnswer;
            {
                std::lock_guard lock(m_mutex);
                // Sequence 0 marks a packet that starts a command. Matching clears m_armed, so a
                // later packet with the same text passes through.
                if (b[3] == 0 && m_armed && payload.startsWith(m_command)) {
                    m_armed = false;
                    armedHere = true;
                    when = m_when;
                }
            }
            // The packet and the link are dropped together, so nothing left in pending is ever
            // sent.
            if (armedHere && when == Cut::BeforeServer) {
                cut(l);
                return;
            }
            if (!sendAll(l.server, packet.constData(), packet.size())) {
                drop(l);
                return;
            }
            if (armedHere)
                l.awaitingAnswer = true;
        }
    }

    void loop()
    {
        char buf[65536];
        while (!m_stop) {
            // Slot 0 is the listener and slot 1 the wake pipe, then each link's client and server
            // sockets follow in pairs, so link i sits at 2+2i and 3+2i.
            std::vector<pollfd> fds{{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            for (const Link& l : m_links) {
                fds.push_back({l.client, POLLIN, 0});
                fds.push_back({l.server, POLLIN, 0});
            }
            // The one-second timeout lets the loop see m_stop even when no wake byte arrives.
            if (::poll(fds.data(), fds.size(), 1000) <= 0)
                continue;
            const qsizetype polled = m_links.size(); // links accepted below wait for the next round
            for (qsizetype i = 0; i < polled; ++i) {
                Link& l = m_links[i];
                const pollfd& c = fds[2 + 2 * i];
                const pollfd& s = fds[3 + 2 * i];
                // Any revents bit, an error or hangup included, leads to recv, which then returns
                // 0 or less and drops the link.
                if (l.client >= 0 && c.revents) {
                    const ssize_t n = ::recv(l.client, buf, sizeof buf, 0);
                    if (n <= 0) {
                        drop(l);
                    } else {
                        l.pending.append(buf, n);
                        fromClient(l);
                    }
                }
                // The client branch above may just have dropped the link, so the server socket is
                // checked again.
                if (l.server >= 0 && s.revents) {
                    const ssize_t n = ::recv(l.server, buf, sizeof buf, 0);
                    if (n <= 0)
                        drop(l);
                    else if (l.awaitingAnswer)
                        cut(l); // the server has answered: the answer goes nowhere
                    else if (!sendAll(l.client, buf, n))
                        drop(l);
                }
            }
            if (fds[0].revents & POLLIN) {
                Link l;
                l.client = ::accept(m_listen, nullptr, nullptr);
                l.server = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                a.sin_port = htons(quint16(m_serverPort));
                // A failed accept or connect closes whatever was opened, so only a pair with both
                // ends connected joins m_links.
                if (l.client < 0 || ::connect(l.server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
                    drop(l);
                else
                    m_links.append(l);
            }
            // Removes the links dropped this round; fds is rebuilt at the top of the loop, so no
            // closed descriptor is polled.
            m_links.removeIf([](const Link& l) { return l.client < 0; });
        }
    }

    int m_serverPort = 0;
    int m_port = 0;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_cuts = 0;
    mutable std::mutex m_mutex;
    QByteArray m_command;
    Cut m_when = Cut::AfterAnswer;
    bool m_armed = false;
    QList<Link> m_links; // touched by the relay thread only
};

} // namespace dz::test
