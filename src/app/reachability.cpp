/*
 * Two reachability probes that report through ProbeResult. echoTest opens a fresh TCP connection
 * count times and counts those accepted within the timeout. webTest sends one HTTP GET with
 * libcurl, throws the body away and judges the response code.
 */
#include "app/reachability.h"

#include <QTcpSocket>
#include <curl/curl.h>

namespace dz {

ProbeResult echoTest(const QString& address, int count, int bufferSize, int port, int timeoutMs)
{
    Q_UNUSED(bufferSize) // a TCP handshake carries no payload
    ProbeResult result;
    for (int i = 0; i < count; ++i) {
        QTcpSocket socket;
        socket.connectToHost(address, quint16(port));
        if (socket.waitForConnected(timeoutMs))
            ++result.answered;
        // abort drops the connection at once without a graceful close, and each attempt uses a new
        // socket.
        socket.abort();
    }
    // With count 4 and three accepted connections, answered is 3 and the test passes; two answers
    // fail it. A count of 2 or less can never pass.
    result.passed = result.answered > 2;
    return result;
}

namespace {
size_t discard(char*, size_t size, size_t n, void*)
{
    // Returning the full byte count tells libcurl the chunk was handled; a smaller number would
    // abort the transfer.
    return size * n;
}
} // namespace

ProbeResult webTest(const QString& url, int timeoutMs)
{
    // A function-local static, so curl_global_init runs only on the first call, and a failure
    // there is remembered for every later call.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    ProbeResult result;
    if (!initialised) {
        result.error = QStringLiteral("HTTP client could not start");
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = QStringLiteral("HTTP client could not start");
        return result;
    }
    const QByteArray u = url.toUtf8();
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, u.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    // Keeps libcurl from using signals for its timeout, which matters when this runs off the main
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    const CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK) {
        // The error buffer holds libcurl's detailed message when it was filled; otherwise the
        // generic text for the code is used.
        result.error = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
    } else {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
        // A completed transfer is judged by its code: 200 and 302 pass, 404 and 500 fail, 505
        // fails, and 506 passes.
        result.passed = result.code < 400 || result.code > 505;
    }
    curl_easy_cleanup(curl);
    return result;
}

} // namespace dz
