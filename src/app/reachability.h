#pragma once

#include <QString>

namespace dz {

struct ProbeResult {
    bool passed = false;
    int answered = 0;  // echo: attempts that got an answer
    long code = 0;     // web: HTTP response code
    QString error;     // web: the client's own error, when the request failed
};

// Echo test: `count` attempts to reach the host; an attempt is answered when the host accepts a TCP
// connection on `port` within the timeout (a refusal may come from a firewall on the way, so it does
// not count). Passes with more than 2 answers.
ProbeResult echoTest(const QString& address, int count, int bufferSize, int port = 80, int timeoutMs = 1500);

// Web test: one HTTP GET; passes when the response code is below 400 or above 505.
ProbeResult webTest(const QString& url, int timeoutMs = 5000);

} // namespace dz
