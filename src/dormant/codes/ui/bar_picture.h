#pragma once

#include <QByteArray>
#include <QString>

namespace qal {

/// The picture of a bar pattern as the bytes of a JPEG of quality 80, made in memory (see `ean_drawing`).
QByteArray draw_ean(const QString& pattern, int module, double factor);

} // namespace qal
