#include "companions/qal_workbook/excel5_numbers.h"

#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

namespace qal::workbook {
namespace {

constexpr quint32 end_of_chain = 0xFFFFFFFE;
constexpr quint32 no_sector = 0xFFFFFFFF;

/// Bounds-checked little-endian reads; a damaged file must not lead the reader outside its bytes.
class Bytes {
public:
    explicit Bytes(QByteArrayView data) : data_(data) {}
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at + count <= data_.size(); }
    quint8 u8(qint64 at) const { return has(at, 1) ? quint8(data_[at]) : 0; }
    quint16 u16(qint64 at) const { return has(at, 2) ? qFromLittleEndian<quint16>(data_.data() + at) : 0; }
    quint32 u32(qint64 at) const { return has(at, 4) ? qFromLittleEndian<quint32>(data_.data() + at) : 0; }
    double f64(qint64 at) const
    {
        return has(at, 8) ? std::bit_cast<double>(qFromLittleEndian<quint64>(data_.data() + at)) : 0.0;
    }
    QByteArrayView view(qint64 at, qint64 count) const
    {
        return has(at, count) ? data_.sliced(at, count) : QByteArrayView();
    }
    qint64 size() const { return data_.size(); }

private:
    QByteArrayView data_;
};

/// The one stream of a compound file that holds the workbook, with where each of its pieces lies in the file.
struct WorkbookStream {
    QByteArray data;
    qint64 piece = 0;                 ///< the size of a piece: a sector, or a short sector of a small stream
    std::vector<qint64> piece_starts; ///< the file offset of each piece; none for a small stream
};

std::optional<WorkbookStream> workbook_stream(const Bytes& file)
{
    static constexpr char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    if (file.view(0, 8) != QByteArrayView(signature, 8))
        return std::nullopt;
    const int shift = file.u16(0x1E);
    const int mini_shift = file.u16(0x20);
    if (shift < 7 || shift > 16 || mini_shift < 1 || mini_shift >= shift)
        return std::nullopt;
    const qint64 sector = qint64(1) << shift;
    const qint64 mini_sector = qint64(1) << mini_shift;
    const qint64 sectors = (file.size() - sector) / sector;
    const auto sector_at = [&](quint32 number) { return sector + qint64(number) * sector; };

    // The allocation table's own sectors: 109 in the header, the rest in a chain of further lists.
    std::vector<quint32> table_sectors;
    for (int place = 0; place < 109; ++place)
        table_sectors.push_back(file.u32(0x4C + 4 * place));
    std::set<quint32> seen;
    for (quint32 more = file.u32(0x44); more < sectors && seen.insert(more).second;) {
        const qint64 at = sector_at(more);
        for (qint64 place = 0; place + 1 < sector / 4; ++place)
            table_sectors.push_back(file.u32(at + 4 * place));
        more = file.u32(at + sector - 4);
    }
    std::vector<quint32> table;
    for (const quint32 number : table_sectors) {
        if (number >= sectors)
            continue;
        for (qint64 place = 0; place < sector / 4; ++place)
            table.push_back(file.u32(sector_at(number) + 4 * place));
    }

    // A chain that loops or leaves the file is damage.
    const auto chain = [&](quint32 first, const std::vector<quint32>& links) -> std::optional<std::vector<quint32>> {
        std::vector<quint32> numbers;
        for (quint32 number = first; number != end_of_chain; number = links[number]) {
            if (number >= links.size() || numbers.size() > links.size())
                return std::nullopt;
            numbers.push_back(number);
        }
        return numbers;
    };
    const auto read_chain = [&](quint32 first) -> std::optional<QByteArray> {
        const auto numbers = chain(first, table);
        if (!numbers)
            return std::nullopt;
        QByteArray data;
        for (const quint32 number : *numbers) {
            if (!file.has(sector_at(number), sector))
                return std::nullopt;
            data += file.view(sector_at(number), sector).toByteArray();
        }
        return data;
    };

    const auto directory = read_chain(file.u32(0x30));
    if (!directory)
        return std::nullopt;
    const Bytes entries(*directory);
    std::optional<qint64> root;
    std::optional<qint64> book;
    for (qint64 at = 0; at + 128 <= entries.size(); at += 128) {
        const int name_bytes = entries.u16(at + 0x40);
        if (name_bytes < 2 || name_bytes > 64)
            continue;
        const QString name =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(directory->constData() + at), name_bytes / 2 - 1);
        if (entries.u8(at + 0x42) == 5)
            root = at;
        else if (entries.u8(at + 0x42) == 2 &&
                 (name.compare("Book", Qt::CaseInsensitive) == 0 || name.compare("Workbook", Qt::CaseInsensitive) == 0))
            book = at;
    }
    if (!book)
        return std::nullopt;
    const quint32 start = entries.u32(*book + 0x74);
    const qint64 size = entries.u32(*book + 0x78);

    std::optional<QByteArray> data;
    std::vector<qint64> piece_starts;
    if (size >= qint64(file.u32(0x38))) {
        data = read_chain(start);
        if (const auto numbers = chain(start, table); data && numbers)
            for (const quint32 number : *numbers)
                piece_starts.push_back(sector_at(number));
    } else {
        // A small stream lies in the short sectors of the root's own stream.
        if (!root)
            return std::nullopt;
        const auto container = read_chain(entries.u32(*root + 0x74));
        const auto short_table_bytes = read_chain(file.u32(0x3C));
        if (!container || !short_table_bytes)
            return std::nullopt;
        const Bytes short_table_file(*short_table_bytes);
        std::vector<quint32> short_table;
        for (qint64 at = 0; at + 4 <= short_table_file.size(); at += 4)
            short_table.push_back(short_table_file.u32(at));
        const auto numbers = chain(start, short_table);
        if (!numbers)
            return std::nullopt;
        data.emplace();
        const Bytes small(*container);
        for (const quint32 number : *numbers) {
            if (!small.has(qint64(number) * mini_sector, mini_sector))
                return std::nullopt;
            *data += small.view(qint64(number) * mini_sector, mini_sector).toByteArray();
        }
    }
    if (!data || data->size() < size)
        return std::nullopt;
    data->truncate(size);
    return WorkbookStream{std::move(*data), piece_starts.empty() ? mini_sector : sector, std::move(piece_starts)};
}

double rk_value(quint32 rk)
{
    double value = (rk & 0x02) ? double(qint32(rk) >> 2) : std::bit_cast<double>(quint64(rk & 0xFFFFFFFC) << 32);
    return (rk & 0x01) ? value / 100 : value;
}

bool is_date_picture(int index)
{
    return (index >= 14 && index <= 22) || (index >= 45 && index <= 47);
}

} // namespace

bool is_date_format(const QByteArray& format)
{
    bool quoted = false;
    for (qsizetype at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++at; // the next character stands for itself, or fills the cell
        } else if (c == '[') {
            // A colour or a condition; an elapsed time such as [h] is a time.
            const qsizetype end = format.indexOf(']', at);
            const QByteArray inside = format.mid(at + 1, end < 0 ? -1 : end - at - 1).toLower();
            if (!inside.isEmpty() && inside.count(inside[0]) == inside.size() && QByteArray("hms").contains(inside[0]))
                return true;
            if (end < 0)
                return false;
            at = end;
        } else if (QByteArray("dmyhsDMYHS").contains(c)) {
            return true;
        }
    }
    return false;
}

std::map<std::pair<unsigned, unsigned>, StoredNumber> excel5_numbers(const QByteArray& file)
{
    std::map<std::pair<unsigned, unsigned>, StoredNumber> numbers;
    const auto stream = workbook_stream(Bytes(file));
    if (!stream)
        return numbers;
    const Bytes records(stream->data);

    // The workbook's globals: the number formats, the cell formats in order, and where the first sheet begins.
    std::map<int, QByteArray> formats;
    std::vector<int> cell_formats;
    std::optional<qint64> first_sheet;
    qint64 at = 0;
    for (; records.has(at, 4); at += 4 + records.u16(at + 2)) {
        const quint16 type = records.u16(at);
        const qint64 body = at + 4;
        const int length = records.u16(at + 2);
        if (type == 0x000A)
            break;
        if (type == 0x041E && length >= 3)
            formats[records.u16(body)] = records.view(body + 3, records.u8(body + 2)).toByteArray();
        else if (type == 0x00E0 && length >= 4)
            cell_formats.push_back(records.u16(body + 2));
        else if (type == 0x0085 && length >= 6 && !first_sheet && records.u8(body + 5) == 0)
            first_sheet = records.u32(body);
    }
    if (!first_sheet)
        return numbers;

    const auto dated = [&](int cell_format) {
        if (cell_format < 0 || size_t(cell_format) >= cell_formats.size())
            return false;
        const int picture = cell_formats[size_t(cell_format)];
        const auto own = formats.find(picture);
        return own != formats.end() ? is_date_format(own->second) : is_date_picture(picture);
    };
    const auto keep = [&](unsigned row, unsigned column, int cell_format, double value) {
        numbers[{row, column}] = {value, dated(cell_format)};
    };

    for (at = *first_sheet + 4 + records.u16(*first_sheet + 2); records.has(at, 4); at += 4 + records.u16(at + 2)) {
        const quint16 type = records.u16(at);
        const qint64 body = at + 4;
        const int length = records.u16(at + 2);
        if (type == 0x000A || type == 0x0809)
            break;
        if (type == 0x0203 && length >= 14)
            keep(records.u16(body), records.u16(body + 2), records.u16(body + 4), records.f64(body + 6));
        else if (type == 0x027E && length >= 10)
            keep(records.u16(body), records.u16(body + 2), records.u16(body + 4), rk_value(records.u32(body + 6)));
        else if (type == 0x00BD && length >= 6) {
            const unsigned row = records.u16(body);
            const unsigned first = records.u16(body + 2);
            for (int place = 0; 4 + 6 * (place + 1) + 2 <= length; ++place)
                keep(row, first + unsigned(place), records.u16(body + 4 + 6 * place),
                     rk_value(records.u32(body + 6 + 6 * place)));
        }
    }
    return numbers;
}

QuickDates quick_dates(const QByteArray& file)
{
    QuickDates quick{file, {}};
    const auto stream = workbook_stream(Bytes(file));
    // A small workbook has nothing to gain, and its stream lies scattered in short sectors.
    if (!stream || stream->piece_starts.empty())
        return quick;
    const Bytes records(stream->data);

    std::optional<qint64> first_sheet;
    qint64 at = 0;
    for (; records.has(at, 4); at += 4 + records.u16(at + 2)) {
        const quint16 type = records.u16(at);
        const qint64 body = at + 4;
        const int length = records.u16(at + 2);
        if (type == 0x000A)
            break;
        // Days counted from 1904 are left to the library.
        if (type == 0x0022 && length >= 2 && records.u16(body) != 0)
            return quick;
        if (type == 0x0085 && length >= 6 && !first_sheet && records.u8(body + 5) == 0)
            first_sheet = records.u32(body);
    }
    if (!first_sheet || !records.has(*first_sheet, 4))
        return quick;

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
    const auto counted = [](double value) { return value >= quick_dates_from && value < 2958466; };
    // A whole day number in an RK cell becomes the first day; a day with a time, in a NUMBER cell, keeps its time.
    const auto patch_rk = [&](unsigned row, unsigned column, qint64 place, quint32 rk) {
        if ((rk & 0x03) != 0x02 || !counted(rk_value(rk)))
            return true;
        const quint32 first = (quint32(quick_dates_from) << 2) | 0x02;
        char bytes[4];
        qToLittleEndian(first, bytes);
        quick.originals[{row, column}] = rk_value(rk);
        return put(place, QByteArrayView(bytes, 4));
    };

    for (at = *first_sheet + 4 + records.u16(*first_sheet + 2); records.has(at, 4); at += 4 + records.u16(at + 2)) {
        const quint16 type = records.u16(at);
        const qint64 body = at + 4;
        const int length = records.u16(at + 2);
        if (type == 0x000A || type == 0x0809)
            break;
        bool done = true;
        if (type == 0x0203 && length >= 14) {
            const double value = records.f64(body + 6);
            if (counted(value)) {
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
            for (int place = 0; done && 4 + 6 * (place + 1) + 2 <= length; ++place)
                done = patch_rk(row, first + unsigned(place), body + 6 + 6 * place, records.u32(body + 6 + 6 * place));
        }
        if (!done)
            return {file, {}};
    }
    return quick;
}

} // namespace qal::workbook
