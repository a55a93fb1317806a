#pragma once

#include <QString>

#include <functional>

namespace qal {

/// Shows a help text; empty when the program has none.
using HelpSlot = std::function<void(const QString& topic)>;

} // namespace qal
