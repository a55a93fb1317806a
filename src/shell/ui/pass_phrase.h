#pragma once

#include <QString>

namespace qal {

/// Asks for the pass phrase of an operation that cannot be undone; true once a text that begins with it, in any
/// letter case, was confirmed.
bool tak_nie(const QString& operation, const QString& phrase);

} // namespace qal
