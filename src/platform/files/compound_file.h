#pragma once

#include <QByteArray>
#include <QString>

namespace qal {

/// A compound file, the container of a workbook, that holds one named stream.
QByteArray compound_file(const QString& stream_name, QByteArray stream);

} // namespace qal
