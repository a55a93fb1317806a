#pragma once

#include "shell/book_folder.h"
#include "shell/ui/letterhead.h"

namespace qal {

struct Context;
struct FiscalYear;
struct WorkingRoot;
struct YearSettings;

/// What the report windows work with: the book and the paths of the copies, its fiscal year, who prints, the working
/// root whose years the reports of all years read, and the year's settings that they read and change (the mail
/// program, the lists of the revenue-and-expense book).
struct ReportWork : BookFolder {
    PrintedBy printer;
    const FiscalYear& fiscal_year;
    const WorkingRoot& root;
    YearSettings& settings;

    /// The report windows' share of the running program.
    static ReportWork of(Context& context);
};

} // namespace qal
