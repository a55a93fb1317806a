#pragma once

#include "platform/values/decimal.h"

namespace qal {

/// The number right-aligned in `width` characters with these decimals; asterisks when it does not fit.
QString str(Number number, int width, int decimals = 0);
QString str(qint64 number, int width);

/// The number in a picture such as "999,999,999.99": "9" is a digit position, "," a separator shown only between
/// digits, "." the point. As wide as the picture; a number too large for it comes out wider, never cut.
QString format_picture(Number number, QStringView picture);
/// The count of decimals that a picture shows.
int picture_decimals(QStringView picture);
/// The number with all its decimals and with thousands separated, unpadded: "-1,234.50".
QString grouped(Number number);

} // namespace qal
