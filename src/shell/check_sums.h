#pragma once

#include <QByteArray>
#include <QString>

namespace qal {

/// The CRC-16/XMODEM of a text in code page 1250, in hexadecimal without leading zeros; "00" for zero.
QString sum_16(const QString& text);

/// Which lines of a file its check line covers.
enum class CheckedLines {
    numbered, ///< those that begin with a number other than zero
    labelled, ///< those with anything but blanks in their first six characters
};

/// The count and the character sum of a file's lines agree with its own "C_SUM=" line.
bool check_c_sum(const QString& path, CheckedLines checked = CheckedLines::numbered);

/// The unsigned number held by up to eight little-endian bytes.
quint64 char_to_bin(QByteArrayView bytes);

} // namespace qal
