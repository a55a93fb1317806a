#pragma once

#include "reports/journal_walk.h"

#include <array>

namespace qal {

class Book;
struct RevenueLedgerAccounts;

#define KSP_FIELDS(FIELD)                                        \
    FIELD(rok, N<4>)                                             \
    FIELD(miesiac, N<2>)                                         \
    FIELD(data, D)                                               \
    FIELD(numer, N<6>) /* runs on from the book's first month */ \
    FIELD(symbol, C<2>)                                          \
    FIELD(dokument, C<30>)                                       \
    FIELD(z_dnia, D)                                             \
    FIELD(opis, C<30>)                                           \
    FIELD(kwota_07, N<16, 2>) /* the book's columns 7 to 15 */   \
    FIELD(kwota_08, N<16, 2>)                                    \
    FIELD(kwota_09, N<16, 2>)                                    \
    FIELD(kwota_10, N<16, 2>)                                    \
    FIELD(kwota_11, N<16, 2>)                                    \
    FIELD(kwota_12, N<16, 2>)                                    \
    FIELD(kwota_13, N<16, 2>)                                    \
    FIELD(kwota_14, N<16, 2>)                                    \
    FIELD(kwota_15, N<16, 2>)                                    \
    FIELD(konto_ktr, C<15>) /* the contractor */                 \
    FIELD(nazwa_ktr, C<100>)                                     \
    FIELD(adres_ktr, C<100>)                                     \
    FIELD(stanowisko, N<2>)                                      \
    FIELD(pozycja, N<6>)                                         \
    FIELD(zapis, N<6>)                                           \
    FIELD(uwagi, C<20>) /* the document's journal reference */
/// One document in the revenue-and-expense book.
QAL_ROW(KspRow, KSP_FIELDS);

/// The amounts of columns 7 to 15.
using KspAmounts = std::array<Amount, 9>;

/// A row's amounts, from column 7 on.
KspAmounts amounts_of(const KspRow& row);

/// One month of the revenue-and-expense book.
struct RevenueBook {
    std::vector<KspRow> rows; ///< those of the month that pass the filter
    KspAmounts earlier;       ///< all rows of the months before, whatever the filter
    KspAmounts to_date;       ///< `rskwota_07` to `rskwota_15`: all rows through the month, whatever the filter
};

/// Sorts the journal's lines into the book's columns by the account lists of the settings.
RevenueBook revenue_book(const Book& book, const RevenueLedgerAccounts& lists, Month month,
                         const DocumentFilter& filter, const Progress& progress = {});

/// "KSP_2025_03"
QString revenue_copy_name(Month month);

} // namespace qal
