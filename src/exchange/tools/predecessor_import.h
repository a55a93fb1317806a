#pragma once

#include "platform/files/settings_family.h"
#include "platform/store/table.h"
#include "platform/values/progress.h"
#include "platform/values/result.h"

#include <QStringList>

#include <span>

// A year of the DOS version of the program moved into a year book: its tables replace the same tables of the book,
// field by field by name, with their Polish letters recoded.
//
//     if (auto checked = check_predecessor_import("c:\\dos\\", source, target); !checked)
//         return refuse(checked.refusal());
//     Book book(target, Book::Use::exclusive);
//     const auto absent = import_predecessor(book, source, DosLetters::latin_852);

namespace qal {

class Book;

/// How the DOS book wrote its Polish letters, as the dialog's options number them.
enum class DosLetters { latin_852 = 1, mazovia = 2, none = 3 };

/// The tables that the import replaces, in its order; the book's other tables keep their rows.
std::span<const AnyTable> predecessor_tables();

#define PTH_IMP_MEMBERS(MEMBER, MEMBER_AS) MEMBER(pth_imp_dos, QString) /* with one trailing backslash */

/// The DOS folder of the last import into a year, kept in that year's folder.
struct PredecessorFolder {
    static constexpr auto file_name = "PTH_IMP.MEM";
    QAL_SETTINGS(PTH_IMP_MEMBERS)
};

/// What `import_predecessor` tells its progress once the tables and their letters are in, before it builds the tags.
inline constexpr auto recoding_notice = "A teraz dokonam konwersji polskich znaków...";

/// What a refusal of the import names: the typed source folder or the year whose book is the target.
enum class PredecessorImportPart { source, year };

/// Refuses a source without its journal or a target without a book, naming the field to mend. `typed` is the source
/// as the user named it, with one trailing backslash, which the message repeats; `source` is the real folder.
Result<> check_predecessor_import(const QString& typed, const QString& source, const QString& target);

/// Sends a book whose tables are not all in their defined form to the structure verification: rows go in by the
/// program's definitions, and a table of another form would read them by its own.
Result<> check_predecessor_target(const Book& book);

/// Empties the book's tables of `predecessor_tables` and fills each from the DBF file of its name in the real folder
/// `source`, read as code page 1250 whatever its header says, with the Polish letters of the texts that `cnv_bazy_pl`
/// recodes turned from `letters`; then blanks the users' passwords and builds every tag anew, all in one transaction.
/// Returns the tables that the folder lacks, which stay empty. A book whose tables are not all in their defined form
/// is sent to the structure verification first. A table that cannot be read, or holds a number too wide for the book,
/// refuses the whole import and the book stays as it was. `progress` is told each table, then, unless the letters are
/// none, `recoding_notice`.
Result<QStringList> import_predecessor(Book& book, const QString& source, DosLetters letters,
                                       const Progress& progress = {});

} // namespace qal
