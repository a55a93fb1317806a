#include "companions/de_rar_eru/rates.h"

#include "platform/system/http.h"
#include "platform/values/code_page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace qal::de_rar_eru {
namespace {

/// The bank answers at most this many days in one query.
constexpr int days_per_query = 93;
/// The width of a name in the answer.
constexpr int name_width = 20;

/// The tables of 93 days, some forty currencies each, are a page or two of JSON.
constexpr qint64 answer_limit = 8 * 1024 * 1024;

/// A range without a table, such as a weekend, is answered with 404.
constexpr int no_table = 404;

/// A rate as the answer file holds it; nothing when the bank's is no number, which must not become a rate of 0.
std::optional<QString> rate_text(const QJsonValue& rate)
{
    if (!rate.isDouble())
        return std::nullopt;
    return QString::number(rate.toDouble(), 'f', 6);
}

Refusal malformed_rate(const QString& code, Date day)
{
    return {"Niezrozumiała odpowiedź banku: kurs waluty " + code + " z dnia " + day.text() + " nie jest liczbą"};
}

/// The day of a table, which the bank writes as yyyy-mm-dd and nothing else: read leniently, "2025-01-0299" would
/// become the 2nd of January.
Date table_day(const QString& text)
{
    static const QRegularExpression iso_form(R"(^\d{4}-\d{2}-\d{2}$)");
    return iso_form.match(text).hasMatch() ? Date::parse(text) : Date();
}

/// A currency's code as the bank writes it, three letters. A rate without one, or with a longer one cut to three, would
/// be lost or filed under another currency.
bool currency_code(const QString& code)
{
    return code.size() == 3 && std::ranges::all_of(code, [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

/// The tables of one kind in one range; nothing when the range has none.
Result<QStringList> tables_of(const QString& root, QChar kind, Date from, Date to, std::chrono::milliseconds limit,
                              const std::function<void(const Error&)>& log)
{
    const HttpReply reply =
        http_get(QUrl(root + "api/exchangerates/tables/" + kind + '/' + from.iso() + '/' + to.iso() + "/?format=json"),
                 limit, answer_limit, log);
    if (reply.status == no_table)
        return QStringList();
    if (!reply.ok())
        return Refusal{reply.failure.simplified()};

    const QJsonDocument body = QJsonDocument::fromJson(reply.body);
    if (!body.isArray())
        return Refusal{"Niezrozumiała odpowiedź banku"};
    QStringList lines;
    for (const QJsonValue& table : body.array()) {
        const QString written_day = table["effectiveDate"].toString();
        const Date day = table_day(written_day);
        const QString number = table["no"].toString().simplified();
        if (!table["rates"].isArray())
            return Refusal{"Niezrozumiała odpowiedź banku"};
        if (day.is_empty())
            return Refusal{"Niezrozumiała odpowiedź banku: data tabeli " + number + " \"" + written_day.left(20) +
                           "\" nie jest datą"};
        for (const QJsonValue& rate : table["rates"].toArray()) {
            // Tables before 2003 name the country, not the currency.
            QString name = rate["currency"].toString().simplified();
            if (name.isEmpty())
                name = rate["country"].toString().simplified();
            const QString code = rate["code"].toString().simplified().toUpper();
            if (!currency_code(code))
                return Refusal{"Niezrozumiała odpowiedź banku: kod waluty \"" + code.left(10) + "\" z dnia " +
                               day.text() + " nie ma trzech liter"};
            const auto first = rate_text(kind == u'A' ? rate["mid"] : rate["bid"]);
            const auto second = kind == u'A' ? std::optional(QStringLiteral("0")) : rate_text(rate["ask"]);
            if (!first || !second)
                return malformed_rate(code, day);
            const QStringList fields{QString(kind),         day.text(), number.left(15), code,
                                     name.left(name_width), *first,     *second};
            lines << fields.join(u'\t');
        }
    }
    return lines;
}

} // namespace

Result<QByteArray> fetch_rate_lines(const QString& service, Date from, Date to, std::chrono::milliseconds time_limit,
                                    const std::function<void(const Error&)>& log)
{
    const QString root = service.endsWith(u'/') ? service : service + u'/';
    QStringList lines;
    for (Date start = from; start <= to; start = start.plus_days(days_per_query)) {
        const Date end = std::min(to, start.plus_days(days_per_query - 1));
        for (const QChar kind : {u'A', u'C'}) {
            auto tables = tables_of(root, kind, start, end, time_limit, log);
            if (!tables)
                return tables.refusal();
            lines << *tables;
        }
    }
    return encode(lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n", CodePage::windows_1250);
}

} // namespace qal::de_rar_eru
