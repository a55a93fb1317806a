#pragma once

#include <QString>

#include <optional>

namespace qal {

class Paths;
struct WorkingRoot;

/// Asks for the working root, starting from `proposed`; the folder as typed, or nothing after "Rezygnacja".
std::optional<QString> get_sys_dir(const Paths& paths, const WorkingRoot& root, const QString& proposed);

} // namespace qal
