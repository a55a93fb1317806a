#pragma once

#include "platform/files/data_table.h"
#include "platform/values/result.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/working_root.h"

#include <array>
#include <vector>

// The journal lines of one posting category, gathered from the open year or from every year's book, with their
// sorts, filters and totals.

namespace qal {

class Book;
struct ReportGroup;

/// The category definitions of `KATEGOR` of type "1" and of type "2", each list by code. A code defined for several
/// account masks stands once for each.
std::array<std::vector<Kategor>, 2> category_lists(const Book& book);

/// Marks with `test` "T" the definitions whose code some line of the open journal carries as its category of the
/// list's type.
void mark_in_use(const Book& book, std::vector<Kategor>& list);

/// The lines gathered for a category, and the books that could not be read, each named by its year.
struct GatheredEntries {
    std::vector<Zapis> lines;
    std::vector<Refusal> left_out;
};

/// The lines whose category of that type ("1" or "2") is the code, compared trimmed and exactly, by year and then in
/// the journal's order. From the open book alone, or from the book of each year of 1990 to 2050 that has one, each
/// opened read-only and closed after reading. Nothing for another type or an empty code.
GatheredEntries gather_entries(const WorkingRoot& root, const Book& open_book, const CategoryKind& type,
                               const QString& code, bool all_years);

/// The sorts of the gathered lines.
enum class EntrySort {
    month,    ///< "Miesiąc": year and month
    account,  ///< "Konto"
    date,     ///< "Data": the posting date
    category, ///< "Kateg.": the category of the other type
};
/// Sorts the lines, those of one key keeping their order.
void sort_entries(std::vector<Zapis>& lines, EntrySort sort, const CategoryKind& type);

/// Drops the lines whose account does not fit the mask and, when the group filters, those that it does not admit.
void filter_entries(std::vector<Zapis>& lines, const QString& mask, const ReportGroup& group);

/// The criteria of the totals, by their codes "R", "M", "D", "S", "A", "K".
enum class EntryCriterion { year, month, day, synthetic, analytic, category };

/// One total of the lines that share a criterion's value (`A_ZP`).
struct EntryTotal {
    QString nazwa; ///< the criterion's name
    QString klucz; ///< its value
    Amount suma_wn;
    Amount suma_ma;
    int ilosc_wn = 0; ///< the number of debit lines
    int ilosc_ma = 0; ///< and of all others
};

/// Sorts the lines by the criterion's order, which they keep, and totals each run of one value.
std::vector<EntryTotal> total_entries(std::vector<Zapis>& lines, EntryCriterion criterion, const CategoryKind& type);

/// The totals as their copy holds them, in the fields of `A_ZP`.
DataTable totals_table(const std::vector<EntryTotal>& totals);

/// The criterion's code, as the copy's name ends with it.
QString criterion_code(EntryCriterion criterion);
/// The criterion as a printout's heading names it.
QString criterion_text(EntryCriterion criterion);

/// The copy's name for a category: "lista_zap_" and the code without blanks at its ends and without the characters
/// that a file name cannot hold or that would lead it elsewhere.
QString entries_copy_name(const QString& code);

} // namespace qal
