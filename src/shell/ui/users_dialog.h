#pragma once

#include <QString>

#include <functional>

namespace qal {

struct Context;

/// Administers the users of the current year's book, behind the general password. `tev_help` may be empty.
void sys_kody(const Context& context, const std::function<void(const QString& topic)>& tev_help);

} // namespace qal
