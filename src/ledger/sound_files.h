#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace qal {

/// The number of sounds that a year folder holds.
inline constexpr int glob_sn = 4;

/// A record of the maker's list of sounds.
struct ListedSound {
    QString nazwa; ///< the number of the file
    QString tresc; ///< its content
};

/// The path of a year folder's sound, "1.MEM" to "4.MEM", which need not exist.
QString sound_file(const QString& year_folder, int number);
/// Whether every sound is there.
bool has_all_sounds(const QString& year_folder);

/// The records of a list, read by position and not by element name; nothing when it is not well-formed XML.
std::optional<std::vector<ListedSound>> read_sound_list(const QByteArray& xml);
/// Writes each record whose name is a positive whole number: wave data in Base64 decoded, any other text as it is.
void store_sounds(const QString& year_folder, const std::vector<ListedSound>& sounds);

} // namespace qal
