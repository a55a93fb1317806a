#pragma once

#include "platform/values/date.h"
#include "platform/values/error.h"

namespace qal {

/// The error log of a working root: one line for each failure shown, with the words of the library that failed.
QString error_log_in(const QString& p_main);

/// Adds the failure to the log. A log that cannot be written is passed over: the user is being told of the failure
/// itself, and a second message about the log would only hide it.
void log_error(const QString& log, const Error& error, DateTime now);

} // namespace qal
