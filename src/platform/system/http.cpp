#include "platform/system/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace qal {
namespace {

// What we ask for is a page or two of JSON. A longer answer comes from a server that has lost its way, or means harm,
// and held whole it would fill the memory.
constexpr qint64 answer_limit = 8 * 1024 * 1024;

HttpReply no_answer(const QString& reason)
{
    return {.status = 0, .body = {}, .failure = reason};
}

/// Why no connection came about, in the words that a user knows.
QString connection_failure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return "serwer odmówił połączenia";
    case QNetworkReply::HostNotFoundError:
        return "nie znaleziono serwera o tej nazwie";
    case QNetworkReply::TimeoutError:
        return "upłynął czas oczekiwania";
    case QNetworkReply::SslHandshakeFailedError:
        return "nie udało się nawiązać połączenia szyfrowanego";
    default:
        return "błąd połączenia sieciowego";
    }
}

QString too_long(const QUrl& address)
{
    return QString("Odpowiedź serwera %1 jest dłuższa niż %2 MB - odbiór przerwano")
        .arg(address.host())
        .arg(answer_limit / (1024 * 1024));
}

/// Gathers the body as it comes, and gives up on it at the announced length or once it grows past the limit.
class LimitedBody {
public:
    explicit LimitedBody(QNetworkReply& reply) : reply_(reply)
    {
        QObject::connect(&reply, &QNetworkReply::metaDataChanged, [this] {
            if (reply_.header(QNetworkRequest::ContentLengthHeader).toLongLong() > answer_limit)
                give_up();
        });
        QObject::connect(&reply, &QNetworkReply::readyRead, [this] { take(); });
    }

    /// Whether the answer was given up as too long.
    bool too_long() const { return too_long_; }
    /// The whole body, once the answer has finished.
    QByteArray& body()
    {
        take();
        return body_;
    }

private:
    void take()
    {
        if (too_long_)
            return;
        body_ += reply_.read(answer_limit + 1 - body_.size());
        if (body_.size() > answer_limit)
            give_up();
    }

    void give_up()
    {
        too_long_ = true;
        body_.clear();
        reply_.abort();
    }

    QNetworkReply& reply_;
    QByteArray body_;
    bool too_long_ = false;
};

} // namespace

HttpReply http_get(const QUrl& address, std::chrono::milliseconds time_limit,
                   const std::function<void(const Error&)>& log)
{
    // Qt would also serve "file:" and "data:" addresses.
    if (address.scheme() != "http" && address.scheme() != "https")
        return no_answer("Nieprawidłowy adres: " + address.toDisplayString());

    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(address)));
    LimitedBody limited(*reply);

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(time_limit, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (limited.too_long())
        return no_answer(too_long(address));
    if (!reply->isFinished())
        return no_answer("Serwer " + address.host() + " nie odpowiedział w wyznaczonym czasie");

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray& body = limited.body();
    if (limited.too_long())
        return no_answer(too_long(address));
    if (status >= 300)
        return {status, body, QString("Serwer %1 odpowiedział błędem %2").arg(address.host()).arg(status)};
    if (reply->error() != QNetworkReply::NoError) {
        const QString failure =
            "Brak połączenia z serwerem " + address.host() + ": " + connection_failure(reply->error());
        if (log)
            log(Error(ErrorKind::io, failure, address.toDisplayString(), reply->errorString()));
        return no_answer(failure);
    }
    // A connection closed in the middle of the body is at times reported as a finished answer, so the length that
    // the server announced decides. A compressed body arrives unpacked and has another length.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && !reply->hasRawHeader("Content-Encoding") && body.size() < announced.toLongLong())
        return no_answer("Serwer " + address.host() + " przerwał odpowiedź");
    return {status, std::move(body), {}};
}

} // namespace qal
