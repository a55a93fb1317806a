/*
 * Lays a taxpayer out as text lines: two for the name, two for the address, then the numbers, the
 * VAT status and, if asked for, the verdict on a bank account.
 */
#include "companions/de_rar_eru/answer.h"

#include <QRegularExpression>

namespace qal::de_rar_eru {
namespace {

constexpr int card_width = 50;

/// Breaks between words, unless the rest would then not fit the second line.
QStringList name_lines(const QString& name)
{
    // The empty second line keeps the address on lines three and four.
    if (name.size() <= card_width)
        return {name, {}};
    const qsizetype blank = name.lastIndexOf(u' ', card_width);
    // A 60-character name whose only blank is at 8 would leave 51 characters, so it is cut at 50
    // instead. The second line is never shortened, so a very long name can exceed the width there.
    const qsizetype end = blank > 0 && name.size() - blank - 1 <= card_width ? blank : card_width;
    return {name.left(end).trimmed(), name.mid(end).trimmed()};
}

QStringList address_lines(const QString& address)
{
    // "ul. Polna 1, 00-001 Warszawa" gives "00-001 Warszawa" and then "ul. Polna 1". An address of
    // another form goes whole to the street line, after an empty postal line.
    static const QRegularExpression polish_form(R"(^(.*?),? ?\b([0-9]{2}-[0-9]{3} [^,]*)$)");
    const QRegularExpressionMatch parts = polish_form.match(address);
    return parts.hasMatch() ? QStringList{parts.captured(2), parts.captured(1)} : QStringList{QString(), address};
}

QString bank_account_line(const Taxpayer& taxpayer, const QString& bank_account)
{
    const QString start = "Rachunek " + bank_account;
    // Compares the texts exactly, so spaces or a country prefix on one side only make the account
    // count as not listed.
    if (taxpayer.bank_accounts.contains(bank_account))
        return start + " jest w wykazie";
    return start + " NIE figuruje wśród rachunków podatnika" +
           (taxpayer.has_virtual_accounts ? " (podatnik ma też rachunki wirtualne, których wykaz nie wymienia)" : "");
}

} // namespace

QStringList answer_lines(const Taxpayer& taxpayer, const QString& bank_account, Date day)
{
    QStringList lines = name_lines(taxpayer.name) + address_lines(taxpayer.address);
    lines << QString() << "NIP: " + taxpayer.nip;
    if (!taxpayer.regon.isEmpty())
        lines << "REGON: " + taxpayer.regon;
    if (!taxpayer.krs.isEmpty())
        lines << "KRS: " + taxpayer.krs;
    lines << "Status VAT na dzień " + day.text() + ": " + taxpayer.vat_status;
    if (!bank_account.isEmpty())
        lines << bank_account_line(taxpayer, bank_account);
    return lines;
}

} // namespace qal::de_rar_eru
