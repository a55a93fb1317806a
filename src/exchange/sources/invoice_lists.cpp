/*
 * Reads two lists of exported invoices row by row and gives, for each list, the rules by which its
 * invoices are posted. Both readers have the three amounts of a row read first, pass over a row
 * whose net is 0, and put the whole net and VAT into the 23 fields whatever the rate. Purchases
 * leave the account to be found by tax number, while sales bring one built from the prefix and the
 * customer's id. The sales reader does not test that prefix: `sales_list_prefix_refused` is the
 * check for it. One refused row gives up the whole file.
 */
#include "exchange/sources/invoice_lists.h"

#include "platform/files/csv.h"
#include "platform/values/code_page.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <utility>

namespace qal {
namespace {

/// The purchase list's columns, from 0.
enum PurchaseColumn { nr_fak = 1, data1 = 2, nazwa = 4, adres = 5, kod_p = 6, miasto = 7, nip = 10, netto = 11 };

/// The sales list's fields, from 0.
enum SalesField {
    // Fields 4, 5 and 11 to 16 of a line are not read.
    num_dok = 0,
    nazwa_kl = 1,
    id_kl = 2,
    nip_kl = 3,
    data_dok = 6,
    vtc = 7,
    netto1 = 8,
    vat1 = 9,
    brutto1 = 10,
    adres_kl = 17,
};

struct Amounts {
    Amount net, vat, gross;
};

/// The net, VAT and gross of a row, each as `field_amount` reads it; the first that is no amount refuses the file at
/// the row.
Read<Amounts> amounts_of(const InputFile& source, qint64 line, const std::array<QString, 3>& written)
{
    Amounts amounts;
    // The order must be that of `written`: net, VAT, gross. The position alone ties a text to its
    // member, so a swap here would store a VAT as a net without any refusal.
    const std::pair<const char*, Amount Amounts::*> fields[] = {
        {"netto", &Amounts::net}, {"VAT", &Amounts::vat}, {"brutto", &Amounts::gross}};
    for (size_t at = 0; at < written.size(); ++at) {
        const auto amount = field_amount(written[at]);
        if (!amount)
            return Unreadable::at(
                source, FilePart::line, line,
                QString("kwota %1 \"%2\" nie jest liczbą").arg(fields[at].first, written[at].trimmed()));
        amounts.*fields[at].second = *amount;
    }
    return amounts;
}

/// A month/day/year date with a four-digit year; a comma in it is dropped first.
Date month_day_year(QString text)
{
    // Month comes first: "3/7/2024" is 7 March. The purchase reader passes ten characters, enough
    // for "12/31/2024"; of "1/5/2024, 10:15" they leave "1/5/2024, ", which matches once the comma
    // is gone.
    static const QRegularExpression form(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})\s*$)");
    const auto match = form.match(text.remove(u','));
    return match.hasMatch() ? Date(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt())
                            : Date();
}

/// A tax number with its first "NIP" and then its first "PL" taken out.
QString bare_nip(QString text)
{
    // "NIP PL123" becomes " PL123", then " 123", then "123". The search minds case, and hyphens
    // within the number stay.
    if (const qsizetype at = text.indexOf("NIP"); at >= 0)
        text.remove(at, 3);
    if (const qsizetype at = text.indexOf("PL"); at >= 0)
        text.remove(at, 2);
    return text.trimmed();
}

/// yy, a separator, mm, a separator, dd: the first eight characters; what follows them (a time) does not count.
Date year_month_day(const QString& text)
{
    bool year = false, month = false, day = false;
    // "24.03.15 10:22" gives 15 March 2024. The separators at positions 2 and 5 are not looked at,
    // and a text too short for a part gives the empty date, since an empty piece is no number.
    const int yy = text.mid(0, 2).toInt(&year), mm = text.mid(3, 2).toInt(&month), dd = text.mid(6, 2).toInt(&day);
    return year && month && day ? Date(2000 + yy, mm, dd) : Date();
}

} // namespace

Read<std::vector<Invoice>> purchase_list_invoices(const InputFile& source)
{
    std::vector<Invoice> invoices;
    bool header = true;
    for (const InputLine& line : lines_of(source)) {
        // True for the first line alone, which is dropped whatever it holds, before its words
        // could be refused as amounts.
        if (std::exchange(header, false))
            continue;
        const QStringList row = quoted_fields(outside_text(line.bytes), u',');
        // VAT and gross stand in the two columns right after the net, 12 and 13. `value` gives an
        // empty text past the end of a short row, which counts as 0.
        const auto amounts =
            amounts_of(source, line.number, {row.value(netto), row.value(netto + 1), row.value(netto + 2)});
        if (!amounts)
            return amounts.refusal();
        const Amount net = amounts->net;
        // Tested after all three amounts were read, so a row of net 0 still refuses the file when
        // its VAT or gross is no number.
        if (net.is_zero())
            continue;
        const QString number = fit(row.value(nr_fak), 30).trimmed();
        Invoice invoice{.symbol = "FZ",
                        .dokument = number,
                        .data = month_day_year(fit(row.value(data1), 10)),
                        .netto_23 = net,
                        .vat_23 = amounts->vat,
                        .brutto = amounts->gross,
                        .opis = "Zakup wg: " + number};
        // Only the first 100 of these characters reach the card, as two lines of 50. The third
        // line is the postal code's first six characters and the town, the fourth the street
        // address.
        const QString name = fit(row.value(nazwa), 200);
        invoice.contractor.nazwa = {name.left(50), name.mid(50, 50),
                                    fit(row.value(kod_p), 10).left(6) + ' ' + fit(row.value(miasto), 100).trimmed(),
                                    fit(row.value(adres), 200).trimmed()};
        // The invoice has an `opis` of its own, which its lines take; this one serves only as the
        // description of a newly created account.
        invoice.contractor.opis = invoice.contractor.nazwa[0].trimmed() + ' ' + invoice.contractor.nazwa[1].trimmed();
        invoice.contractor.nip = bare_nip(fit(row.value(nip), 20));
        invoices.push_back(std::move(invoice));
    }
    return invoices;
}

InvoiceRules purchase_list_rules(const QString& contractors, const Account& cost, const Account& vat)
{
    // `carries_contractor` stays false, so the names go to the card of a new account and not into
    // the posting lines.
    return {.file_prefix = "FZ", .contractors = contractors, .net = cost, .vat = vat, .purchase = true};
}

Read<std::vector<Invoice>> sales_list_invoices(const InputFile& source, const QString& prefix)
{
    std::vector<Invoice> invoices;
    for (const InputLine& line : lines_of(source)) {
        // Each field is closed by its ";": what follows the last one is no field.
        QStringList fields = outside_text(line.bytes).split(u';');
        // "a;b;" splits into "a", "b" and an empty text, which goes. A blank line splits into one
        // empty text, so the list ends up empty, every field reads as empty and the line is
        // skipped for its net of 0.
        fields.removeLast();
        const auto amounts =
            amounts_of(source, line.number, {fields.value(netto1), fields.value(vat1), fields.value(brutto1)});
        // The first line names the columns: words where the amounts stand.
        if (!amounts && line.number == 1 &&
            std::ranges::none_of(fields.value(netto1), [](QChar c) { return c.isDigit(); }))
            continue;
        // A net with a digit in it is taken for a bad amount even on the first line, and refused
        // instead of being skipped as a header.
        if (!amounts)
            return amounts.refusal();
        const Amount net = amounts->net;
        // Comes before the id is checked, so a line of net 0 may have any id.
        if (net.is_zero())
            continue;
        bool is_number = false;
        const int id = fields.value(id_kl).trimmed().toInt(&is_number);
        // The upper limit keeps the id within the six digits of the account: prefix "202-0001" and
        // id 42 give "202-0001-000042", the full 15 characters of `konto`.
        if (!is_number || id < 0 || id > 999'999)
            return Unreadable::at(source, FilePart::line, line.number,
                                  QString("identyfikator klienta \"%1\" nie jest liczbą od 0 do 999999")
                                      .arg(fields.value(id_kl).trimmed()));
        const QString document = fit(fields.value(num_dok), 50).trimmed();
        const QString name = fit(fields.value(nazwa_kl), 200);
        const QString address = fit(fields.value(adres_kl), 200);
        // The symbol stays the default "FV". The fixed words and the rate take 23 of the 50
        // characters of `opis`, so a document number longer than 27 pushes the rate's end out.
        Invoice invoice{.dokument = document,
                        .data = year_month_day(fit(fields.value(data_dok), 14)),
                        .netto_23 = net,
                        .vat_23 = amounts->vat,
                        .brutto = amounts->gross,
                        .opis = fit("Sprzed.wg: " + document + ", stawka: " + fit(fields.value(vtc), 2), 50),
                        .konto = Account(QString("%1-%2").arg(prefix.trimmed()).arg(id, 6, 10, QChar('0')))};
        // Two lines of name, then two of address, 60 characters each. With `konto` set, no account
        // is sought by this tax number; these texts go into the contractor line.
        invoice.contractor = {.nazwa = {name.left(60), name.mid(60, 60), address.left(60), address.mid(60, 60)},
                              .nazwa_krotka = name.left(20),
                              .nip = fit(fields.value(nip_kl), 14)};
        invoices.push_back(std::move(invoice));
    }
    return invoices;
}

std::optional<Refusal> sales_list_prefix_refused(const QString& prefix)
{
    // Trimmed as `sales_list_invoices` trims it, so the text tested is the one that the accounts
    // begin with. Eight characters, a hyphen and six digits make 15.
    const QString trimmed = prefix.trimmed();
    if (trimmed.size() == 8 && !trimmed.endsWith("0000"))
        return std::nullopt;
    return nic_z_tego(QString("Konta odbiorców powstają jako prefiks-numer klienta; prefiks %1 musi mieć postać "
                              "SSS-AAAA z analityką inną niż 0000, np. 202-0001.")
                          .arg(trimmed));
}

InvoiceRules sales_list_rules(const Account& revenue, const Account& vat)
{
    // `contractors` stays empty because every invoice of this list brings its own account, so none
    // is looked up under a synthetic one.
    return {.file_prefix = "FS", .net = revenue, .vat = vat, .carries_contractor = true};
}

} // namespace qal
