#pragma once

#include <QString>

#include <optional>

namespace qal {

/// The spare about box `info` under the caller's title: the maker and the program, until "Wciśnij mnie...".
void info(const QString& title);

/// The spare working-folder prompt under the caller's title: the folder typed or picked when "Gotowe" is pressed,
/// as it stands, whether or not it exists; nothing after Esc.
std::optional<QString> get_sys_dir_class(const QString& title);

} // namespace qal
