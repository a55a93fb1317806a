#pragma once

#include "shell/book_folder.h"
#include "shell/ui/letterhead.h"

namespace qal {

class Account;
class Clock;
struct Clipboard;
struct Context;
struct PostingDefaults;
struct User;
struct YearSettings;

/// What the settlement windows work with: the book and the paths of the folders that the user types, who works in it,
/// the clock, the year's settings that they read and change (the settlements', the interest notes', the general
/// ones), who prints the letters and reports, the date that a letter proposes and the posting clipboard that the page
/// fills, and the account that the journal marks.
struct SettlementShare : BookFolder {
    const User& user;
    const Clock& clock;
    YearSettings& settings;
    PrintedBy printer;
    const PostingDefaults& defaults;
    Clipboard& clipboard;
    /// The account that the journal marks, which choosing an account sets.
    Account& akt_knt;

    /// The settlement windows' share of the running program.
    static SettlementShare of(Context& context);
};

} // namespace qal
