#pragma once

#include "platform/files/reading.h"
#include "platform/system/companions.h"
#include "platform/values/result.h"
#include "shell/book.h"
#include "shell/settings/root_settings.h"
#include "shell/tables/documents.h"

#include <vector>

// The year's table of the national bank's exchange rates, filled from the answers of the companion `de_rar_eru`:
//
//     const RateFetch fetch{settings.std_ask_pth, companions, paths, book.folder(), launch_folder};
//     if (auto fetched = fetch_rates(book, currencies, fetch, from, to); !fetched)
//         message(fetched.refusal());
//
// Each table date and currency has one row, which holds the average rate of table A and the buy and sell rates of
// table C of that date.

namespace qal {

class Paths;

/// One line of the companion's answer, its texts cut to the widths of their fields; the day and the currency's code,
/// which are checked whole, fit theirs.
struct RateLine {
    QString typ; ///< "A" for the average-rate table, anything else for the buy/sell table
    QString datac;
    QString tabela;
    QString waluta;
    QString nazwa;
    Decimal<6> kurs1; ///< the average rate, or the buy rate
    Decimal<6> kurs2; ///< the sell rate
};

/// The lines of an answer: tab-separated text in code page 1250, one line each; empty lines are passed over. An answer
/// with a day that is no date or has more after it, a currency code that is not three letters or digits, or a rate that
/// is not a number above 0 (the second of an average-rate line aside, which is not used), is refused whole at its line,
/// naming its currency and day.
Read<std::vector<RateLine>> read_rate_answer(const InputFile& answer);
static_assert(is_file_reader(read_rate_answer));

/// Finds or adds the row of each line's date and currency and sets the rates of the line's kind there, keeping those
/// of the other kind and the table number of a row that exists; all in one transaction. The first 48 currencies of
/// the answer, in the order in which they first come, take the name slots 1 to 48 of `names`.
void store_rates(Book& book, const std::vector<RateLine>& lines, BankCurrencies& names);

/// Gives a table that holds no rate (every row deleted, say) a rate of EUR and one of USD of a day long past, so that
/// the window has currencies to show until the first download. Both or neither; a failed write refuses, naming the
/// book's file.
Result<> seed_rate_table(Book& book);

/// The earliest from-date of a download that ends on `to`: the first day of the third month before its month.
Date earliest_rate_date(Date to);

/// The name that the slots give a currency; empty when no slot holds its code.
QString currency_name(const BankCurrencies& names, const QString& code);

/// Where the companion is found and run.
struct RateFetch {
    QString std_ask_pth;          ///< the companions' folder as typed
    const Companions& companions; ///< where the companion must lie
    const Paths& paths;           ///< how typed paths are resolved
    QString base;                 ///< the real folder that a relative path is seen from: the year's
    QString launch_folder;        ///< where the companion runs and reads the installation settings
};

/// Runs the companion for the tables of the range, waiting for it without a limit, and stores its answer. Refused,
/// with nothing changed, when the companion is missing, named in another folder or leaves no answer.
Result<> fetch_rates(Book& book, BankCurrencies& names, const RateFetch& fetch, Date from, Date to);

} // namespace qal
