#pragma once

#include "platform/values/code_page.h"

namespace qal {

/// The 18 Polish letters.
inline constexpr const char* polish_letters = "ęĘóÓąĄśŚłŁżŻźŹćĆńŃ";

/// Recodes the Polish letters, and only them, of a text whose bytes were read as code page 1250.
QString cnv_pl(const QString& text, CodePage from, CodePage to);
/// Replaces the Polish letters by plain ones: "Łódź" becomes "Lodz".
QString cnv_pl_plain(const QString& text, CodePage from = CodePage::windows_1250);

/// The trimmed text with only the characters that outside files accept: letters, digits, blanks and `,/!?."-`.
QString only_pl(const QString& text);
/// The text in capitals, Polish ones included.
QString up_pl(const QString& text);

} // namespace qal
