#pragma once

#include <QString>

#include <optional>

namespace qal {

struct Context;

/// Asks for the working root, starting from `proposed`; the folder as typed, or nothing after "Rezygnacja".
std::optional<QString> get_sys_dir(const Context& context, const QString& proposed);

} // namespace qal
