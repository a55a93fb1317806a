/*
 * Writes a table as an Excel workbook: a stream of records, wrapped in a compound file under the
 * name "Book". `write_xls` cuts the rows into sheets, `sheet_from` makes the records of each, and
 * `workbook_header` goes before them with the place where each begins. Cells refer to their
 * formats by index alone, so the order in which `put_formats` writes these must match the format
 * constants.
 */
#include "platform/files/xls.h"

#include "platform/files/bytes.h"
#include "platform/files/compound_file.h"
#include "platform/files/files.h"
#include "platform/values/error.h"

namespace qal {
namespace {

constexpr size_t rows_per_sheet = 16384 - 1; // under the field names
constexpr size_t most_columns = 256;
constexpr int longest_text = 255;
constexpr int most_decimals = 9;

enum class Record : quint16 {
    end = 0x000A,
    date_mode = 0x0022,
    font = 0x0031,
    workbook_window = 0x003D,
    code_page = 0x0042,
    column = 0x007D,
    sheet = 0x0085,
    cell_format = 0x00E0,
    dimensions = 0x0200,
    number = 0x0203,
    label = 0x0204,
    logical = 0x0205,
    sheet_window = 0x023E,
    style = 0x0293,
    picture = 0x041E,
    begin = 0x0809,
};

// The cell formats by index. The 15 of the built-in styles must come first.
constexpr int general_format = 15;
constexpr int date_format = 16;
constexpr int time_format = 17;
constexpr int first_number_format = 18; // no decimals; each further one has one more

// Each record is its code, the length of its body in 16 bits, and the body. Without a body the
// length is 0.
void put(Bytes& stream, Record record, const Bytes& body = {})
{
    stream.u16(quint16(record)).u16(body.size()).raw(body.data());
}

void put_begin(Bytes& stream, bool sheet)
{
    put(stream, Record::begin, Bytes().u16(0x0500).u16(sheet ? 0x0010 : 0x0005).u16(0x096C).u16(1993));
}

// The length goes into a single byte, so the text may have at most 255 bytes. Cell texts do not
// pass here; their length takes two.
QByteArray short_text(const QByteArray& text)
{
    return char(text.size()) + text;
}

void put_cell_format(Bytes& stream, int picture, bool style)
{
    constexpr int bottom_aligned = 0x20;
    const int own_attributes = style ? 0 : 0x04;
    Bytes body;
    body.u16(0).u16(picture).u16(style ? 0xFFF5 : 0x0001).u8(bottom_aligned).u8(own_attributes);
    put(stream, Record::cell_format, body.u32(0x20C0).u32(0)); // the system's colours, no borders
}

// Pictures are numbered from 164, and the cell formats after the general one take them in the same
// order. Two decimals, "0.00", stand fifth in the list: picture 168, cell format 20, which is
// `first_number_format` + 2.
void put_formats(Bytes& stream)
{
    constexpr int required_fonts = 5;
    constexpr int first_own_picture = 164;
    constexpr int east_european = 238;
    for (int font = 0; font < required_fonts; ++font)
        put(stream, Record::font,
            Bytes().u16(200).u16(0).u16(0x7FFF).u16(400).u32(0).u8(east_european).u8(0).raw(short_text("Arial")));

    // The date, the time and "0" must stay first and in this order, since `date_format`,
    // `time_format` and `first_number_format` count on it.
    QList<QByteArray> pictures{"yyyy\\.mm\\.dd", "yyyy\\.mm\\.dd\\ hh:mm:ss", "0"};
    for (int decimals = 1; decimals <= most_decimals; ++decimals)
        pictures.append("0." + QByteArray(decimals, '0'));
    for (int index = 0; index < pictures.size(); ++index)
        put(stream, Record::picture, Bytes().u16(first_own_picture + index).raw(short_text(pictures[index])));

    for (int index = 0; index <= general_format; ++index)
        put_cell_format(stream, 0, index < general_format);
    for (int index = 0; index < pictures.size(); ++index)
        put_cell_format(stream, first_own_picture + index, false);
    put(stream, Record::style, Bytes().u16(0x8000).u8(0).u8(0xFF));
}

/// The start of the stream, which says where each sheet lies when it is itself `own_size` long.
Bytes workbook_header(const std::vector<Bytes>& sheets, CodePage page, qint64 own_size)
{
    Bytes stream;
    put_begin(stream, false);
    put(stream, Record::code_page, Bytes().u16(page == CodePage::latin_852 ? 852 : 1250));
    put(stream, Record::workbook_window, Bytes().u32(0).u16(16000).u16(9000).u16(0x38).u32(0).u16(1).u16(600));
    put(stream, Record::date_mode, Bytes().u16(0));
    put_formats(stream);
    // The first sheet begins where the header ends. With a header of 1000 bytes and a first sheet
    // of 400, the offsets are 1000 and 1400.
    qint64 offset = own_size;
    for (size_t index = 0; index < sheets.size(); ++index) {
        const QByteArray name = "Arkusz" + QByteArray::number(qint64(index + 1));
        put(stream, Record::sheet, Bytes().u32(offset).u16(0).raw(short_text(name)));
        offset += sheets[index].size();
    }
    put(stream, Record::end);
    return stream;
}

// The type of the value chooses the record. What is no number, logical value or date with a serial
// number is written as text, and an empty text gets no record at all, which leaves the cell blank.
void put_cell(Bytes& stream, size_t row, size_t column, const Value& value, CodePage page)
{
    const auto cell = [&](int format) { return Bytes().u16(row).u16(column).u16(format); };
    const bool is_date = std::holds_alternative<Date>(value);
    const bool is_time = std::holds_alternative<DateTime>(value);

    if (const auto* number = std::get_if<Number>(&value)) {
        // The format only governs the display; the number itself is stored as a double. Beyond
        // nine decimals the format for nine is used.
        const int format = first_number_format + std::min(number->decimals, most_decimals);
        put(stream, Record::number, cell(format).f64(number->to_double()));
    } else if (const auto* logical = std::get_if<bool>(&value)) {
        put(stream, Record::logical, cell(general_format).u8(*logical).u8(0));
    } else if ((is_date || is_time) && as_date(value) >= Date(1900, 3, 1)) { // earlier days have no serial number
        // Days are counted from 1899-12-30, with the time as a fraction of a day: noon on
        // 1900-03-01 is 61.5. Excel counts a 29 February 1900 that never was, so the count agrees
        // with its own only from 1 March on.
        const DateTime time = as_time(value);
        const double serial = Date(1899, 12, 30).days_to(time.date()) + time.seconds_since_midnight() / 86400.0;
        put(stream, Record::number, cell(is_date ? date_format : time_format).f64(serial));
    } else if (const QByteArray text = encode(as_text(value).left(longest_text), page); !text.isEmpty()) {
        put(stream, Record::label, cell(general_format).u16(text.size()).raw(text));
    }
}

// A time takes the 19 characters of its picture. The limits of 10 and 50 hold for the content
// only, so a longer field name still widens the column: width 3 under a name of 12 characters
// gives 13.
int column_width(const FieldSpec& field)
{
    const int content = field.type == FieldType::time ? 19 : std::clamp(field.width, 10, 50);
    return std::max(content, int(field.name.size())) + 1;
}

// `first` must not exceed the table's size, as the subtraction is unsigned. Row 0 of the sheet
// holds the field names, so sheet row 1 is table row `first`; an empty table gives the names
// alone.
Bytes sheet_from(size_t first, const TableView& table, CodePage page)
{
    const auto& fields = table.fields();
    const size_t count = std::min(rows_per_sheet, table.size() - first);

    Bytes stream;
    put_begin(stream, true);
    for (size_t column = 0; column < fields.size(); ++column)
        put(stream, Record::column,
            Bytes().u16(column).u16(column).u16(256 * column_width(fields[column])).u16(general_format).u32(0));
    put(stream, Record::dimensions, Bytes().u16(0).u16(count + 1).u16(0).u16(fields.size()).u16(0));
    for (size_t row = 0; row <= count; ++row)
        for (size_t column = 0; column < fields.size(); ++column)
            put_cell(stream, row, column, row == 0 ? fields[column].name : table.at(first + row - 1, column), page);
    put(stream, Record::sheet_window, Bytes().u16(first == 0 ? 0x06B6 : 0x00B6).u64(0)); // the first one is selected
    put(stream, Record::end);
    return stream;
}

} // namespace

void write_xls(const QString& path, const TableView& table, CodePage page)
{
    // Checked before anything is built, so a file already at `path` stays as it was.
    if (table.fields().size() > most_columns)
        throw Error(ErrorKind::overflow, "Tabela ma więcej kolumn, niż mieści arkusz.", path);

    std::vector<Bytes> sheets;
    // The test for 0 gives an empty table its one sheet. 20,000 rows make two, of 16,383 and
    // 3,617.
    for (size_t first = 0; first == 0 || first < table.size(); first += rows_per_sheet)
        sheets.push_back(sheet_from(first, table, page));

    // The offsets depend on the header's own length, so a first pass with 0 only measures it. The
    // second has the same length, because an offset takes four bytes whatever its value.
    Bytes stream = workbook_header(sheets, page, workbook_header(sheets, page, 0).size());
    // The exchange lets the sheets go when the loop ends, before the compound file is built from
    // the stream.
    for (const Bytes& sheet : std::exchange(sheets, {}))
        stream.raw(sheet.data());
    replace_file(path, compound_file("Book", stream.data()));
}

} // namespace qal
