/*
 * Gathers the accounts of the chosen contractor groups with their address cards and writes them as
 * one XML document to the user's folder. write_contractor_list leads the work: contractor_file
 * gives the path, listed_contractors reads the rows through add_group, and contractor_xml turns
 * them into bytes. The file is replaced last, so a failure while reading the book leaves an
 * earlier list as it was.
 */
#include "crm/options/contractor_list.h"

#include "crm/tasks/candidates.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xml_text.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shell/tables/chart.h"

namespace qal {
namespace {

/// The root element's name; the readers of the file look only at the rows.
constexpr auto root_element = "kontrahenci";

void add_group(const Book& book, const QString& prefix, const char* rodzaj, std::vector<KontrahRow>& rows)
{
    const Query<AdrKnt> cards = book.rows(adr_knt1);
    for_each_under_prefix(book, prefix, [&](const Account& konto, const QString&, int kod) {
        // An account without a card still gives a row, filled from a default-constructed card.
        const AdrKnt card = cards.key(konto).first().value_or(AdrKnt{});
        // The code is padded with zeros on the left, so 1234 is written as "001234".
        rows.push_back({.rodzaj = rodzaj,
                        .kontrahent = QString("%1").arg(kod, 6, 10, QChar('0')),
                        .nazwa_1 = card.nazwa_1,
                        .nazwa_2 = card.nazwa_2,
                        .nazwa_3 = card.nazwa_3,
                        .nazwa_4 = card.nazwa_4,
                        .nip = card.nip,
                        .konto = konto});
    });
}

} // namespace

std::vector<KontrahRow> listed_contractors(const Book& book, const GeneralSettings& groups, ContractorChoice choice)
{
    std::vector<KontrahRow> rows;
    // Never used by name: the object keeps the read transaction open across all the groups until
    // the function returns.
    const Transaction reading = book.read();
    if (choice.customers) {
        add_group(book, groups.std_cent_odb, "O", rows);
        add_group(book, groups.std_cent_odb2, "O", rows);
    }
    if (choice.suppliers)
        add_group(book, groups.std_cent_dst, "D", rows);
    return rows;
}

QByteArray contractor_xml(const std::vector<KontrahRow>& rows)
{
    XmlText xml;
    xml.declaration(true);
    xml.open_at_margin(root_element);
    const auto field = [&](const char* name, const QString& value) {
        xml.element(name, xml_escaped(trim_right(value)));
    };
    for (const KontrahRow& row : rows) {
        xml.open("qal");
        field("rodzaj", row.rodzaj);
        field("kontrahent", row.kontrahent);
        field("nazwa_1", row.nazwa_1);
        field("nazwa_2", row.nazwa_2);
        field("nazwa_3", row.nazwa_3);
        field("nazwa_4", row.nazwa_4);
        field("nip", row.nip);
        field("konto", row.konto.text());
        xml.close();
    }
    xml.close();
    // This constructor copies the bytes, so the result stays valid after `xml` is gone.
    return QByteArray(xml.bytes().data(), qsizetype(xml.bytes().size()));
}

QString contractor_file(const QString& has_folder)
{
    // A folder "C:\dane" gives "C:\dane\kontrah"; a blank one gives the bare name "kontrah", which
    // the writer resolves against the book's folder.
    QString folder = has_folder.trimmed();
    if (!folder.isEmpty() && !folder.endsWith(u'\\'))
        folder += u'\\';
    return folder + "kontrah";
}

Result<QString> write_contractor_list(const Book& book, const Paths& paths, const GeneralSettings& groups,
                                      ContractorChoice choice, const QString& has_folder)
{
    const QString told = contractor_file(has_folder);
    const QByteArray document = contractor_xml(listed_contractors(book, groups, choice));
    // Only an Error from resolving or replacing the file becomes a refusal; one from reading the
    // book has already gone to the caller.
    try {
        replace_file(paths.resolve(told, book.folder()), document);
    } catch (const Error& error) {
        return nic_z_tego("Plik: " + told + " nie został zapisany.\n" + error.message());
    }
    return told;
}

} // namespace qal
