/*
 * Takes the workbook's stream out of a compound file and reads from its records what holds for the
 * whole workbook. workbook_stream rebuilds the sector table from the header, follows chains
 * through it to the directory, and from there to the stream, which lies in full or short sectors.
 * read_globals then walks the records of that stream from its start, decoding texts with
 * unicode_text or code_page_text according to the workbook's version. Structural damage in the
 * container gives nothing, while read_globals returns whatever it has gathered.
 */
#include "companions/qal_workbook/workbook_stream.h"

#include "platform/values/code_page.h"

#include <algorithm>
#include <set>

namespace qal::workbook {
namespace {

// The one link that ends a chain properly. Other special values, such as 0xFFFFFFFF for an unused
// sector, are larger than any table and fail the range test in chain.
constexpr quint32 end_of_chain = 0xFFFFFFFE;

std::optional<CodePage> page_of(std::optional<int> code_page)
{
    // A workbook that names no code page is taken as 1250; one that names a page not listed here
    // gives nothing, so that callers can tell the two apart.
    switch (code_page.value_or(1250)) {
    case 852:
        return CodePage::latin_852;
    case 1250:
        return CodePage::windows_1250;
    case 1252:
        return CodePage::windows_1252;
    case 10000:
    case 32768: // the Mac's own number for the same page
        return CodePage::mac_roman;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<WorkbookStream> workbook_stream(const Bytes& file)
{
    static constexpr char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    if (file.view(0, 8) != QByteArrayView(signature, 8))
        return std::nullopt;
    const int shift = file.u16(0x1E);
    const int mini_shift = file.u16(0x20);
    // The shifts are powers of two: 9 and 6 give sectors of 512 bytes and short sectors of 64. The
    // bounds keep the shifts below defined and let a sector hold at least one directory entry of
    // 128 bytes.
    if (shift < 7 || shift > 16 || mini_shift < 1 || mini_shift >= shift)
        return std::nullopt;
    const qint64 sector = qint64(1) << shift;
    const qint64 mini_sector = qint64(1) << mini_shift;
    // The header takes up the first sector's space, so sector 0 starts one sector into the file. A
    // partial sector at the end is not counted.
    const qint64 sectors = (file.size() - sector) / sector;
    const auto sector_at = [&](quint32 number) { return sector + qint64(number) * sector; };

    // The allocation table's own sectors: 109 in the header, the rest in a chain of further lists.
    std::vector<quint32> table_sectors;
    for (int place = 0; place < 109; ++place)
        table_sectors.push_back(file.u32(0x4C + 4 * place));
    std::set<quint32> seen;
    // The range test ends the walk at the end marker, and the set ends it when a list leads back
    // to one already read.
    for (quint32 more = file.u32(0x44); more < sectors && seen.insert(more).second;) {
        const qint64 at = sector_at(more);
        // The last four bytes of a list are the number of the next list, so a sector of 512 bytes
        // holds 127 entries and one link.
        for (qint64 place = 0; place + 1 < sector / 4; ++place)
            table_sectors.push_back(file.u32(at + 4 * place));
        more = file.u32(at + sector - 4);
    }
    // The table has a link for each sector of the file and no more: a sector listed twice would let a small file
    // claim a table of any size, and links past the file's sectors lead nowhere.
    std::vector<quint32> table;
    std::vector<bool> listed(size_t(std::max<qint64>(sectors, 0)));
    for (const quint32 number : table_sectors) {
        // Unused places in the lists hold numbers beyond the file and are passed over.
        if (number >= sectors)
            continue;
        if (listed[number])
            return std::nullopt;
        listed[number] = true;
        // With sectors of 512 bytes, a file of 200 sectors takes 128 links from the first table
        // sector and 72 from the second.
        for (qint64 place = 0; place < sector / 4 && qint64(table.size()) < sectors; ++place)
            table.push_back(file.u32(sector_at(number) + 4 * place));
    }

    // A chain that loops or leaves the file is damage; each of its links names a piece that the file has, once.
    const auto chain = [&](quint32 first, const std::vector<quint32>& links) -> std::optional<std::vector<quint32>> {
        std::vector<quint32> numbers;
        std::vector<bool> visited(links.size());
        // The link at a sector's own number names the sector after it. The range test must come
        // before visited and links are indexed. A chain that starts with the end marker is empty,
        // not damaged.
        for (quint32 number = first; number != end_of_chain; number = links[number]) {
            if (number >= links.size() || visited[number])
                return std::nullopt;
            visited[number] = true;
            numbers.push_back(number);
        }
        return numbers;
    };
    // Gives whole sectors, so the result usually runs past the true end of the stream; the caller
    // cuts it.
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
        // The length is in bytes and includes the closing zero: "Book" has 10, which gives 10 / 2
        // - 1 = 4 characters. The limit of 64 keeps the name within its field.
        const int name_bytes = entries.u16(at + 0x40);
        if (name_bytes < 2 || name_bytes > 64)
            continue;
        const QString name =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(directory->constData() + at), name_bytes / 2 - 1);
        // Type 5 is the root and type 2 a stream. If several entries match, the last one in the
        // directory is used.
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
    // The header gives the size from which a stream lies in full sectors. The offsets of those
    // sectors in the file are kept beside the data, since neighbouring pieces of the stream may
    // lie far apart.
    if (size >= qint64(file.u32(0x38))) {
        data = read_chain(start);
        if (const auto numbers = chain(start, table); data && numbers)
            for (const quint32 number : *numbers)
                piece_starts.push_back(sector_at(number));
    } else {
        // A small stream lies in the short sectors of the root's own stream.
        if (!root)
            return std::nullopt;
        // The root's chain and the short table's chain both run through the ordinary table; only
        // the links inside the short table count in short sectors.
        const auto container = read_chain(entries.u32(*root + 0x74));
        const auto short_table_bytes = read_chain(file.u32(0x3C));
        if (!container || !short_table_bytes)
            return std::nullopt;
        // As many links as the container has short sectors.
        const Bytes short_table_file(*short_table_bytes);
        std::vector<quint32> short_table;
        for (qint64 at = 0;
             at + 4 <= short_table_file.size() && qint64(short_table.size()) * mini_sector < container->size(); at += 4)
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
    // Too little data is damage; too much is the padding of the last sector. A stream of 100 bytes
    // in two short sectors of 64 is cut from 128 to 100.
    if (!data || data->size() < size)
        return std::nullopt;
    data->truncate(size);
    // Braces evaluate from left to right, so piece_starts is tested before it is moved from. It is
    // empty for a stream in short sectors.
    return WorkbookStream{std::move(*data), piece_starts.empty() ? mini_sector : sector, std::move(piece_starts)};
}

Globals read_globals(const Bytes& records)
{
    Globals globals;
    // The version lies in the first record, after its four bytes of type and length. It must be
    // known before the walk, because the layout of formats and sheet names depends on it.
    globals.unicode = records.u16(4) == 0x0600;
    // The result of the walk is not used, so globals read before a break in the records still
    // count.
    for_each_record(records, 0, [&](const Record& record) {
        const qint64 body = record.body;
        const qint64 end = body + record.length;
        if (record.type == 0x0042 && record.length >= 2) {
            // An 8-bit sheet name is decoded with the page known at that moment, so this record
            // has to come before the sheet's to have an effect.
            globals.code_page = records.u16(body);
        } else if (record.type == 0x0022 && record.length >= 2) {
            globals.days_from_1904 = records.u16(body) != 0;
        } else if (record.type == 0x041E && record.length >= 3) {
            if (!globals.unicode)
                globals.formats[records.u16(body)] = records.view(body + 3, records.u8(body + 2)).toByteArray();
            else if (const auto text = unicode_text(records, body + 2, 2, end))
                globals.formats[records.u16(body)] = text->first.toUtf8();
        } else if (record.type == 0x00E0 && record.length >= 4) {
            // Cells name their format by its position in this list, so the order of the records
            // must be kept.
            globals.cell_formats.push_back(records.u16(body + 2));
        } else if (record.type == 0x0085 && record.length >= 6 && !globals.first_sheet && records.u8(body + 5) == 0) {
            // Type 0 is a worksheet; charts and macro sheets before it are passed over. The value
            // is the offset of the sheet's records within the stream.
            globals.first_sheet = records.u32(body);
            if (!globals.unicode)
                globals.first_sheet_name =
                    code_page_text(records.view(body + 7, records.u8(body + 6)), globals.code_page);
            else if (const auto text = unicode_text(records, body + 6, 1, end))
                globals.first_sheet_name = text->first;
        }
        return true;
    });
    return globals;
}

std::optional<std::pair<QString, qint64>> unicode_text(const Bytes& records, qint64 at, int count_bytes, qint64 end)
{
    // The count is in characters, not bytes. The optional counts of formatting runs and extra
    // bytes stand before the characters, what they count stands after them.
    const qint64 count = count_bytes == 1 ? records.u8(at) : records.u16(at);
    const quint8 flags = records.u8(at + count_bytes);
    qint64 place = at + count_bytes + 1;
    const qint64 runs = (flags & 0x08) ? records.u16(place) : 0;
    place += (flags & 0x08) ? 2 : 0;
    const qint64 extra = (flags & 0x04) ? records.u32(place) : 0;
    place += (flags & 0x04) ? 4 : 0;
    const qint64 width = (flags & 0x01) ? 2 : 1;
    // Checked before the text is allocated, so a broken count cannot ask for more than the record
    // holds.
    if (place + count * width > end || !records.has(place, count * width))
        return std::nullopt;
    QString text(count, Qt::Uninitialized);
    // Narrow characters are the low bytes of UTF-16 units, so no code page applies to them.
    for (qint64 index = 0; index < count; ++index)
        text[index] = QChar(width == 2 ? records.u16(place + 2 * index) : records.u8(place + index));
    // The second value is where the whole text ends. Three wide characters with two runs, a
    // two-byte count and at = 100 start at 105, end at 111, and give 119. Only the characters were
    // checked against end, so this place may lie beyond it.
    return std::pair{text, place + count * width + 4 * runs + extra};
}

QString code_page_text(QByteArrayView bytes, std::optional<int> code_page)
{
    // An unlisted page is read as 1250 too, so a text always comes back; is_known_code_page tells
    // whether that was a fallback.
    return decode(bytes, page_of(code_page).value_or(CodePage::windows_1250));
}

bool is_known_code_page(std::optional<int> code_page)
{
    // True for a workbook without a code page as well, since page_of gives it 1250.
    return page_of(code_page).has_value();
}

} // namespace qal::workbook
