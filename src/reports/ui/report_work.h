#pragma once

#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "shell/book.h"
#include "shell/ui/letterhead.h"

namespace qal {

struct Context;
struct FiscalYear;
struct WorkingRoot;
struct YearSettings;

/// What the report windows work with: the book and its fiscal year, who prints, the paths of the copies, the working
/// root whose years the reports of all years read, and the year's settings that they read and change (the mail
/// program, the lists of the revenue-and-expense book).
struct ReportWork {
    Book& book;
    PrintedBy printer;
    const Paths& paths;
    const FiscalYear& fiscal_year;
    const WorkingRoot& root;
    YearSettings& settings;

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

    /// The report windows' share of the running program.
    static ReportWork of(Context& context);
};

} // namespace qal
