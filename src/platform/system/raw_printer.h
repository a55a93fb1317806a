#pragma once

#include <QByteArray>
#include <QString>

namespace qal {

/// Sends bytes unchanged to a printer: an existing device file when the name is a path ("/dev/usb/lp0"), else the print
/// queue of that name, which passes them on without a driver. False when the printer could not be opened or did not
/// take every byte.
[[nodiscard]] bool write_raw_to_printer(const QString& name, const QByteArray& bytes);

} // namespace qal
