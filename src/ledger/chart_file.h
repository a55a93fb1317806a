#pragma once

#include "platform/files/reading.h"
#include "platform/values/result.h"
#include "shell/tables/chart.h"
#include "shell/tables/fields.h"

#include <vector>

// The chart file, DEF_KNT.DBF with its contractor cards in DEF_ADR.DBF, which carries accounts from one book to
// another. The chart's own import and the exchange both read it, and the exchange writes it, through these rows.

namespace qal {

#define DEF_KNT_FIELDS(FIELD)        \
    FIELD(konto, C<15, Account>)     \
    FIELD(rodzaj, C<1, AccountKind>) \
    FIELD(rodzaj_2, C<1>)            \
    FIELD(opis, C<50>)               \
    FIELD(konto_bis, C<15>)
/// An account of the chart file.
QAL_ROW(ChartFileAccount, DEF_KNT_FIELDS);

#define DEF_ADR_FIELDS(FIELD)    \
    FIELD(konto, C<15, Account>) \
    FIELD(nazwa_1, C<50>)        \
    FIELD(nazwa_2, C<50>)        \
    FIELD(nazwa_3, C<50>)        \
    FIELD(nazwa_4, C<50>)        \
    FIELD(nip, C<15>)
/// A contractor card of the chart file.
QAL_ROW(ChartFileCard, DEF_ADR_FIELDS);

/// What a chart file holds.
struct ChartFile {
    std::vector<ChartFileAccount> accounts;
    std::vector<ChartFileCard> cards; ///< none when the folder has no DEF_ADR.DBF
};

/// Reads the chart file of a real folder; refused when the folder has no DEF_KNT.DBF, or at the record of either table
/// that cannot be read.
Read<ChartFile> read_chart_file(const QString& folder);
static_assert(is_file_reader(read_chart_file));

/// A new account of the chart with the file's number, description and kinds; the file's second number stays behind.
Konto added_account(const ChartFileAccount& account);

} // namespace qal
