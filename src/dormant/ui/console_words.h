#pragma once

#include <QStringList>

namespace qal {

/// The words of a console line; a word in double quotes may hold blanks.
QStringList console_words(const QString& line);

/// A logical value as the console shows it.
inline QString logical_text(bool value)
{
    return value ? ".T." : ".F.";
}

} // namespace qal
