/*
 * Reads delivered VAT register tables and adds their entries to the book. read_register_files()
 * loads the three tables, and the two import functions hand their rows to one shared template,
 * import_entries(), with the table, key and date field of their kind. Each entry gets a new
 * position and registration time, while its counterparty is still looked up by the delivered ones.
 */
#include "exchange/registers/register_import.h"

#include "ledger/month_close.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace qal {
namespace {

/// The rows of a table of the folder; none when the file is missing.
template <class Row>
Read<std::vector<Row>> rows_of(const QString& folder, const QString& name)
{
    // A missing file counts as an empty table, whereas one that exists but cannot be read as a
    // table is a refusal.
    const QString path = path_in(folder, name);
    if (!file_exists(path))
        return std::vector<Row>();
    const InputFile file = InputFile::read(path);
    auto table = read_dbf(file);
    if (!table)
        return table.refusal();
    return table->template as<Row>(file, FilePart::record);
}

// Gives an empty address when there is no match, so each imported entry still gets its row in
// ADRESY.
Adres counterparty(const std::vector<RegisterAddress>& addresses, int rejestr, int pozycja, Date registered)
{
    const RegisterAddress* found = address_of(addresses, rejestr, pozycja, registered);
    return found ? Adres{.nazwa_1 = found->nazwa_1,
                         .nazwa_2 = found->nazwa_2,
                         .nazwa_3 = found->nazwa_3,
                         .nazwa_4 = found->nazwa_4,
                         .nip = found->nip}
                 : Adres{};
}

/// Copies what a delivered entry brings: the document, its dates, every amount, its period and its user.
template <class Row>
Row entry_of(const Row& source)
{
    // Position, registration time, number in the month and the register's own date are not copied;
    // import_entries() sets them.
    Row entry;
    entry.rejestr = source.rejestr;
    entry.data = source.data;
    entry.dokument = source.dokument;
    entry.brutto = source.brutto;
    for (Amount Row::*field : netto_by_rate<Row>)
        entry.*field = source.*field;
    for (Amount Row::*field : vat_by_rate<Row>)
        entry.*field = source.*field;
    entry.rok = source.rok;
    entry.miesiac = source.miesiac;
    entry.user = source.user;
    return entry;
}

template <class Row>
void import_entries(Book& book, const Table<Row>& table, const Tag<Row>& key, const std::vector<Row>& rows,
                    const std::vector<RegisterAddress>& addresses, DateTime now, Date Row::*own_date)
{
    // One transaction spans the loop, so entries and addresses are committed together.
    Transaction transaction = book.write();
    DateTime registered = now;
    for (const Row& source : rows) {
        // Raised before use: the first entry is registered at now plus one second, the second at
        // plus two.
        registered = registered.plus_seconds(1);
        // Looked up anew for each row, so that it takes in the entries just added: after a last
        // position of 7, two rows of the same register get 8 and 9. An empty register starts at 1.
        const std::optional<Row> last = book.rows(key).key(source.rejestr).last();
        Row entry = entry_of(source);
        entry.*own_date = source.*own_date;
        entry.pozycja = last ? last->pozycja + 1 : 1;
        entry.time_rej = registered;
        entry.licz_porz = number_in_month(book, entry);
        book.insert(table, entry);

        // The search needs the source's position and day, because the delivered addresses are
        // keyed by them; the stored address then takes the new position and time.
        Adres address = counterparty(addresses, source.rejestr, source.pozycja, source.time_rej.date());
        address.rejestr = entry.rejestr;
        address.pozycja = entry.pozycja;
        address.time_rej = registered;
        book.insert(ADRESY, address);
    }
    transaction.commit();
}

} // namespace

Read<RegisterFiles> read_register_files(const QString& folder)
{
    RegisterFiles files;
    auto addresses = rows_of<RegisterAddress>(folder, "REJ_ADR.DBF");
    if (!addresses)
        return addresses.refusal();
    auto sales = rows_of<Sprzedaz>(folder, "REJ_SPR.DBF");
    if (!sales)
        return sales.refusal();
    auto purchases = rows_of<Zakup>(folder, "REJ_ZAK.DBF");
    if (!purchases)
        return purchases.refusal();
    files.addresses = std::move(*addresses);
    files.sales = std::move(*sales);
    files.purchases = std::move(*purchases);
    // The path stays empty for a table without rows, which keeps the window's import button
    // disabled.
    if (!files.sales.empty())
        files.sales_path = path_in(folder, "REJ_SPR.DBF");
    if (!files.purchases.empty())
        files.purchases_path = path_in(folder, "REJ_ZAK.DBF");
    return files;
}

const RegisterAddress* address_of(const std::vector<RegisterAddress>& addresses, int rejestr, int pozycja,
                                  Date registered)
{
    // The first match wins. The pointer leads into the caller's vector and holds only until that
    // vector changes.
    for (const RegisterAddress& address : addresses)
        if (address.rejestr == rejestr && address.pozycja == pozycja && address.time_rej == registered)
            return &address;
    return nullptr;
}

void import_sales(Book& book, const std::vector<Sprzedaz>& rows, const std::vector<RegisterAddress>& addresses,
                  DateTime now)
{
    import_entries(book, R_SPRZED, r_sprz3, rows, addresses, now, &Sprzedaz::data_sp);
}

void import_purchases(Book& book, const std::vector<Zakup>& rows, const std::vector<RegisterAddress>& addresses,
                      DateTime now)
{
    import_entries(book, R_ZAKUP, r_zakup3, rows, addresses, now, &Zakup::data_wp);
}

} // namespace qal
