#include "companions/qal_workbook/stored_cells.h"

namespace qal::workbook {
namespace {

enum RecordType : quint16 {
    formula = 0x0006,
    formula_of_excel4 = 0x0406,
    label_of_runs = 0x00D6,
    multiple_rk = 0x00BD,
    number = 0x0203,
    label = 0x0204,
    boolean_or_error = 0x0205,
    formula_text = 0x0207,
    rk = 0x027E,
};

/// Reads one sheet's records into its cells; a text formula waits for the record that follows it with its text.
class SheetReader {
public:
    SheetReader(const Bytes& records, StoredSheet& sheet, CellsRead read)
        : records_(records), sheet_(sheet), every_(read == CellsRead::every)
    {
    }

    void take(const Record& record)
    {
        const qint64 body = record.body;
        const qint64 end = body + record.length;
        if ((record.type == formula || record.type == formula_of_excel4) && record.length >= 16)
            take_formula(body);
        else if (record.type == formula_text && waiting_)
            take_formula_text(body, end);
        else if (record.type == boolean_or_error && record.length >= 8)
            take_boolean_or_error(body);
        else if (every_)
            take_plain(record, body, end);
    }

private:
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
        if (cell != sheet_.cells.end())
            cell->second.text = text_at(body, end).value_or(QString());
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

    /// A text with a two-byte count, in Unicode or in the code page as the workbook keeps its texts.
    std::optional<QString> text_at(qint64 at, qint64 end) const
    {
        if (sheet_.globals.unicode) {
            auto text = unicode_text(records_, at, 2, end);
            return text ? std::optional(std::move(text->first)) : std::nullopt;
        }
        const qint64 count = records_.u16(at);
        if (at + 2 + count > end || !records_.has(at + 2, count))
            return std::nullopt;
        return code_page_text(records_.view(at + 2, count), sheet_.globals.code_page);
    }

    const Bytes& records_;
    StoredSheet& sheet_;
    const bool every_;
    bool waiting_ = false;
    std::pair<unsigned, unsigned> waiting_for_;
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
    for_each_record(records, *sheet.globals.first_sheet, [&](const Record& record) {
        reader.take(record);
        return true;
    });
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
