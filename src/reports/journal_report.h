#pragma once

#include "ledger/figures.h"
#include "ledger/journal_search.h"
#include "reports/journal_walk.h"

namespace qal {

/// What the journal printout is to cover.
struct JournalChoice {
    Month month;
    bool whole_book = false; ///< every month, whatever `month` says
    DocumentFilter filter;
    JournalOrder order = JournalOrder::date_entry; ///< that, or by entry number
};

/// The lines of the journal printout.
struct JournalReport {
    Query<Zapis> lines;    ///< in print order; a year holds a million, so they are read as they are printed
    Sides total;           ///< of `lines`
    Sides earlier;         ///< `sum_WN`, `sum_MA`: the qualifying lines of the months before; zero for the whole book
    Sides opening_balance; ///< the part of `earlier` and `lines` that is opening balance rather than turnover
};

/// Chooses the lines in print order and sums them, with what is carried over to them.
JournalReport journal_report(const Book& book, const JournalChoice& choice);

/// "dziennik_2025_03", or "dziennik_2025" for the whole book.
QString journal_copy_name(const JournalChoice& choice);

#define RSP_FIELDS(FIELD)        \
    FIELD(konto_bis, C<15>)      \
    FIELD(opis_bis, C<60>)       \
    FIELD(symbol, C<2>)          \
    FIELD(dokument, C<20>)       \
    FIELD(z_dnia, D)             \
    FIELD(konto, C<15, Account>) \
    FIELD(strona, C<2, Side>)    \
    FIELD(kwota, N<16, 2>)       \
    FIELD(opis, C<60>)           \
    FIELD(opis_2, C<60>)         \
    FIELD(ilosc, N<17, 2>)       \
    FIELD(ext_id, C<15>)         \
    FIELD(symbol_k, C<2>)        \
    FIELD(dokument_k, C<20>)     \
    FIELD(z_dnia_k, D)           \
    FIELD(zapis, N<6>)           \
    FIELD(rekord, N<8>)          \
    FIELD(data, D)
/// A line of the journal's special copy, which names accounts by their 'bis' numbers.
QAL_ROW(Rsp, RSP_FIELDS);

/// The special copy of these lines.
std::vector<Rsp> special_copy(const Book& book, const std::vector<Zapis>& lines);

/// A line of the opening-balance journal.
struct OpeningLine {
    Zapis line;
    QString nazwa; ///< the account's name
};

/// Every opening-balance line of the book, by document and account.
std::vector<OpeningLine> dr_bo(const Book& book);

} // namespace qal
