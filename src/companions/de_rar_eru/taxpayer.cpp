#include "companions/de_rar_eru/taxpayer.h"

#include "platform/system/http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace qal::de_rar_eru {
namespace {

/// One taxpayer's record is a page of JSON, even with a long list of bank accounts.
constexpr qint64 answer_limit = 8 * 1024 * 1024;

/// A line break from the service would shift the name lines of the answer, so it becomes a space; any other control
/// character, a NUL say, means nothing in a name or an address and is dropped, so that none reaches the answer file.
QString line_of(const QJsonValue& value)
{
    QString line = value.toString().simplified();
    line.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    return line;
}

Taxpayer taxpayer_from(const QJsonValue& subject)
{
    const QString working_address = line_of(subject["workingAddress"]);
    Taxpayer taxpayer{.name = line_of(subject["name"]),
                      .address = working_address.isEmpty() ? line_of(subject["residenceAddress"]) : working_address,
                      .nip = line_of(subject["nip"]),
                      .regon = line_of(subject["regon"]),
                      .krs = line_of(subject["krs"]),
                      .vat_status = line_of(subject["statusVat"]),
                      .has_virtual_accounts = subject["hasVirtualAccounts"].toBool()};
    for (const QJsonValue& account : subject["accountNumbers"].toArray())
        taxpayer.bank_accounts << line_of(account);
    return taxpayer;
}

} // namespace

Result<Taxpayer> find_taxpayer(const QString& service, const QString& nip, Date day,
                               std::chrono::milliseconds time_limit, const std::function<void(const Error&)>& log)
{
    static const QRegularExpression polish_number(R"(\A(?:PL)?([0-9]{10})\z)");
    const QString digits = polish_number.match(nip.toUpper()).captured(1);
    if (digits.isEmpty())
        return Refusal{"Nieprawidłowy NIP (wymagane 10 cyfr): " + nip.simplified()};

    const QString root = service.endsWith(u'/') ? service : service + u'/';
    const HttpReply reply =
        http_get(QUrl(root + "api/search/nip/" + digits + "?date=" + day.iso()), time_limit, answer_limit, log);
    const QJsonDocument body = QJsonDocument::fromJson(reply.body);
    if (!reply.ok()) {
        const QString explanation = line_of(body["message"]);
        return Refusal{reply.failure.simplified() + (explanation.isEmpty() ? QString() : ": " + explanation)};
    }

    const QJsonValue subject = body["result"]["subject"];
    if (subject.isNull())
        return Refusal{"NIP " + digits + " nie figuruje w wykazie podatników VAT"};
    Taxpayer taxpayer = taxpayer_from(subject);
    if (taxpayer.name.isEmpty())
        return Refusal{"Niezrozumiała odpowiedź wykazu podatników VAT"};
    return taxpayer;
}

} // namespace qal::de_rar_eru
