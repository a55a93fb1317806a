#pragma once

#include <QString>

#include <array>

namespace qal {

class Database;

/// The descriptions of up to five categories of a contractor kind, each followed by ", ", from the family's `ktrg`;
/// a code that has no category adds nothing.
QString fun_ktrg(const Database& store, const QString& kind, const std::array<int, 5>& codes);

} // namespace qal
