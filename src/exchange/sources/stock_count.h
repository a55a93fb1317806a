#pragma once

#include "exchange/sources/invoice_postings.h"
#include "exchange/sources/source_workbook.h"
#include "shell/settings/exchange_settings.h"

// A stock-count sheet "rem_yyyymmdd_L_KK.xls" becomes one document "PK": for each marking of its items the summed
// value leaves an account of 735 as a negative debit and enters the stock account (311 materials, 332 goods) as a
// debit. The analytic part of both accounts is the number that the markings map gives the marking.

namespace qal {

/// What the name of a sheet says.
struct StockCountName {
    Date date;    ///< of the count, the document's date
    QChar letter; ///< upper-cased; "W" or another
    QString kind; ///< "02" materials, anything else goods
};

/// The name's parts; nothing when its characters 5 to 12 are no date.
std::optional<StockCountName> stock_count_name(const QString& file_name);

/// The analytic number of a marking: that of the map's first slot whose trimmed text equals it; 0 when none does.
int marking_number(const MarkingsMap& map, const QString& marking);

/// The posting file of the sheet's rows: "rem_" + month + "_" + letter + kind + ".QAL".
SourcePostingFile stock_count_posting(const StockCountName& name, const std::vector<SheetRow>& rows,
                                      const MarkingsMap& map);

/// Reads the sheet of that name in the real folder and makes its file; a name without a date is refused.
Read<SourcePostingFile> read_stock_count(const QString& folder, const QString& file_name, const MarkingsMap& map);
static_assert(is_file_reader(read_stock_count));

} // namespace qal
