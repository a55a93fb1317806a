#include "companions/qv_qal_convert/invoice_register.h"

#include "platform/files/csv.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/code_page.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

#include <array>
#include <span>
#include <string_view>

namespace qal::qv_qal_convert {
namespace {

/// The answer's fields in their order: the register's column and the width.
struct AnswerField {
    const char* column;
    int width;
    bool amount = false;
    bool whole = false; ///< cut, it would say something else: a line whose value is longer is refused
};

constexpr std::array<AnswerField, 13> answer_fields{{
    {"data", 10},
    {"data2", 10},
    {"numer", 20, false, true},
    {"skrot", 30},
    {"nazwa1", 60},
    {"nazwa2", 60},
    {"nazwa3", 60},
    {"nazwa4", 60},
    {"nip", 15, false, true},
    {"netto", 12, true, true},
    {"vat", 12, true, true},
    {"brutto", 12, true, true},
    {"stawka", 2, false, true},
}};

constexpr std::array required{"data", "numer", "netto", "vat", "brutto"};

/// An amount with a decimal comma or point; with both, the last one is the decimal one. An empty one is 0.
std::optional<Number> amount_of(const QString& text)
{
    return text.isEmpty() ? std::optional(Number(0, 2)) : parse_written_amount(text, 2);
}

/// Cut to the width, then padded: texts to the left, amounts and the rate to the right.
QString placed(const QString& text, int width, bool right)
{
    const QString cut = text.left(width);
    return right ? cut.rightJustified(width) : cut.leftJustified(width);
}

/// The characters that code page 1250 lacks become "?", so that every character is one byte of the answer.
QString in_1250(const QString& text)
{
    return decode(encode(text, CodePage::windows_1250), CodePage::windows_1250);
}

} // namespace

Read<QStringList> answer_lines(const InputFile& source)
{
    const std::vector<InputLine> lines = lines_of(source);
    if (lines.empty())
        return Unreadable::at(source, FilePart::file, 0, "plik nie ma wiersza nagłówka z nazwami kolumn");
    std::array<int, answer_fields.size()> place{};
    const QStringList header = quoted_fields(outside_text(lines.front().bytes), u';');
    for (size_t field = 0; field < answer_fields.size(); ++field) {
        place[field] = -1;
        for (int column = 0; column < header.size(); ++column)
            if (header[column].trimmed().compare(answer_fields[field].column, Qt::CaseInsensitive) == 0)
                place[field] = column;
    }
    for (const char* name : required)
        for (size_t field = 0; field < answer_fields.size(); ++field)
            if (answer_fields[field].column == std::string_view(name) && place[field] < 0)
                return Unreadable::at(source, FilePart::line, 1,
                                      QString("brak kolumny \"%1\" w wierszu nagłówka").arg(name));

    QStringList answer;
    for (const InputLine& line : std::span(lines).subspan(1)) {
        const QString text = outside_text(line.bytes);
        if (text.trimmed().isEmpty())
            continue;
        const QStringList fields = quoted_fields(text, u';');
        QString out;
        for (size_t field = 0; field < answer_fields.size(); ++field) {
            const AnswerField& wanted = answer_fields[field];
            const bool rate = wanted.column == std::string_view("stawka");
            QString value = in_1250(fields.value(place[field]).trimmed());
            if (wanted.amount) {
                const auto number = amount_of(value);
                if (!number)
                    return Unreadable::at(source, FilePart::line, line.number,
                                          QString("kwota %1 \"%2\" nie jest liczbą").arg(wanted.column, value));
                value = number->text();
            } else if (field == 0) {
                // A date that is no date is left blank: the window counts such invoices and posts them nowhere.
                value = Date::parse(value).text();
            } else if (rate) {
                value = value.remove(u'%').trimmed();
            }
            if (wanted.whole && value.size() > wanted.width)
                return Unreadable::at(source, FilePart::line, line.number,
                                      QString("wartość \"%1\" kolumny %2 nie mieści się w %3 znakach pola odpowiedzi")
                                          .arg(value, wanted.column)
                                          .arg(wanted.width));
            out += placed(value, wanted.width, wanted.amount || rate);
        }
        answer << out;
    }
    return answer;
}

Result<QString> convert(const QString& file, const QString& variant, const QString& answer_folder)
{
    if (variant != QLatin1StringView(register_variant))
        return Refusal{QString("Nieznany rodzaj pliku: %1 (znam tylko %2).").arg(variant, register_variant)};
    if (answer_folder.isEmpty())
        return Refusal{QString("Nie podano foldera odpowiedzi w zmiennej %1.").arg(answer_folder_variable)};
    const auto lines = answer_lines(InputFile::read(file));
    if (!lines)
        return Refusal{lines.refusal().text()};
    make_folder(answer_folder);
    const QString path = path_in(answer_folder, answer_name);
    replace_file(path, encode(lines->isEmpty() ? QString() : lines->join("\r\n") + "\r\n", CodePage::windows_1250));
    return path;
}

} // namespace qal::qv_qal_convert
