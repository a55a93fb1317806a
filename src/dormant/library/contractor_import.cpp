#include "dormant/library/contractor_import.h"

#include "platform/files/data_table.h"
#include "platform/files/files.h"
#include "platform/values/code_page.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shell/texts.h"

#include <QFileInfo>

namespace qal {
namespace {

constexpr qsizetype longest_tagged_line = 250;

#define KOV_FIELDS(FIELD)  \
    FIELD(kod, N<6>)       \
    FIELD(nazwa, C<80>)    \
    FIELD(kraj, C<2>)      \
    FIELD(kod_poczt, C<6>) \
    FIELD(miasto, C<50>)   \
    FIELD(adres, C<50>)    \
    FIELD(nip, C<15>)      \
    FIELD(nip_ue, C<15>)   \
    FIELD(regon, C<15>)    \
    FIELD(konto, C<40>)    \
    FIELD(platnik, N<6>)   \
    FIELD(termin, N<5>)    \
    FIELD(status, C<1>)    \
    FIELD(stan_k, C<1>)    \
    FIELD(tel_1, C<20>)    \
    FIELD(tel_2, C<20>)    \
    FIELD(faks_1, C<20>)   \
    FIELD(faks_2, C<20>)   \
    FIELD(strona, C<50>)   \
    FIELD(e_mail, C<50>)   \
    FIELD(rezerwa, C<10>)
/// A record of a KOV file: its columns in their order, each as wide as the other program writes it.
QAL_ROW(KovRecord, KOV_FIELDS);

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
    return line.mid(from, to < 0 ? -1 : to - from);
}

QString unescaped(const QString& text)
{
    return QString(text).replace("&quot;", "\"");
}

/// The name that sets a read file aside: its last character becomes "$".
QString set_aside(const QString& path)
{
    return path.left(path.size() - 1) + u'$';
}

} // namespace

Read<ImportedCustomer> czyt_kov(const InputFile& file)
{
    const auto lines = lines_of(file);
    if (lines.empty())
        return ImportedCustomer{};
    const QStringList columns = decode(lines.front().bytes, CodePage::windows_1250).split(u'\t');
    DataTable first{
        .fields = KovRecord::row_type().specs(), .rows = {std::vector<Value>{}}, .places = {lines.front().number}};
    for (const FieldSpec& field : first.fields) {
        const QString value = unquoted(columns.value(qsizetype(first.rows[0].size())));
        if (field.type == FieldType::number && !whole(value))
            return Unreadable::at(file, FilePart::line, 1, "numer kontrahenta, płatnika albo termin nie jest liczbą");
        first.rows[0].emplace_back(value);
    }
    // Every text is cut to its column's width; a number too wide refuses the file.
    const auto records = first.as<KovRecord>(file, FilePart::line);
    if (!records)
        return records.refusal();
    const KovRecord& kov = records->front();
    if (kov.kod == 0)
        return ImportedCustomer{};
    if (kov.kod < 0)
        return Unreadable::at(file, FilePart::line, 1, "numer kontrahenta jest ujemny");

    SiblingCustomer customer{
        .kod = kov.kod,
        .nazwa = kov.nazwa,
        .nazwa_1 = kov.nazwa.left(50),
        .nazwa_2 = kov.nazwa.mid(50, 30),
        .nazwa_3 = postal_line(kov.kod_poczt, kov.miasto),
        .nazwa_4 = kov.adres,
        .nip = is_blank(kov.nip) ? kov.nip_ue : kov.nip,
        .regon = kov.regon,
        .platnik = kov.platnik,
        .tel_2 = both(kov.tel_1, kov.tel_2),
        .fax_2 = both(kov.faks_1, kov.faks_2),
        .e_mail = kov.e_mail,
        .termin = kov.termin,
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
        const QString text = outside_text(line.bytes).left(longest_tagged_line);
        if (const auto value = tagged(text, "TYP")) {
            type = value->left(2);
            typed = true;
        }
        if (const qsizetype at = text.indexOf("<AKRONIM>"); at >= 0) {
            const auto number = whole(text.mid(at + 9 + 1, 5));
            if (!number)
                return Unreadable::at(file, FilePart::line, line.number, "numer kontrahenta nie jest liczbą");
            code = *number;
        }
        for (const QString& tag : texts)
            if (const auto value = tagged(text, tag))
                values[tag] = *value;
    }
    if (code == 0 || (typed && type != u"16" && type != u"24"))
        return ImportedCustomer{};

    const QString first = unescaped(values["NAZWA1"]);
    SiblingCustomer customer{
        .kod = code,
        .nazwa = first,
        .nazwa_1 = first,
        .nazwa_2 = unescaped(values["NAZWA2"]),
        .nazwa_3 = postal_line(values["KODP"], unescaped(values["MIASTO"])),
        .nazwa_4 = unescaped(values["ULICA"]),
        .nip = values["NIPE"],
        .regon = values["REGON"],
    };
    return ImportedCustomer{customer, {"nazwa", "nazwa_1", "nazwa_2", "nazwa_3", "nazwa_4", "nip", "regon"}};
}

ContractorImport imp_kov(const QString& exchange_folder, const QString& register_folder, const Progress& progress)
{
    ContractorImport done;
    if (exchange_folder.trimmed().isEmpty())
        return done;

    // A file that cannot be read or stored stays where it is, so that the next import tries it again; the others go on.
    const auto import = [&](const FileEntry& entry, auto reader) {
        progress("C Z E K A J . . . trwa aktualizacja danych o kontrahentach - " + entry.name);
        const auto skip = [&](const QString& reason) { done.skipped.push_back({entry.name, reason}); };
        bool stored = false;
        try {
            const auto read = reader(InputFile::read(entry.path));
            if (!read)
                return skip(read.refusal().message);
            if (!read->fields.isEmpty())
                if (auto taken = store_sibling_customer(register_folder, read->customer, read->fields); !taken)
                    return skip(taken.refusal().text);
            stored = true;
            const QString aside = set_aside(entry.path);
            remove_file(aside);
            move_file(entry.path, aside);
        } catch (const Error& error) {
            if (error.kind() == ErrorKind::internal)
                throw;
            const QString reason = QString(error.text()).replace(u'\n', u' ');
            return skip(stored ? "dane zapisane, ale nie mogę zmienić nazwy pliku: " + reason : reason);
        }
        done.read << entry.name;
    };
    for (const FileEntry& entry : list_files(exchange_folder, "*.KOV"))
        import(entry, czyt_kov);
    for (const FileEntry& entry : list_files(exchange_folder, "?????.XML"))
        if (QFileInfo(entry.name).completeBaseName().size() == 5)
            import(entry, czyt_kox);
    return done;
}

} // namespace qal
