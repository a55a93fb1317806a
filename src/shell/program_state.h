#pragma once

#include "platform/values/date.h"
#include "shell/tables/documents.h"

#include <QStringList>

#include <array>
#include <utility>
#include <vector>

// The values that outlast a window for as long as the program runs, grouped by who reads them. `Context` is made of
// them, and a window that needs only one of them takes that one: `PostingDefaults&`, not the whole context.

namespace qal {

/// What the stations propose, carried from one document to the next.
struct PostingDefaults {
    Date glob_data;          ///< the date that a station proposes: today, then that of the last posting
    QString glob_sym;        ///< the document symbol last chosen
    bool glob_enabl = false; ///< the stations open their quantity and currency fields for every account
    QStringList tb_wal;      ///< the currencies that a station offers
    int akt_stan = 0;        ///< the station last claimed by this copy
};

/// How the ledger shows and prints, as the user last switched it.
struct LedgerFlags {
    bool glob_awar = false; ///< journal lines were moved, so the accounts page should offer a rebuild
    bool glob_tdr = true;   ///< printouts carry the date on which they were made
    int glob_nazwy = 1;     ///< 2 shows the accounts under their other descriptions
};

/// The posting clipboard, which is never stored.
struct Clipboard {
    std::vector<Dokum> buf; ///< `BUF`: lines on their way to a station
};

/// The regression lines of an account's forecast, value = a × year + b, one for each of its four series (debit and
/// credit turnover, debit and credit balance). Every forecast window of the run starts from them and leaves in them
/// what it fitted or was given by hand; they are stored nowhere.
struct ForecastLines {
    std::array<std::pair<double, double>, 4> reg_lines{};
};

} // namespace qal
