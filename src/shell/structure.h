#pragma once

#include "platform/values/progress.h"
#include "platform/values/result.h"

namespace qal {

class Book;
struct AnyTable;
struct AnyTag;

/// What `inde_dbf` does with the tags.
enum class Indexing { drop, build };

/// Drops all index tags of a book, or builds those that it lacks, in their fixed order.
void inde_dbf(Book& book, Indexing mode, const Progress& progress = {});

/// Builds one tag anew, in one transaction.
void rebuild_tag(Book& book, const AnyTag& tag);

/// Gives a book, in one transaction, every table of the catalogue in its defined structure and all tags anew.
/// A table that the book lacks takes its rows from a DBF file of its name in the year folder, if there is one.
/// This is also how a new book is made: `Book book(folder, Book::Use::exclusive); build_structure(book);`
void build_structure(Book& book, const Progress& progress = {});

/// Gives a book made before them the tables of the program's own that came later, and the fields that came to them
/// since, with their tags, in one transaction; nothing else of the book changes. It is how a book that other copies
/// share takes them at opening.
void add_later_tables(Book& book);

/// Whether the table came after the first books, so that an older book lacks it without having lost anything.
bool is_later_table(const AnyTable& table);

/// Whether verification insists that the book ends up sound.
enum class Validation { on, off };

/// Creates or verifies the book of a year folder and stamps it with the program's version. When it throws, the book
/// is as it was and unstamped; `busy` means that another copy has it open.
void wer_struc(const QString& folder, Validation validation, const Progress& progress = {});

/// Builds all tags of a year's book anew. A book that needs more than that is refused and stays as it was.
Result<> reindex(const QString& folder, const Progress& progress = {});

/// Drops the rows marked deleted from every table and gives the space back. Needs the book exclusively.
void pack_dat(Book& book, const Progress& progress = {});

/// Whether a year folder keeps its tables as DBF files, with a QAL.DBC that is one itself.
bool is_kept_as_dbf(const QString& folder);

} // namespace qal
