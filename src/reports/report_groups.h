#pragma once

#include "platform/values/result.h"
#include "shell/account.h"
#include "shell/tables/reports.h"

namespace qal {

class Book;

/// The kinds of a group's pattern (`typ_pola`).
inline constexpr const char* account_pattern = "KNT";
inline constexpr const char* category_pattern = "KAT";
/// The mark (`inout`) of a pattern that excludes what it fits.
inline constexpr const char* excluding = "!";

/// The patterns of one report group, as a report applies them to its lines. Without patterns it filters nothing.
struct ReportGroup {
    std::vector<GrpLst> lines;

    bool filters() const { return !lines.empty(); }
    /// The line of that account and categories passes: no exclusion fits it, one of the required account patterns
    /// fits its account and one of the required category patterns fits either of its categories, where the group
    /// has such patterns.
    bool admits(const Account& account, const QString& kat_1, const QString& kat_2) const;
};

/// The group that a report names by its code. An empty code, a code that no group has and a group without patterns
/// filter nothing.
ReportGroup load_group(const Book& book, const QString& code);

/// A code as it is typed and as it is stored: without leading blanks, in capitals, at most ten characters.
QString group_code(const QString& typed);

/// Saves a group, new when its record number is 0, and gives it as stored. A new group takes a number that no group
/// ever had. Refused without a code or name, and for a code that another group has.
Result<GrpRap> save_group(Book& book, GrpRap group);
/// Removes a group with its patterns.
void remove_group(Book& book, const GrpRap& group);

/// Adds a pattern to a saved group and gives it as stored. Refused while no saved group is chosen, since such a
/// pattern would belong to no group.
Result<GrpLst> add_group_line(Book& book, GrpLst line);
/// Removes a stored pattern.
void remove_group_line(Book& book, RecordNo recno);

/// The stored patterns of a group, in the order of its tag: category patterns first.
std::vector<GrpLst> group_lines(const Book& book, int grp_id);

} // namespace qal
