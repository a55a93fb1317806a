#pragma once

namespace qal {

/// The program's name in captions.
inline constexpr const char* ap_name = "Orvane-QAL";
/// The program's version.
inline constexpr const char* ap_ver = "v.1.71z";
/// The date of that version.
inline constexpr const char* ap_ver_data = "2025.03.14";
/// What the program is, in one line.
inline constexpr const char* ap_opis = "System finansowo księgowy - księga handlowa";
/// The maker's three contact lines: a name, an e-mail line and a telephone line.
inline constexpr const char* aut1 = "MELVIR";
inline constexpr const char* aut2 = "e-mail: biuro@melvir.example";
inline constexpr const char* aut3 = "tel. +48 22 000 00 00";
/// The code of this system within its family of programs.
inline constexpr const char* glob_sys = "QAL";

} // namespace qal
