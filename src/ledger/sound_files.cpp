/*
 * Reads a list of sounds from XML and writes them as numbered files into a year folder. Reading
 * keeps the content as text; whether it is wave data is decided only when it is stored.
 */
#include "ledger/sound_files.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/code_page.h"
#include "shell/texts.h"

#include <QXmlStreamReader>
#include <ranges>

namespace qal {
namespace {

ListedSound read_record(QXmlStreamReader& reader)
{
    ListedSound sound;
    // The first child gives the number; each later one overwrites the content, so the last one
    // counts.
    for (bool first = true; reader.readNextStartElement(); first = false)
        (first ? sound.nazwa : sound.tresc) = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    return sound;
}

QByteArray content_of(const ListedSound& sound)
{
    // Decoding skips characters outside the Base64 alphabet, so plain text yields bytes too; only
    // a result that starts with RIFF is taken for wave data.
    const QByteArray wave = QByteArray::fromBase64(sound.tresc.toLatin1());
    return wave.startsWith("RIFF") ? wave : encode(sound.tresc, CodePage::windows_1250);
}

} // namespace

QString sound_file(const QString& year_folder, int number)
{
    return path_in(year_folder, QString::number(number) + ".mem");
}

bool has_all_sounds(const QString& year_folder)
{
    return std::ranges::all_of(std::views::iota(1, glob_sn + 1),
                               [&](int number) { return file_exists(sound_file(year_folder, number)); });
}

std::optional<std::vector<ListedSound>> read_sound_list(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    std::vector<ListedSound> sounds;
    if (reader.readNextStartElement())
        while (reader.readNextStartElement())
            sounds.push_back(read_record(reader));
    return reader.hasError() ? std::nullopt : std::optional(sounds);
}

void store_sounds(const QString& year_folder, const std::vector<ListedSound>& sounds)
{
    for (const ListedSound& sound : sounds) {
        const QString name = sound.nazwa.trimmed();
        // An empty name, "0" and a number too large for an int all convert to 0 and are skipped.
        if (only_dig(name) == name && name.toInt() > 0)
            replace_file(sound_file(year_folder, name.toInt()), content_of(sound));
    }
}

} // namespace qal
