#pragma once

#include "jpk/job.h"
#include "shell/book.h"

namespace qal {

class Companions;
class Paths;

/// The companion program, which runs from our own folder only: refused when the folder that the user typed, a relative
/// one being seen from `base`, is another one, or when it is missing.
Result<QString> find_qv_jpk(const Companions& companions, const QString& typed_folder, const Paths& paths,
                            const QString& base);

/// Has the companion program complete the JPK_V7 file at `path` with the VAT return, and stores the return's figures.
/// Gives the full paths of the files written for it and by it.
Result<QStringList> exchange_return(Book& book, const JpkJob& job, const QString& path, const Companions& companions,
                                    const Paths& paths);

} // namespace qal
