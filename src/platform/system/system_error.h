#pragma once

#include <QString>

namespace qal {

/// What an error code of the system means, in Polish words, for the user.
QString system_error_words(int code);

/// The system's own text for an error code, on one line: in the language of the system, so for the error log only.
QString system_error_text(int code);

} // namespace qal
