#pragma once

#include "platform/values/clock.h"
#include "posting/posting_file.h"
#include "shell/fiscal_year.h"
#include "shell/user.h"

namespace qal {

/// How a file is to be posted.
struct FilePosting {
    Date data; ///< the posting date of every line
    int stanowisko = 0;
    bool storno = false; ///< amounts and quantities go in negated
    /// The latest posting of the same content that the user was told of and posts again all the same; none when
    /// the user knew of none.
    std::optional<DateTime> posted_before;
};

/// Why a file was not posted.
struct FileRefusal : Refusal {
    bool faulty = false; ///< the fault lies in its lines, so another attempt cannot help
};

/// `ks_aut`: posts a whole file, which must have no unsaved changes, as one transaction; nothing when it is posted.
/// The accounts that its rows name are created even when it is refused. The book records the file's mark with the
/// lines (see `earlier_posting`), and refuses the file when it finds a posting of its content that `how` does not know.
/// A date in the month after the active one is refused when that month lies past the fiscal year's end. Once the
/// posting is committed, an empty table under the file's name goes into "doks".
std::optional<FileRefusal> post_file(Book& book, const FiscalYear& year, const User& user, const Clock& clock,
                                     const PostingFile& file, const FilePosting& how);

} // namespace qal
