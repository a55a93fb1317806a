/*
 * Reads the number cells of a workbook's first sheet and makes a copy of the file whose dates are
 * cheap to read. excel5_numbers() goes through the parsed cells, while quick_dates() walks the raw
 * records and overwrites values in place, so that no record changes its length. Each changed value
 * is kept in `originals`, from which the caller restores it.
 */
#include "companions/qal_workbook/excel5_numbers.h"

#include "companions/qal_workbook/number_formats.h"
#include "companions/qal_workbook/stored_cells.h"
#include "companions/qal_workbook/workbook_stream.h"

#include <cmath>

namespace qal::workbook {

std::map<std::pair<unsigned, unsigned>, StoredNumber> excel5_numbers(const QByteArray& file)
{
    std::map<std::pair<unsigned, unsigned>, StoredNumber> numbers;
    const auto sheet = stored_cells(file, CellsRead::every);
    if (!sheet)
        return numbers;
    for (const auto& [place, cell] : sheet->cells)
        if (cell.kind == StoredCell::Kind::number)
            numbers[place] = {cell.number, shown_as(sheet->globals, cell.cell_format) != Shown::number};
    return numbers;
}

QuickDates quick_dates(const QByteArray& file)
{
    // Starts as the workbook itself, so the early returns below hand it back unchanged. The first
    // write detaches the bytes, and the caller's `file` stays as it was.
    QuickDates quick{file, {}};
    const auto stream = workbook_stream(Bytes(file));
    // A small workbook has nothing to gain, and its stream lies scattered in short sectors.
    if (!stream || stream->piece_starts.empty())
        return quick;
    const Bytes records(stream->data);

    // Days counted from 1904 are left to the library.
    const Globals globals = read_globals(records);
    const auto first_sheet = globals.first_sheet;
    if (globals.days_from_1904 || !first_sheet || !records.has(*first_sheet, 4))
        return quick;

    // Maps each byte by itself, because a value may straddle two pieces that lie apart in the
    // file. With pieces of 512, eight bytes from 1020 fall half in piece 1 and half in piece 2.
    const auto put = [&](qint64 place, QByteArrayView bytes) {
        for (qsizetype index = 0; index < bytes.size(); ++index) {
            const qint64 in_stream = place + index;
            const size_t piece = size_t(in_stream / stream->piece);
            if (piece >= stream->piece_starts.size())
                return false;
            const qint64 in_file = stream->piece_starts[piece] + in_stream % stream->piece;
            if (in_file < 0 || in_file >= quick.file.size())
                return false;
            quick.file[in_file] = bytes[index];
        }
        return true;
    };
    // Goes by the value alone, not the cell's format, so a plain 100 is changed and remembered
    // too.
    const auto counted = [](double value) { return value >= quick_dates_from && value < 2958466; };
    // A whole day number in an RK cell becomes the first day; a day with a time, in a NUMBER cell, keeps its time.
    const auto patch_rk = [&](unsigned row, unsigned column, qint64 place, quint32 rk) {
        // The low two bits must mark a whole number not divided by 100. Day 45000 is stored as
        // 180002 and becomes 246, which is day 61. Other cells stay as they are, and true lets the
        // walk go on.
        if ((rk & 0x03) != 0x02 || !counted(rk_value(rk)))
            return true;
        const quint32 first = (quint32(quick_dates_from) << 2) | 0x02;
        char bytes[4];
        qToLittleEndian(first, bytes);
        quick.originals[{row, column}] = rk_value(rk);
        return put(place, QByteArrayView(bytes, 4));
    };

    bool done = true;
    for_each_record(records, *first_sheet, [&](const Record& record) {
        const quint16 type = record.type;
        const qint64 body = record.body;
        const int length = record.length;
        if (type == 0x0203 && length >= 14) {
            const double value = records.f64(body + 6);
            if (counted(value)) {
                // 45000.75 becomes 61.75. The reader repeats this arithmetic and compares exactly,
                // so the two must round alike.
                const double time = value - std::floor(value);
                char bytes[8];
                qToLittleEndian(std::bit_cast<quint64>(time + quick_dates_from), bytes);
                quick.originals[{records.u16(body), records.u16(body + 2)}] = value;
                done = put(body + 6, QByteArrayView(bytes, 8));
            }
        } else if (type == 0x027E && length >= 10) {
            done = patch_rk(records.u16(body), records.u16(body + 2), body + 6, records.u32(body + 6));
        } else if (type == 0x00BD && length >= 6) {
            const unsigned row = records.u16(body);
            const unsigned first = records.u16(body + 2);
            // Each cell takes 6 bytes, a format and then its number, between 4 leading bytes and 2
            // closing ones: a length of 18 holds two cells.
            for (int place = 0; done && 4 + 6 * (place + 1) + 2 <= length; ++place)
                done = patch_rk(row, first + unsigned(place), body + 6 + 6 * place, records.u32(body + 6 + 6 * place));
        }
        // A later cell would set `done` anew, so a failed write has to end the walk at once.
        return done;
    });
    // A copy patched only in part is thrown away together with its originals.
    return done ? quick : QuickDates{file, {}};
}

} // namespace qal::workbook
