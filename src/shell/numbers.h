#pragma once

#include "platform/values/decimal.h"

namespace qal {

/// The number in `width` characters with zeros for its leading blanks; a minus sign stops the zeros ("0-5").
QString strzero(Number number, int width, int decimals = 0);
QString strzero(qint64 number, int width);

/// The number in a picture such as "999,999,999.99"; only blanks for zero.
QString transzero(Number number, QStringView picture);

/// The number with which a text begins, with a comma or a point before its decimals.
Decimal<6> vals(const QString& text);

/// The number with at least one decimal and a decimal comma, unpadded; asterisks when wider than `width`.
QString val_coma(Number number, int width, int decimals);
/// Another name of `val_coma`.
inline QString kw_krop(Number number, int width, int decimals)
{
    return val_coma(number, width, decimals);
}

/// The number with `decimals` places, or with as many more, up to four, as it needs.
Number round_spec(Number number, int decimals);

} // namespace qal
