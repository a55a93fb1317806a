#pragma once

#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "shell/book.h"
#include "shell/ui/letterhead.h"

namespace qal {

class Clock;
struct Clipboard;
struct Context;
struct PostingDefaults;
struct User;
struct YearSettings;

/// What the settlement windows work with: the book and who works in it, the clock, the year's settings that they read
/// and change (the settlements', the interest notes', the general ones), who prints the letters and reports, the paths
/// of the folders that the user types, the date that a letter proposes and the posting clipboard that the page fills.
struct SettlementShare {
    Book& book;
    const User& user;
    const Clock& clock;
    YearSettings& settings;
    PrintedBy printer;
    const Paths& paths;
    const PostingDefaults& defaults;
    Clipboard& clipboard;

    /// The real path of a typed one, seen from the book's folder.
    QString resolve(const QString& typed) const { return paths.resolve(typed, book.folder()); }
    /// Reads a family's file in the book's folder over its values, as an editor does before it changes any.
    template <class Family>
    Family& restore(Family& family) const
    {
        return restore_settings(book.folder(), family);
    }
    /// Writes a whole family to its file in the book's folder.
    template <class Family>
    void save(const Family& family) const
    {
        save_settings(book.folder(), family);
    }

    /// The settlement windows' share of the running program.
    static SettlementShare of(Context& context);
};

} // namespace qal
