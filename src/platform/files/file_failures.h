#pragma once

#include "platform/values/error.h"

// The errors of files.h, worded by what stands in the way.

namespace qal {

/// A file that cannot be read: missing, a folder, or closed to the user.
Error read_failure(const QString& path);

/// A file that cannot be written, `message` followed by the reason: no folder, a folder in its place, no right.
Error write_failure(const QString& message, const QString& path);

/// A write refused because `path` is a symbolic link: it would change whatever file the link's maker chose.
Error link_refusal(const QString& message, const QString& path);

} // namespace qal
