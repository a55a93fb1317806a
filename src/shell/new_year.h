#pragma once

#include "platform/values/result.h"

#include <QStringList>

namespace qal {

class Book;
struct WorkingRoot;

/// Makes the folder of a new year and returns it.
Result<QString> create_year_folder(const WorkingRoot& root, int year);

/// Gives a new year's folder the interest rate periods that the year before it keeps in a table of its own, so that the
/// rates a bookkeeper kept current carry on; without such a table, or with one of the new year's own, nothing is done
/// and the year opens with the program's periods.
void take_over_interest_periods(const WorkingRoot& root, int year);

/// Removes a year folder that nothing was put into; whether it is gone.
bool remove_empty_year_folder(const QString& folder);

/// The year that a file YYYY.TXT in the working root forces on the next maintenance; the file is used up.
std::optional<int> take_forced_year(const WorkingRoot& root, int this_year);

/// The base data that a new book can take over.
struct BaseData {
    bool users = true;
    bool symbols = true;
    bool rates = true;
    bool categories = true;
    bool chart = true; ///< with its contractor cards, without its figures
    bool posting_folders = true;
    bool sounds = true;
};

/// Copies base data from the book of another year folder and returns the tables that this lacked. A symbol or a rate
/// replaces the book's own; a user, category or account that the book has already is kept.
Result<QStringList> import_base_data(Book& book, const QString& source_folder, const BaseData& wanted);

} // namespace qal
