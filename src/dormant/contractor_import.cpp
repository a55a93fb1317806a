/*
 * Brings customers from exchange files into a register folder. imp_kov takes the KOV files first
 * and the XML files after them; each is read, its named fields are stored, and it is renamed so
 * that its extension no longer matches. A reader that finds no customer to take returns an empty
 * field list, and the file is still set aside. A refusal ends the run with that file in place,
 * while the files before it stay stored and renamed.
 */
#include "dormant/contractor_import.h"

#include "platform/files/files.h"
#include "platform/values/code_page.h"
#include "platform/values/error.h"

#include <QFileInfo>

namespace qal {
namespace {

constexpr int kov_columns = 21;
constexpr qsizetype longest_tagged_line = 250;

/// The columns of a KOV record that the register takes, by their place from 0.
enum Kov {
    kod = 0,
    nazwa = 1,
    kod_poczt = 3,
    miasto = 4,
    adres = 5,
    nip = 6,
    nip_ue = 7,
    regon = 8,
    platnik = 10,
    termin = 11,
    tel_1 = 14,
    tel_2 = 15,
    faks_1 = 16,
    faks_2 = 17,
    e_mail = 19,
};

// The length test keeps a lone quotation mark from counting as both the opening and the closing
// one.
QString unquoted(QString value)
{
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

/// A whole number of a column, or nothing when it holds anything else; an empty column is 0.
std::optional<int> whole(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool read = false;
    const int number = text.trimmed().toInt(&read);
    return read ? std::optional(number) : std::nullopt;
}

// The separator stays when a number is missing: an empty first and "123" give "; 123".
QString both(const QString& first, const QString& second)
{
    return first.trimmed() + "; " + second.trimmed();
}

/// The text between a tag and its closing tag, or after the tag to the end of the line.
std::optional<QString> tagged(const QString& line, const QString& tag)
{
    const QString opening = '<' + tag + '>';
    const qsizetype at = line.indexOf(opening);
    if (at < 0)
        return std::nullopt;
    const qsizetype from = at + opening.size();
    const qsizetype to = line.indexOf("</" + tag + '>', from);
    // A length of -1 makes mid take the rest of the line.
    return line.mid(from, to < 0 ? -1 : to - from);
}

QString unescaped(const QString& text)
{
    return QString(text).replace("&quot;", "\"");
}

/// The name that sets a read file aside: its last character becomes "$".
QString set_aside(const QString& path)
{
    // "123.KOV" becomes "123.KO$".
    return path.left(path.size() - 1) + u'$';
}

} // namespace

Read<ImportedCustomer> czyt_kov(const InputFile& file)
{
    const auto lines = lines_of(file);
    if (lines.empty())
        return ImportedCustomer{};
    // Only the first line is read as a record; later lines are ignored.
    QStringList columns = decode(lines.front().bytes, CodePage::windows_1250).split(u'\t');
    // Short records are filled up so that every place in Kov can be indexed.
    while (columns.size() < kov_columns)
        columns << QString();
    for (QString& column : columns)
        column = unquoted(column);

    const auto code = whole(columns[kod]);
    const auto payer = whole(columns[platnik]);
    const auto term = whole(columns[termin]);
    // This comes before the test for code 0, so an unreadable payer or term refuses the file even
    // when the code is 0.
    if (!code || !payer || !term)
        return Unreadable::at(file, FilePart::line, 1, "numer kontrahenta, płatnika albo termin nie jest liczbą");
    if (*code == 0)
        return ImportedCustomer{};
    if (*code < 0 || *code > 999999)
        return Unreadable::at(file, FilePart::line, 1, "numer kontrahenta ma więcej niż 6 cyfr");

    // The name is cut to 80 characters and split 50 and 30: one of 60 characters puts 50 in
    // nazwa_1 and 10 in nazwa_2.
    const QString name = columns[nazwa].left(80);
    SiblingCustomer customer{
        .kod = *code,
        .nazwa = name,
        .nazwa_1 = name.left(50),
        .nazwa_2 = name.mid(50, 30),
        .nazwa_3 = columns[kod_poczt].trimmed() + u' ' + columns[miasto],
        .nazwa_4 = columns[adres],
        .nip = columns[nip].trimmed().isEmpty() ? columns[nip_ue] : columns[nip],
        .regon = columns[regon],
        .platnik = *payer,
        .tel_2 = both(columns[tel_1], columns[tel_2]),
        .fax_2 = both(columns[faks_1], columns[faks_2]),
        .e_mail = columns[e_mail],
        .termin = *term,
    };
    return ImportedCustomer{customer,
                            {"nazwa", "nazwa_1", "nazwa_2", "nazwa_3", "nazwa_4", "nip", "regon", "platnik", "tel_2",
                             "fax_2", "e_mail", "termin"}};
}

Read<ImportedCustomer> czyt_kox(const InputFile& file)
{
    QString type;
    bool typed = false;
    int code = 0;
    std::map<QString, QString> values;
    const QStringList texts{"NAZWA1", "NAZWA2", "KODP", "MIASTO", "ULICA", "KRAJ", "NIPE", "REGON"};
    for (const InputLine& line : lines_of(file)) {
        // The cut comes before the search, so a tag that starts past the limit is not found, and a
        // value whose closing tag is cut off runs to the end of what is left.
        const QString text = outside_text(line.bytes).left(longest_tagged_line);
        if (const auto value = tagged(text, "TYP")) {
            type = value->left(2);
            typed = true;
        }
        if (const qsizetype at = text.indexOf("<AKRONIM>"); at >= 0) {
            // Skips the nine characters of the tag and one more, then reads five:
            // "<AKRONIM>K00123" gives 123.
            const auto number = whole(text.mid(at + 9 + 1, 5));
            if (!number)
                return Unreadable::at(file, FilePart::line, line.number, "numer kontrahenta nie jest liczbą");
            code = *number;
        }
        // A tag that occurs again on a later line replaces the earlier value.
        for (const QString& tag : texts)
            if (const auto value = tagged(text, tag))
                values[tag] = *value;
    }
    // A file without a TYP tag is accepted as long as it has a code; with one, only types 16 and
    // 24 are.
    if (code == 0 || (typed && type != u"16" && type != u"24"))
        return ImportedCustomer{};

    const QString first = unescaped(values["NAZWA1"]);
    SiblingCustomer customer{
        .kod = code,
        .nazwa = first,
        .nazwa_1 = first,
        .nazwa_2 = unescaped(values["NAZWA2"]),
        .nazwa_3 = values["KODP"] + u' ' + unescaped(values["MIASTO"]),
        .nazwa_4 = unescaped(values["ULICA"]),
        .nip = values["NIPE"],
        .regon = values["REGON"],
    };
    // The payer, telephones, e-mail and term are not read from this format, so they are left out
    // of the list of fields to store.
    return ImportedCustomer{customer, {"nazwa", "nazwa_1", "nazwa_2", "nazwa_3", "nazwa_4", "nip", "regon"}};
}

Result<ContractorImport> imp_kov(const QString& exchange_folder, const QString& register_folder,
                                 const Progress& progress)
{
    ContractorImport done;
    if (exchange_folder.trimmed().isEmpty())
        return done;

    const auto import = [&](const FileEntry& entry, auto reader) -> Result<> {
        progress("C Z E K A J . . . trwa aktualizacja danych o kontrahentach - " + entry.name);
        const auto read = reader(InputFile::read(entry.path));
        if (!read)
            return read.refusal().refusal();
        if (!read->fields.isEmpty())
            if (auto stored = store_sibling_customer(register_folder, read->customer, read->fields); !stored)
                return stored.refusal();
        // Renaming comes after storing, so a refused file keeps its name and is found again by the
        // next run. A file set aside earlier under the same name is deleted to make room.
        const QString aside = set_aside(entry.path);
        remove_file(aside);
        move_file(entry.path, aside);
        done.read << entry.name;
        return {};
    };
    for (const FileEntry& entry : list_files(exchange_folder, "*.KOV"))
        if (auto imported = import(entry, czyt_kov); !imported)
            return imported.refusal();
    // The base name is measured as well as matched, so only names of exactly five characters
    // before the extension are read.
    for (const FileEntry& entry : list_files(exchange_folder, "?????.XML"))
        if (QFileInfo(entry.name).completeBaseName().size() == 5)
            if (auto imported = import(entry, czyt_kox); !imported)
                return imported.refusal();
    return done;
}

} // namespace qal
