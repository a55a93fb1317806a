#pragma once

#include "ledger/ui/account_work.h"
#include "shell/book_folder.h"
#include "shell/ui/letterhead.h"
#include "vat/ui/register_work.h"

namespace qal {

class Clock;
struct Clipboard;
struct Context;
struct FiscalYear;
struct GeneralSettings;
struct LedgerFlags;
struct LineDescriptions;
struct PostingDefaults;
struct User;

/// What the pages of a station window work with: the book with the paths of its posting folders, who posts and
/// when, the fiscal year that bounds a posting, the general settings, the descriptions that the digits stand for,
/// the date, symbol and station that the stations propose and keep, the ledger's flags, the posting clipboard, who
/// prints a voucher, and what the register entry and the account editor that a page opens take.
struct StationWork : BookFolder {
    const User& user;
    const Clock& clock;
    const FiscalYear& fiscal_year;
    const GeneralSettings& general;
    const LineDescriptions& descriptions;
    PostingDefaults& defaults;
    const LedgerFlags& flags;
    Clipboard& clipboard;
    PrintedBy printer;
    RegisterWork registers;
    AccountWork accounts;

    /// The station pages' share of the running program.
    static StationWork of(Context& context);
};

} // namespace qal
