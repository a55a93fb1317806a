#pragma once

#include "jpk/job.h"
#include "shell/book.h"

namespace qal {

class Paths;

/// The companion program in the folder that the user typed, a relative one being seen from `base`. Until the user
/// names a folder, the program that came with ours will do.
std::optional<QString> find_qv_jpk(const QString& typed_folder, const Paths& paths, const QString& base);

/// Has the companion program complete the JPK_V7 file at `path` with the VAT return, and stores the return's figures.
/// Gives the full paths of the files written for it and by it.
Result<QStringList> exchange_return(Book& book, const JpkJob& job, const QString& path, const Paths& paths);

} // namespace qal
