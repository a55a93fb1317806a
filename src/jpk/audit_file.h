#pragma once

#include "jpk/job.h"
#include "platform/values/error.h"
#include "shell/book.h"

namespace qal {

/// An audit file that has been written.
struct AuditFile {
    QString path;
    QString text;
    QString summary;     ///< counts, sums and warnings, a line each
    QStringList written; ///< every file written, with its full path: the file, its copy and the companion's settings
};

/// Builds the job's file from one state of the book and writes it into the real `folder` and the book's archive,
/// and with it the companion's JPK.CONFIG when the return is asked for.
Result<AuditFile> pole_kr(const Book& book, const JpkJob& job, const QString& folder);

/// The sub-folder of the year that keeps a copy of every audit file.
QString jpk_archive(const Book& book);

/// The refusal for a file that could not be written: most often the user has named a wrong folder.
Refusal write_failure(const Error& error);

} // namespace qal
