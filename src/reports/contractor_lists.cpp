/*
 * Carries the contractors' accounts and cards between books through two XML files. Export walks
 * the chart once, sorts its accounts into two lists by the settings' prefixes and writes both
 * after the reading has ended. Import reads one list, checks every account number in it, and only
 * then opens a write transaction. Both directions take the path and the row name from the same
 * helpers, so a file written by one is found and understood by the other.
 */
#include "reports/contractor_lists.h"

#include "ledger/account_helpers.h"
#include "ledger/accounts.h"
#include "platform/files/xml_table.h"
#include "platform/values/error.h"
#include "reports/copies.h"
#include "shell/book.h"
#include "shell/contractor_cards.h"
#include "shell/polish_letters.h"
#include "shell/settings/general_settings.h"
#include "shell/tables/chart.h"
#include "shell/texts.h"

namespace qal {
namespace {

QString row_name(ContractorList list)
{
    // One text names both the file, in capitals, and the rows inside it, so changing it makes
    // import_contractors look for another file and other rows.
    return list == ContractorList::customers ? "qal_odb" : "qal_dst";
}

CopyFile list_file(const QString& folder, ContractorList list)
{
    return chart_copy(folder, row_name(list).toUpper(), CopyFormat::xml);
}

ListedContractor listed(const Book& book, const Konto& account)
{
    // An account without a card is still listed, with the fields of an empty card.
    const AdrKnt card = find_card(book, account.konto).value_or(AdrKnt());
    return {only_pl(account.konto.text()), only_pl(account.opis), only_pl(card.nazwa_1), only_pl(card.nazwa_2),
            only_pl(card.nazwa_3),         only_pl(card.nazwa_4), only_pl(card.nip)};
}

/// The list's rows, refused at the first whose number is not a whole account of the chart.
Read<std::vector<ListedContractor>> read_list(const InputFile& file, ContractorList list)
{
    QStringList fields;
    // The fields asked of the file come from the row type itself, so a new field in
    // CONTRACTOR_FIELDS is expected here without further change.
    for (const RowField& field : ListedContractor::row_type().fields)
        fields << field.name;
    const auto table = read_xml_table(file, row_name(list), fields);
    if (!table)
        return table.refusal();
    auto contractors = table->as<ListedContractor>(file, FilePart::record);
    if (!contractors)
        return contractors.refusal();
    for (size_t index = 0; index < contractors->size(); ++index) {
        const QString& account = (*contractors)[index].konto;
        // The length is tested first, so only text of the right length is made into an Account
        // here. Records are reported from one: a fault at index 0 is named as record 1.
        if (account.size() != Account::length || !Account(account).is_well_formed())
            return Unreadable::at(file, FilePart::record, qint64(index) + 1,
                                  "nieprawidłowy numer konta: \"" + account + '"');
    }
    return contractors;
}
static_assert(is_file_reader(read_list));

} // namespace

QString contractor_list_path(const QString& folder, ContractorList list)
{
    return list_file(folder, list).path;
}

Result<> gen_ktrx(const Book& book, const GeneralSettings& settings, const QString& folder)
{
    std::vector<ListedContractor> customers;
    std::vector<ListedContractor> suppliers;
    Transaction reading = book.read();
    book.rows(konta).for_each([&](const Konto& account) {
        if (account.konto.level() == 1)
            return;
        // An account that fits both prefixes goes to the customers alone, because their test comes
        // first.
        if (is_in_group(account.konto, settings.std_cent_odb))
            customers.push_back(listed(book, account));
        else if (is_in_group(account.konto, settings.std_cent_dst))
            suppliers.push_back(listed(book, account));
    });
    reading.commit();

    const auto write = [&](ContractorList list, const std::vector<ListedContractor>& rows) {
        return write_chart_copy(list_file(folder, list), rows, row_name(list));
    };
    // The suppliers' file is tried only once the customers' one is written. If the second fails,
    // the first stays on disk.
    const Result<> first = write(ContractorList::customers, customers);
    return first ? write(ContractorList::suppliers, suppliers) : first;
}

Result<> import_contractors(Book& book, const QString& folder, ContractorList list)
{
    const QString path = contractor_list_path(folder, list);
    const auto refused = [&](const QString& reason) {
        return Refusal{"Nie wczytano pliku: " + path + '\n' + reason, "Nic z tego..."};
    };
    // Declared outside the try because it is used after it. A file that cannot be read throws,
    // while a fault in its contents comes back from read_list as a refusal.
    std::optional<InputFile> file;
    try {
        file = InputFile::read(path);
    } catch (const Error& error) {
        return refused(error.message());
    }
    const auto contractors = read_list(*file, list);
    if (!contractors)
        return refused(contractors.refusal().message);

    // Every refusal has been returned by now, so a refused list has changed nothing in the book.
    Transaction transaction = book.write();
    for (const ListedContractor& contractor : *contractors) {
        const Account account(contractor.konto);
        // Account and card are looked for separately, so an account that the book already has can
        // still gain a missing card.
        if (!find_account(book, account))
            book.insert(KONTA, {.konto = account, .opis = contractor.nazwa});
        if (!find_card(book, account)) {
            store_card(book, copy_by_name<AdrKnt>(contractor));
        }
    }
    transaction.commit();
    return {};
}

} // namespace qal
