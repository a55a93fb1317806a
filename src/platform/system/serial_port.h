#pragma once

#include <QString>

#include <optional>

namespace qal {

/// Opens a port's device for reading and closes it at once: nothing when that worked, else the system's error code.
std::optional<int> try_port(const QString& device);

} // namespace qal
