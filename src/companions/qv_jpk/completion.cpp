/*
 * Builds a copy of a JPK_V7 file with the VAT return spliced into it, and an answer file with the
 * same figures for the main program. The records of the given file, joined by two earlier months
 * for a quarterly form, become sums; `fill_return` turns these and the earlier surplus into boxes,
 * and both outputs are made from the boxes. A condition that the user can put right comes back as
 * a refusal, while missing settings and unreadable input are thrown as errors.
 */
#include "companions/qv_jpk/completion.h"

#include "companions/qv_jpk/vat_return.h"
#include "platform/files/files.h"
#include "platform/files/keyed_lines.h"
#include "platform/files/paths.h"
#include "platform/values/error.h"

#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>

namespace qal::qv_jpk {

namespace {

/// The folder in which the main program keeps a copy of every file that it writes.
QString archive_folder(const QString& folder)
{
    const QString path = path_in(folder, "JPK.CONFIG");
    QXmlStreamReader xml(read_file(path));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().value("key") == u"jpk_qal_dir")
            return Paths().resolve(xml.attributes().value("value").toString(), folder);
    }
    // A malformed JPK.CONFIG ends here too, since `atEnd` also turns true on a parse error.
    throw Error(ErrorKind::bad_format, "Brak klucza jpk_qal_dir", path);
}

// Takes the first NADPLATA line whose value parses with no decimal places; one that does not parse
// is passed over like any other line. A missing figure is an error and not a surplus of zero,
// because the amount enters the return as box P_39.
Zloty earlier_surplus(const QString& folder)
{
    const QString path = path_in(folder, "DEC_NDPL.TXT");
    for (const KeyedLine& line : read_keyed_lines(InputFile::read(path)).or_throw()) {
        if (const auto surplus = parse_number(line.value, 0); surplus && line.key == u"NADPLATA")
            return Zloty(*surplus);
    }
    throw Error(ErrorKind::bad_format, "Brak kwoty nadpłaty", path);
}

/// Goes by the time in the name, which unlike the file's own survives a move to another disk.
std::optional<QString> newest_quarterly_file(const QString& archive, Month month)
{
    const QString time_pattern = QString(14, u'?') + ".xml";
    const auto files = list_files(archive, "JPK-VAT7K_" + month.first_day().compact() + "_????????_" + time_pattern);
    if (files.empty())
        return std::nullopt;
    // The last 18 characters, 14 of time and 4 of ".xml", have a fixed width, so comparing them as
    // text puts the latest time highest. The eight characters before them do not affect the
    // choice.
    const auto written = [&](const FileEntry& file) { return file.name.right(time_pattern.size()); };
    return std::ranges::max(files, {}, written).path;
}

// Adds the two earlier months, taken from the archive, to the sums of the file at hand. A number
// that occurs in only some of the months still gets its entry, because `operator[]` starts it at
// zero.
Result<RecordSums> quarter_sums(const Records& last_month, const QString& archive)
{
    // Months 3, 6, 9 and 12 pass; 5 leaves a remainder of 2 and is refused. For June the loop
    // below fetches April and May.
    if (last_month.month.month % 3 != 0)
        return nic_z_tego("Deklarację kwartalną składa się z plikiem za ostatni miesiąc kwartału...");

    RecordSums sums = last_month.sums;
    for (const Month month : {last_month.month.plus(-2), last_month.month.plus(-1)}) {
        const auto path = newest_quarterly_file(archive, month);
        if (!path) {
            return nic_z_tego(QString("Brak pliku JPK_V7K za miesiąc %1 w folderze %2 - wygeneruj go najpierw...")
                                  .arg(month.first_day().iso().left(7), archive));
        }
        for (const auto& [number, sum] : read_records(InputFile::read(*path)).or_throw().sums)
            sums[number] += sum;
    }
    return sums;
}

/// The rest of the file passes through byte for byte.
QByteArray with_return(QByteArray content, const QString& prefix, const QString& element)
{
    // The prefix belongs to the search: in a file with "tns:" the tag begins "<tns:Ewidencja", and
    // the return goes directly in front of it.
    return content.insert(content.indexOf(("<" + prefix + "Ewidencja").toUtf8()), element.toUtf8());
}

/// Every box is answered, since the main program keeps the old figure of one that is not.
std::vector<KeyedLine> answer(ReturnForm form, Month month, const Boxes& boxes)
{
    std::vector<KeyedLine> lines{{"ROK", QString::number(month.year)},
                                 {"MIESIAC", QString::number(month.month)},
                                 {"TYP", form.type()},
                                 {"NAZWA", form.code()}};
    // Boxes that `fill_return` leaves out, such as 49 or 69, are answered with "0".
    for (int number = 10; number <= 69; ++number)
        lines.push_back({QString("P_%1").arg(number), boxes.contains(number) ? boxes.at(number).text() : "0"});
    for (const char* key : {"P_ORDZU", "P_540", "P_560", "P_660"})
        lines.push_back({key, "0"});
    lines.push_back({"NADPLATA", boxes.at(carried_forward_box).text()});
    return lines;
}

} // namespace

// Every refusal comes before the first write, so a refused file leaves neither a copy nor an
// answer.
Result<QString> complete_return(const QString& mode, const QString& folder, const QString& path)
{
    const QFileInfo file(path);
    // The folder comes as the user typed it, perhaps with a drive letter that only the main program can place.
    const QString exchange = folder_exists(folder) ? QFileInfo(folder).absoluteFilePath() : file.absolutePath();

    const auto form = ReturnForm::of_mode(mode);
    if (!form)
        return nic_z_tego("Nieznany tryb pracy: " + mode);

    const InputFile content = InputFile::read(path);
    const Records records = read_records(content).or_throw();
    // The mode QAL_DEC_K22, for instance, accepts only a file whose code is "JPK_V7K (2)".
    if (records.form_code != form->file_code())
        return nic_z_tego(QString("Tryb %1 nie pasuje do pliku %2...").arg(mode, records.form_code));
    if (records.has_return)
        return nic_z_tego("Ten plik zawiera już deklarację...");

    // The archive is looked up for quarterly forms only, so a monthly return does not need
    // JPK.CONFIG.
    const auto sums = form->quarterly ? quarter_sums(records, archive_folder(exchange)) : records.sums;
    if (!sums)
        return sums.refusal();
    const auto boxes = fill_return(*sums, earlier_surplus(exchange));
    if (!boxes)
        return boxes.refusal();

    // Only the last suffix is dropped: "a.b.xml" becomes "a.b_DEKLARACJA.xml".
    const QString completed = path_in(file.absolutePath(), file.completeBaseName() + "_DEKLARACJA.xml");
    const QString element = return_element(*form, records.month, *boxes, records.prefix);
    replace_file(completed, with_return(content.bytes, records.prefix, element));
    write_keyed_lines(path_in(exchange, "DEC_INFO.TXT"), answer(*form, records.month, *boxes));
    return completed;
}

} // namespace qal::qv_jpk
