#pragma once

#include <QString>

namespace qal {

// A reversible way of writing a short code of the family's programs as digits. It hides nothing: whoever has two
// scrambled texts can read them, so it must never guard a password or a key.

/// Each of the first `length` characters of the text as four digits: the base less its position (from 1) less its
/// code in code page 1250. A position past the text's end counts as code 0.
QString szyfr_c(const QString& text, int length, int base);
/// The text of `length` characters that `szyfr_c` made these digits of.
QString deszyfr_c(const QString& digits, int length, int base);

} // namespace qal
