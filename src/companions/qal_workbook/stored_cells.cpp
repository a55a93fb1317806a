#include "companions/qal_workbook/stored_cells.h"

#include "companions/qal_workbook/library_dates.h"

namespace qal::workbook {
namespace {

enum RecordType : quint16 {
    formula = 0x0006,
    formula_of_excel4 = 0x0406,
    continued = 0x003C,
    label_of_runs = 0x00D6,
    multiple_rk = 0x00BD,
    multiple_blank = 0x00BE,
    shared_text = 0x00FD,
    blank = 0x0201,
    number = 0x0203,
    label = 0x0204,
    boolean_or_error = 0x0205,
    formula_text = 0x0207,
    row_record = 0x0208,
    rk = 0x027E,
};

/// Whether a record of a sheet can be this long; a record that a sheet may hold but this reader does not read can
/// be any length. A broken length sends the walk into the middle of the records after it.
bool has_possible_length(const Record& record)
{
    const int length = record.length;
    switch (record.type) {
    case formula:
        return length >= 22; // the cell, its result, its flags, and the length of its expression
    case formula_of_excel4:
        return length >= 18;
    case number:
        return length == 14;
    case rk:
        return length == 10;
    case boolean_or_error:
        return length == 8;
    case row_record:
        return length == 16;
    case shared_text:
        return length == 10;
    case blank:
        return length == 6;
    case multiple_rk:
        return length >= 12 && (length - 6) % 6 == 0;
    case multiple_blank:
        return length >= 8 && length % 2 == 0;
    case label:
    case label_of_runs:
        return length >= 8;
    case formula_text:
        return length >= 2;
    default:
        return true;
    }
}

/// Whether the record is one cell or a run of cells of one row, which its first two bytes name.
bool is_cell(quint16 type)
{
    switch (type) {
    case formula:
    case formula_of_excel4:
    case number:
    case rk:
    case boolean_or_error:
    case shared_text:
    case blank:
    case multiple_rk:
    case multiple_blank:
    case label:
    case label_of_runs:
        return true;
    default:
        return false;
    }
}

/// Reads one sheet's records into its cells; a text formula waits for the record that follows it with its text.
class SheetReader {
public:
    SheetReader(const Bytes& records, StoredSheet& sheet, CellsRead read)
        : records_(records), sheet_(sheet), every_(read == CellsRead::every)
    {
    }

    /// Takes a record; false, with the sheet marked as damaged there, for one that cannot be read whole.
    bool take(const Record& record)
    {
        if (!has_possible_length(record))
            return damaged();
        const qint64 body = record.body;
        const qint64 end = body + record.length;
        // A long text may go on in the record after its own.
        overrun_allowed_ = records_.u16(end) == continued;
        note_outside_calendar(record);
        if (record.type == formula || record.type == formula_of_excel4)
            take_formula(body);
        else if (record.type == formula_text && waiting_)
            take_formula_text(body, end);
        else if (record.type == boolean_or_error)
            take_boolean_or_error(body);
        else if (every_)
            take_plain(record, body, end);
        else if (record.type == label || record.type == label_of_runs)
            (void)text_at(body + 6, end); // read only for its length
        if (sheet_.damage)
            return false;
        if (is_cell(record.type))
            last_row_ = records_.u16(body);
        return true;
    }

    /// Marks the sheet as damaged at the end of what it read so far.
    bool damaged()
    {
        sheet_.damage = SheetDamage{last_row_};
        return false;
    }

private:
    void note_outside_calendar(const Record& record)
    {
        const qint64 body = record.body;
        const auto note = [&](unsigned column, double number, int cell_format) {
            if (!is_calendar_number(number, sheet_.globals.days_from_1904) &&
                shown_as(sheet_.globals, cell_format) != Shown::number)
                sheet_.outside_calendar[{records_.u16(body), column}] = number;
        };
        if (record.type == number)
            note(records_.u16(body + 2), records_.f64(body + 6), records_.u16(body + 4));
        else if (record.type == rk)
            note(records_.u16(body + 2), rk_value(records_.u32(body + 6)), records_.u16(body + 4));
        else if (record.type == multiple_rk)
            for (int place = 0; 4 + 6 * (place + 1) + 2 <= record.length; ++place)
                note(records_.u16(body + 2) + unsigned(place), rk_value(records_.u32(body + 6 + 6 * place)),
                     records_.u16(body + 4 + 6 * place));
    }

    void put(qint64 body, StoredCell cell)
    {
        cell.cell_format = records_.u16(body + 4);
        sheet_.cells[{records_.u16(body), records_.u16(body + 2)}] = std::move(cell);
    }

    void take_formula(qint64 body)
    {
        waiting_ = false;
        if (records_.u16(body + 12) != 0xFFFF)
            return put(body, {StoredCell::Kind::number, records_.f64(body + 6)});
        const quint8 result = records_.u8(body + 6);
        const double value = records_.u8(body + 8);
        if (result == 1)
            put(body, {StoredCell::Kind::boolean, value});
        else if (result == 2)
            put(body, {StoredCell::Kind::error, value});
        else if (result == 0 || result == 3)
            put(body, {StoredCell::Kind::text});
        waiting_ = result == 0;
        waiting_for_ = {records_.u16(body), records_.u16(body + 2)};
    }

    void take_formula_text(qint64 body, qint64 end)
    {
        const auto cell = sheet_.cells.find(waiting_for_);
        waiting_ = false;
        const auto text = text_at(body, end);
        if (cell != sheet_.cells.end())
            cell->second.text = text.value_or(QString());
    }

    void take_boolean_or_error(qint64 body)
    {
        const bool error = records_.u8(body + 7) != 0;
        if (error || every_)
            put(body, {error ? StoredCell::Kind::error : StoredCell::Kind::boolean, double(records_.u8(body + 6))});
    }

    void take_plain(const Record& record, qint64 body, qint64 end)
    {
        if (record.type == number && record.length >= 14) {
            put(body, {StoredCell::Kind::number, records_.f64(body + 6)});
        } else if (record.type == rk && record.length >= 10) {
            put(body, {StoredCell::Kind::number, rk_value(records_.u32(body + 6))});
        } else if (record.type == multiple_rk && record.length >= 6) {
            const unsigned row = records_.u16(body);
            const unsigned first = records_.u16(body + 2);
            for (int place = 0; 4 + 6 * (place + 1) + 2 <= record.length; ++place)
                sheet_.cells[{row, first + unsigned(place)}] = {StoredCell::Kind::number,
                                                                rk_value(records_.u32(body + 6 + 6 * place)),
                                                                {},
                                                                records_.u16(body + 4 + 6 * place)};
        } else if ((record.type == label || record.type == label_of_runs) && record.length >= 8) {
            if (auto text = text_at(body + 6, end))
                put(body, {StoredCell::Kind::text, 0, std::move(*text)});
        }
    }

    /// A text with a two-byte count, in Unicode or in the code page as the workbook keeps its texts. One that runs
    /// past its record damages the sheet, unless a record that continues it follows.
    std::optional<QString> text_at(qint64 at, qint64 end)
    {
        std::optional<QString> text;
        if (sheet_.globals.unicode) {
            if (auto unicode = unicode_text(records_, at, 2, end))
                text = std::move(unicode->first);
        } else if (const qint64 count = records_.u16(at); at + 2 + count <= end && records_.has(at + 2, count)) {
            text = code_page_text(records_.view(at + 2, count), sheet_.globals.code_page);
        }
        if (!text && !overrun_allowed_)
            damaged();
        return text;
    }

    const Bytes& records_;
    StoredSheet& sheet_;
    const bool every_;
    bool waiting_ = false;
    std::pair<unsigned, unsigned> waiting_for_;
    bool overrun_allowed_ = false;
    std::optional<unsigned> last_row_;
};

} // namespace

std::optional<StoredSheet> stored_cells(const QByteArray& file, CellsRead read)
{
    const auto stream = workbook_stream(Bytes(file));
    if (!stream)
        return std::nullopt;
    const Bytes records(stream->data);
    StoredSheet sheet{read_globals(records), {}};
    if (!sheet.globals.first_sheet || !records.has(*sheet.globals.first_sheet, 4))
        return std::nullopt;
    SheetReader reader(records, sheet, read);
    if (!for_each_record(records, *sheet.globals.first_sheet,
                         [&](const Record& record) { return reader.take(record); }))
        reader.damaged();
    return sheet;
}

double rk_value(quint32 rk)
{
    double value = (rk & 0x02) ? double(qint32(rk) >> 2) : std::bit_cast<double>(quint64(rk & 0xFFFFFFFC) << 32);
    return (rk & 0x01) ? value / 100 : value;
}

QString error_name(int code)
{
    switch (code) {
    case 0x00:
        return "#ZERO!";
    case 0x07:
        return "#DZIEL/0!";
    case 0x0F:
        return "#ARG!";
    case 0x17:
        return "#ADR!";
    case 0x1D:
        return "#NAZWA?";
    case 0x24:
        return "#LICZBA!";
    case 0x2A:
        return "#N/D!";
    default:
        return QString("#%1").arg(code);
    }
}

} // namespace qal::workbook
