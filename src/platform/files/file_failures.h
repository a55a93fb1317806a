#pragma once

#include "platform/values/error.h"

// The errors of files.h, worded by what stands in the way.

namespace qal {

class OpenFolder;

/// A file that cannot be read: missing, a folder, or closed to the user.
Error read_failure(const QString& path);

/// A file that cannot be written, `message` followed by the reason: no folder, a folder in its place, no right, or
/// else what the system said (`reason`, an `errno`), in Polish; the system's own words go to the error log.
Error write_failure(const QString& message, const QString& path, int reason = 0);

/// A write refused because `path` is a symbolic link: it would change whatever file the link's maker chose.
Error link_refusal(const QString& message, const QString& path);

/// The folder of `path`, held open for a write into it, checked at the moment of the write: a link in the folder's
/// place is refused, naming the folder, and any other failure names `path` as `write_failure` does.
OpenFolder folder_to_write(const QString& path, const QString& message);

/// Tells the error log of a trouble that a write passes over so that the user's own write goes on (see
/// `FileTroubleLog`).
void note_file_trouble(const Error& trouble);

} // namespace qal
