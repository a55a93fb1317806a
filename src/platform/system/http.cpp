#include "platform/system/http.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace qal {
namespace {

void start_library()
{
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpReply no_answer(const QString& reason)
{
    return {.status = 0, .body = {}, .failure = reason};
}

/// Why no connection came about, in the words that a user knows.
QString connection_failure(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return "serwer odmówił połączenia";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "nie znaleziono serwera o tej nazwie";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return "nie udało się nawiązać połączenia szyfrowanego";
    default:
        return "błąd połączenia sieciowego";
    }
}

QString too_long(const QUrl& address, qint64 limit)
{
    return QString("Odpowiedź serwera %1 jest dłuższa niż %2 MB - odbiór przerwano")
        .arg(address.host())
        .arg(limit / (1024 * 1024));
}

/// The body as it comes, given up as soon as it grows past the limit. The transfer runs on our own thread and hands
/// over each piece as it is read from the connection, so nothing else holds more of it than one piece.
struct LimitedBody {
    qint64 limit;
    QByteArray bytes;
    bool too_long = false;
};

size_t to_body(char* data, size_t size, size_t count, void* target)
{
    LimitedBody& body = *static_cast<LimitedBody*>(target);
    const auto length = qsizetype(size * count);
    if (body.bytes.size() + length > body.limit) {
        body.too_long = true;
        body.bytes.clear();
        return 0; // ends the transfer
    }
    body.bytes.append(data, length);
    return size * count;
}

/// Keeps the windows painted while the user waits; the user's own input waits with them.
int keep_painting(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return 0;
}

struct Easy {
    CURL* curl = curl_easy_init();
    Easy() = default;
    Easy(const Easy&) = delete;
    ~Easy() { curl_easy_cleanup(curl); }
};

} // namespace

HttpReply http_get(const QUrl& address, std::chrono::milliseconds time_limit, qint64 size_limit,
                   const std::function<void(const Error&)>& log)
{
    // The library would also serve "file:" and a dozen others.
    if (address.scheme() != "http" && address.scheme() != "https")
        return no_answer("Nieprawidłowy adres: " + address.toDisplayString());

    start_library();
    const Easy easy;
    if (!easy.curl)
        return no_answer("Brak połączenia z serwerem " + address.host() + ": " + connection_failure(CURLE_FAILED_INIT));
    CURL* curl = easy.curl;
    LimitedBody body{.limit = size_limit};
    char detail[CURL_ERROR_SIZE] = {};
    const QByteArray url = address.toEncoded();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirection may lead on, but never from an encrypted address to a plain one.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, address.scheme() == "https" ? "https" : "http,https");
    // Only the installation's settings say where we connect, not the variables of whoever started us.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(time_limit.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(size_limit));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, to_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keep_painting);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    const CURLcode code = curl_easy_perform(curl);

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (body.too_long || code == CURLE_FILESIZE_EXCEEDED)
        return no_answer(too_long(address, size_limit));
    if (code == CURLE_OPERATION_TIMEDOUT)
        return no_answer("Serwer " + address.host() + " nie odpowiedział w wyznaczonym czasie");
    // A connection closed in the middle of the body, short of the length that the server announced.
    if (code == CURLE_PARTIAL_FILE)
        return no_answer("Serwer " + address.host() + " przerwał odpowiedź");
    if (code == CURLE_OK && status >= 300)
        return {int(status), std::move(body.bytes),
                QString("Serwer %1 odpowiedział błędem %2").arg(address.host()).arg(status)};
    if (code != CURLE_OK || status == 0) {
        const QString failure = "Brak połączenia z serwerem " + address.host() + ": " + connection_failure(code);
        if (log)
            log(Error(ErrorKind::io, failure, address.toDisplayString(),
                      *detail ? QString::fromUtf8(detail) : QString::fromUtf8(curl_easy_strerror(code))));
        return no_answer(failure);
    }
    return {int(status), std::move(body.bytes), {}};
}

} // namespace qal
