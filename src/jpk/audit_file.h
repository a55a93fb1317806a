#pragma once

#include "jpk/job.h"
#include "platform/values/error.h"
#include "shell/book.h"

#include <QStringList>

namespace qal {

/// An audit file that has been written, and stays on disk: a month of a large journal runs to tens of megabytes.
struct WrittenAuditFile {
    QString path;
    QString summary;     ///< counts, sums and warnings, a line each
    QStringList written; ///< every file written, with its full path: the file, its copy and the companion's settings
};

/// An audit file with its text at hand.
struct AuditFile {
    QString path;
    QString text;
    QString summary;     ///< counts, sums and warnings, a line each
    QStringList written; ///< every file written, with its full path: the file, its copy and the companion's settings
};

/// Builds the job's file from one state of the book and writes it, as it grows, into the real `folder` and the
/// book's archive, and with it the companion's JPK.CONFIG when the return is asked for. Each file takes its place
/// whole at the end; after a refusal or a failure the folder keeps what it held.
Result<WrittenAuditFile> write_audit_file(const Book& book, const JpkJob& job, const QString& folder);

/// The same, with the file's text read back, for a caller that checks or shows the whole of it.
Result<AuditFile> pole_kr(const Book& book, const JpkJob& job, const QString& folder);

/// The sub-folder of the year that keeps a copy of every audit file.
QString jpk_archive(const Book& book);

/// The refusal for a file that could not be written: most often the user has named a wrong folder.
Refusal write_failure(const Error& error);

} // namespace qal
