#pragma once

#include <QStringList>

namespace qal::print {

/// The names of the printers that the system offers, as it names them.
QStringList printer_names();

} // namespace qal::print
