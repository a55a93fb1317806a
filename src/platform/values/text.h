#pragma once

#include <QString>

namespace qal {

/// The text without trailing blanks, as it is stored.
QString trim_right(QString text);
/// The text as a field of this width keeps it: cut, without trailing blanks.
QString fit(QString text, int width);
/// Exactly `width` characters: cut, or filled with blanks on the right.
QString pad_right(const QString& text, int width);
/// At least `width` characters, filled with blanks on the left.
QString pad_left(const QString& text, int width);
/// Whether the text holds nothing but blanks.
bool is_blank(QStringView text);

/// Capitals, Polish ones included. Always as long as the text, so that masks and keys keep their positions.
QString upper(QString text);
/// Small letters, Polish ones included. Always as long as the text.
QString lower(QString text);

} // namespace qal
