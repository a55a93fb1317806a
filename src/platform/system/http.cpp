#include "platform/system/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace qal {
namespace {

HttpReply no_answer(const QString& reason)
{
    return {.status = 0, .body = {}, .failure = reason};
}

} // namespace

HttpReply http_get(const QUrl& address, std::chrono::milliseconds time_limit)
{
    // Qt would also serve "file:" and "data:" addresses.
    if (address.scheme() != "http" && address.scheme() != "https")
        return no_answer("Nieprawidłowy adres: " + address.toDisplayString());

    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(address)));

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(time_limit, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!reply->isFinished())
        return no_answer("Serwer " + address.host() + " nie odpowiedział w wyznaczonym czasie");

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return {status, reply->readAll(), QString("Serwer %1 odpowiedział błędem %2").arg(address.host()).arg(status)};
    if (reply->error() != QNetworkReply::NoError)
        return no_answer("Brak połączenia z serwerem " + address.host() + " (" + reply->errorString() + ")");
    // A connection closed in the middle of the body is at times reported as a finished answer, so the length that
    // the server announced decides. A compressed body arrives unpacked and has another length.
    QByteArray body = reply->readAll();
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && !reply->hasRawHeader("Content-Encoding") && body.size() < announced.toLongLong())
        return no_answer("Serwer " + address.host() + " przerwał odpowiedź");
    return {status, std::move(body), {}};
}

} // namespace qal
