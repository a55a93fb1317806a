#pragma once

#include <QString>

#include <vector>

namespace qal {

/// One row of the postal-code table: a pattern such as "38-2**", where "*" matches any character, and the
/// voivodeship's name in lower case with its Polish letters.
struct PostalArea {
    QString pattern;
    QString voivodeship;
};

/// The table of patterns, grouped by voivodeship. No code matches two of them.
const std::vector<PostalArea>& fill_kod();

/// The voivodeship of a postal code in plain letters ("lodzkie"), or an empty text. A code shorter than six characters
/// is compared on what it has, so the first pattern in table order that agrees with it wins.
QString ask_kod(const QString& code);

} // namespace qal
