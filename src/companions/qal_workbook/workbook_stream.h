#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <bit>
#include <map>
#include <optional>
#include <vector>

namespace qal::workbook {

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

/// The one stream of a compound file that holds the workbook ("Book" of Excel 5 and 95, "Workbook" of Excel 97), with
/// where each of its pieces lies in the file.
struct WorkbookStream {
    QByteArray data;
    qint64 piece = 0;                 ///< the size of a piece: a sector, or a short sector of a small stream
    std::vector<qint64> piece_starts; ///< the file offset of each piece; none for a small stream
};
std::optional<WorkbookStream> workbook_stream(const Bytes& file);

/// One record of the workbook stream: its type, and where its body lies and how long it is.
struct Record {
    quint16 type = 0;
    qint64 body = 0;
    int length = 0;
};

/// Calls `each` for every record from the one at `at` up to the end of its part (an EOF record, or the next part's
/// BOF), or until `each` returns false. False when the records do not read cleanly that far: a record runs past the
/// stream, or the stream ends first.
template <typename Each>
bool for_each_record(const Bytes& records, qint64 at, Each&& each)
{
    for (bool first = true; records.has(at, 4); at += 4 + records.u16(at + 2), first = false) {
        const Record record{records.u16(at), at + 4, records.u16(at + 2)};
        if (record.type == 0x000A || (!first && record.type == 0x0809))
            return true;
        if (!records.has(record.body, record.length))
            return false;
        if (!each(record))
            return true;
    }
    return false;
}

/// What the workbook's globals say about its cells.
struct Globals {
    bool unicode = false;              ///< Excel 97: texts in Unicode records; before, in the code page
    std::optional<int> code_page;      ///< none when the workbook does not say
    bool days_from_1904 = false;       ///< the Mac's count of days
    std::map<int, QByteArray> formats; ///< the number formats of its own, by number
    std::vector<int> cell_formats;     ///< the number format of each cell format, in order
    std::optional<qint64> first_sheet; ///< where the first sheet's records begin in the stream
    QString first_sheet_name;
};
Globals read_globals(const Bytes& records);

/// A text of Excel 97 at `at`, with a count of `count_bytes` bytes before its flags: its characters, and where the
/// bytes after it begin; nothing for one that runs past `end`.
std::optional<std::pair<QString, qint64>> unicode_text(const Bytes& records, qint64 at, int count_bytes, qint64 end);

/// The bytes of a text of Excel 5 or 95 in the workbook's code page, or in code page 1250 when it names none.
QString code_page_text(QByteArrayView bytes, std::optional<int> code_page);
/// Whether `code_page_text` knows the code page.
bool is_known_code_page(std::optional<int> code_page);

} // namespace qal::workbook
