#pragma once

#include <QByteArray>
#include <QString>

namespace qal {

/// The single-byte character sets of outside files.
enum class CodePage { windows_1250, latin_852, mazovia, iso_8859_2, windows_1252, mac_roman };

/// Every byte gives one character. A byte that the code page leaves undefined becomes the control character of the
/// same number and `encode` gives it back, so a text loaded under the wrong page can still be recoded.
QString decode(QByteArrayView bytes, CodePage page);
/// Every character gives one byte; "?" for one that the code page lacks.
QByteArray encode(QStringView text, CodePage page);
/// Another program's text: UTF-8 when it is valid UTF-8, without a byte-order mark; else code page 1250.
QString outside_text(QByteArrayView bytes);

} // namespace qal
