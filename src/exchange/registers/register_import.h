#pragma once

#include "platform/files/reading.h"
#include "platform/values/clock.h"
#include "shell/book.h"
#include "shell/tables/registers.h"

#include <vector>

// VAT register entries that another program leaves as tables in a posting folder: REJ_SPR.DBF (sales), REJ_ZAK.DBF
// (purchases) and REJ_ADR.DBF (their counterparties), matched to each other by register, position and the day of
// registration.
//
//     const auto files = read_register_files(folder);
//     if (files)
//         import_sales(book, files->sales, files->addresses, clock.now());

namespace qal {

#define REGISTER_ADDRESS_FIELDS(FIELD) \
    FIELD(rejestr, N<2>)               \
    FIELD(pozycja, N<6>)               \
    FIELD(nazwa_1, C<60>)              \
    FIELD(nazwa_2, C<60>)              \
    FIELD(nazwa_3, C<60>)              \
    FIELD(nazwa_4, C<60>)              \
    FIELD(nip, C<60>)                  \
    FIELD(time_rej, D) /* only the day counts */
/// The counterparty of a delivered entry.
QAL_ROW(RegisterAddress, REGISTER_ADDRESS_FIELDS);

/// What a folder delivers. A file that is missing gives no rows and no path.
struct RegisterFiles {
    std::vector<Sprzedaz> sales;
    std::vector<Zakup> purchases;
    std::vector<RegisterAddress> addresses;
    QString sales_path;     ///< the file of the sales, when it has rows
    QString purchases_path; ///< the same for the purchases
};

/// Reads the three files of a real folder; refused at the first file that is not a readable table.
Read<RegisterFiles> read_register_files(const QString& folder);
static_assert(is_file_reader(read_register_files));

/// The counterparty of an entry: same register and position, registered on the same day.
const RegisterAddress* address_of(const std::vector<RegisterAddress>& addresses, int rejestr, int pozycja,
                                  Date registered);

/// The sum of the net amounts at every rate and of the exempt and 0 % ones; that of the amounts outside the tax is
/// left out.
template <class Row>
Amount net_sum(const Row& row)
{
    Amount sum;
    for (Amount Row::*field : netto_by_rate<Row>)
        sum += row.*field;
    return sum - row.netto_np;
}

/// The sum of the VAT at every rate.
template <class Row>
Amount vat_sum(const Row& row)
{
    Amount sum;
    for (Amount Row::*field : vat_by_rate<Row>)
        sum += row.*field;
    return sum;
}

/// Adds the entries to the book's sales registers, each at the next position of its register, registered at `now`
/// plus one second for each, with its counterparty; all in one transaction.
void import_sales(Book& book, const std::vector<Sprzedaz>& rows, const std::vector<RegisterAddress>& addresses,
                  DateTime now);
/// The same for purchases.
void import_purchases(Book& book, const std::vector<Zakup>& rows, const std::vector<RegisterAddress>& addresses,
                      DateTime now);

} // namespace qal
