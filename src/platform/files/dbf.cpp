#include "platform/files/dbf.h"

#include "platform/files/bytes.h"
#include "platform/files/dbf_column.h"
#include "platform/files/files.h"
#include "platform/files/reading.h"
#include "platform/values/clock.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace qal {
namespace {

constexpr int block_size = 32; // of the file header and of each field descriptor
constexpr int longest_name = 10;
constexpr int flags_at = 28;
constexpr int mark_at = 29;
constexpr char end_of_fields = 0x0D;
constexpr char end_of_file = 0x1A;
constexpr int backlink_size = 263;       // after the fields of a 0x30 table, naming its database
constexpr uchar dbase_with_memos = 0x83; // a DOS table whose memos lie in a DBT file
constexpr std::array<uchar, 5> known_versions{0x03, 0x30, 0x31, 0x83, 0xF5};

/// A byte by which a header names its code page.
struct Mark {
    uchar byte;
    CodePage page;
};

// The first mark of a page is the one that we write; the others for 852 also name a language.
constexpr Mark marks[] = {{0xC8, CodePage::windows_1250}, {0x69, CodePage::mazovia},   {0x64, CodePage::latin_852},
                          {0x1F, CodePage::latin_852},    {0x22, CodePage::latin_852}, {0x23, CodePage::latin_852},
                          {0x40, CodePage::latin_852},    {0x87, CodePage::latin_852}};

/// The reason ends a sentence that says what kind of file is wrong.
Unreadable malformed(const InputFile& source, const QString& reason, qint64 record = 0)
{
    return {source.path, "Błędny plik DBF: " + reason + '.', record ? FilePart::record : FilePart::file, record};
}

/// A file's header, checked against its size.
struct Layout {
    std::vector<DbfColumn> columns;
    std::optional<CodePage> mark;
    bool indexed = false;
    bool dbase_memos = false;
    qint64 count = 0;
    int header_size = 0;
    int record_size = 0;

    CodePage page() const { return mark.value_or(CodePage::windows_1250); }
    qint64 offset_of(qint64 record) const { return header_size + record * record_size; }
};

std::vector<DbfColumn> read_columns(QByteArrayView header)
{
    constexpr int nullable = 0x02;
    const bool has_field_flags = (uchar(header[0]) & 0xF0) == 0x30;
    std::vector<DbfColumn> columns;
    int offset = 1;
    int null_bits = 0;
    for (int at = block_size; at + block_size <= header.size() && header[at] != end_of_fields; at += block_size) {
        const char* descriptor = header.data() + at;
        const QString name = QString::fromLatin1(descriptor, qsizetype(qstrnlen(descriptor, longest_name + 1)));
        columns.push_back({lower(name.trimmed()), descriptor[11], uchar(descriptor[16]), uchar(descriptor[17]), offset,
                           has_field_flags && (descriptor[18] & nullable) ? null_bits++ : -1});
        offset += columns.back().width;
    }
    return columns;
}

/// The header of a file of `size` bytes, of which `head` gives the first bytes up to a length, fewer where the file is
/// shorter; `source` names the file.
Read<Layout> read_layout(const InputFile& source, qint64 size, const std::function<QByteArray(qint64)>& head)
{
    const QByteArray start = head(block_size);
    if (start.size() < block_size || std::ranges::count(known_versions, uchar(start[0])) == 0)
        return malformed(source, "to nie jest tabela w znanym formacie");
    Layout layout;
    layout.count = qFromLittleEndian<quint32>(start.data() + 4);
    layout.header_size = qFromLittleEndian<quint16>(start.data() + 8);
    layout.record_size = qFromLittleEndian<quint16>(start.data() + 10);
    layout.indexed = start[flags_at] & 0x01;
    layout.dbase_memos = uchar(start[0]) == dbase_with_memos;
    for (const auto& [byte, page] : marks)
        if (byte == uchar(start[mark_at]))
            layout.mark = page;
    if (layout.header_size <= block_size || layout.offset_of(layout.count) > size)
        return malformed(source, "plik jest niekompletny");

    // A file read piece by piece may have been cut short since its size was taken.
    const QByteArray header = head(layout.header_size);
    if (header.size() < layout.header_size)
        return malformed(source, "plik jest niekompletny");
    layout.columns = read_columns(header);
    if (layout.columns.empty() || !std::ranges::all_of(layout.columns, &DbfColumn::has_valid_width) ||
        layout.columns.back().offset + layout.columns.back().width != layout.record_size)
        return malformed(source, "opis pól jest uszkodzony");
    return layout;
}

Read<Layout> read_layout(const InputFile& source)
{
    const QByteArray& file = source.bytes;
    return read_layout(source, file.size(), [&](qint64 length) { return file.first(std::min(length, file.size())); });
}

/// Takes the values out of records, with their memos and null flags.
class RecordReader {
public:
    RecordReader(const Layout& layout, const InputFile& source) : layout_(layout), source_(source)
    {
        for (const DbfColumn& column : layout.columns) {
            if (column.type == '0')
                null_flags_ = &column;
            if (column.type == 'M' && !memos_)
                memos_ = source.beside(memo_suffix()).bytes;
        }
    }

    /// Refuses a file whose memos are too short to have a header.
    std::optional<Unreadable> check() const
    {
        if (memos_ && memos_->size() < (layout_.dbase_memos ? dbase_block_size : memo_header_size))
            return damaged_memos(0);
        return std::nullopt;
    }

    Read<Value> read(QByteArrayView record, const DbfColumn& column, qint64 number) const
    {
        const auto value = is_null(record, column)
                               ? column.read(column.blank(), layout_.page())
                               : column.read(record.sliced(column.offset, column.width), layout_.page());
        if (!value)
            return malformed(
                source_, QString("błędna wartość pola %1 w rekordzie %2").arg(upper(column.name)).arg(number), number);
        if (column.type != 'M')
            return *value;
        return memo(std::get<Number>(*value).units, number);
    }

private:
    static constexpr int memo_header_size = 8;
    static constexpr int dbase_block_size = 512;

    const char* memo_suffix() const { return layout_.dbase_memos ? "DBT" : "FPT"; }

    bool is_null(QByteArrayView record, const DbfColumn& column) const
    {
        return null_flags_ && column.null_bit >= 0 && column.null_bit / 8 < null_flags_->width &&
               (record[null_flags_->offset + column.null_bit / 8] >> column.null_bit % 8 & 1);
    }

    Read<Value> memo(qint64 block, qint64 record) const
    {
        if (block == 0)
            return Value(QString());
        if (layout_.dbase_memos)
            return dbase_memo(block, record);
        const QByteArray& memos = *memos_;
        const qint64 text_at = block * qFromBigEndian<quint16>(memos.data() + 6) + memo_header_size;
        if (text_at <= memo_header_size || text_at > memos.size())
            return damaged_memos(record);
        const qint64 length = qFromBigEndian<quint32>(memos.data() + text_at - 4);
        if (text_at + length > memos.size())
            return damaged_memos(record);
        return Value(decode(QByteArrayView(memos).sliced(text_at, length), layout_.page()));
    }

    /// A memo of a DOS table: whole blocks, the text ending at the end-of-file byte (written twice, or once by some).
    Read<Value> dbase_memo(qint64 block, qint64 record) const
    {
        const QByteArray& memos = *memos_;
        const qint64 text_at = block * dbase_block_size;
        const qint64 end = text_at > 0 && text_at < memos.size() ? memos.indexOf(end_of_file, text_at) : -1;
        if (end < 0)
            return damaged_memos(record);
        return Value(decode(QByteArrayView(memos).sliced(text_at, end - text_at), layout_.page()));
    }

    Unreadable damaged_memos(qint64 record) const
    {
        const QString where = record ? QString(" w rekordzie %1").arg(record) : QString();
        return malformed(source_, QString("plik notatek (%1) jest uszkodzony").arg(memo_suffix()) + where, record);
    }

    const Layout& layout_;
    const InputFile& source_;
    const DbfColumn* null_flags_ = nullptr;
    std::optional<QByteArray> memos_;
};

/// Long names are cut; those that then collide end in a number.
QByteArray stored_name(const QString& name, const QList<QByteArray>& taken)
{
    QByteArray result = upper(name).toLatin1().left(longest_name);
    for (int number = 2; taken.contains(result); ++number) {
        const QByteArray suffix = QByteArray::number(number);
        result = result.left(longest_name - suffix.size()) + suffix;
    }
    return result;
}

QByteArray empty_table(const std::vector<DbfColumn>& columns, DbfEncoding encoding)
{
    Bytes descriptors;
    QList<QByteArray> names;
    int offset = 1;
    for (const DbfColumn& column : columns) {
        names.append(stored_name(column.name, names));
        descriptors.raw(names.back().leftJustified(longest_name + 1, '\0')).u8(column.type).u32(offset);
        descriptors.u8(column.width).u8(column.decimals).align(block_size);
        offset += column.width;
    }
    descriptors.u8(end_of_fields);
    if (encoding.with_times)
        descriptors.raw(QByteArray(backlink_size, '\0'));

    QByteArray header = Bytes()
                            .u32(encoding.with_times ? 0x30 : 0x03)
                            .u32(0)
                            .u16(block_size + descriptors.size())
                            .u16(offset)
                            .align(block_size)
                            .data();
    if (encoding.marked)
        header[mark_at] = char(std::ranges::find(marks, encoding.page, &Mark::page)->byte);
    return header + descriptors.data();
}

/// Where each column's value lies among the fields of `rows`, which are taken by name; -1 where they lack it.
std::vector<int> sources_of(const std::vector<DbfColumn>& columns, const TableView& rows)
{
    std::vector<int> sources;
    for (const DbfColumn& column : columns)
        sources.push_back(rows.column_of(column.name));
    return sources;
}

/// Adds the records of the rows from `first` up to `end` to `file`; `path` names it in a failure.
void add_records(QByteArray& file, const QString& path, const std::vector<DbfColumn>& columns,
                 const std::vector<int>& sources, CodePage page, const TableView& rows, size_t first, size_t end)
{
    for (size_t row = first; row < end; ++row) {
        file += ' ';
        for (size_t index = 0; index < columns.size(); ++index) {
            const DbfColumn& column = columns[index];
            const auto bytes = sources[index] < 0 ? column.blank() : column.write(rows.at(row, sources[index]), page);
            if (!bytes)
                throw Error(ErrorKind::overflow, QString("Liczba nie mieści się w polu %1.").arg(upper(column.name)),
                            path);
            file += *bytes;
        }
    }
}

/// The header's bytes from the second on: the date of the last change, today, and the count of records.
QByteArray dated_count(qint64 count)
{
    const Date today = Clock().today();
    return Bytes().u8(today.year() - 1900).u8(today.month()).u8(today.day()).u32(count).data();
}

/// `file`, which ends after its last record, with `rows` added; `path` names it in a failure.
QByteArray extended(const QString& path, QByteArray file, const std::vector<DbfColumn>& columns, CodePage page,
                    const TableView& rows)
{
    add_records(file, path, columns, sources_of(columns, rows), page, rows, 0, rows.size());
    file += end_of_file;
    const qint64 count = qFromLittleEndian<quint32>(file.data() + 4) + qint64(rows.size());
    file.replace(1, 7, dated_count(count));
    return file;
}

/// The columns of a new table.
std::vector<DbfColumn> columns_of(const std::vector<FieldSpec>& fields, DbfEncoding encoding)
{
    std::vector<DbfColumn> columns;
    for (const FieldSpec& field : fields)
        columns.push_back(encoding.with_times && field.type == FieldType::time ? DbfColumn{field.name, 'T', 8}
                                                                               : DbfColumn::plain(field));
    return columns;
}

} // namespace

struct DbfRecords::State {
    /// The bytes of record `index` (from 0), with those after it read from the file when they are not at hand.
    Read<QByteArrayView> record(qint64 index)
    {
        const qint64 size = layout.record_size;
        if (!file)
            return QByteArrayView(source.bytes.data() + layout.offset_of(index), size);
        if (index < buffered || index >= buffered + buffer.size() / size) {
            // A read of this much costs little more than the call, and is small beside a batch of values.
            constexpr qint64 piece = 256 * 1024;
            const qint64 records = std::clamp<qint64>(piece / size, 1, layout.count - index);
            buffer = file->read_at(layout.offset_of(index), records * size);
            buffered = index;
            if (buffer.size() < records * size)
                return malformed(source, "plik jest niekompletny");
        }
        return QByteArrayView(buffer.data() + (index - buffered) * size, size);
    }

    InputFile source; ///< without its bytes when `file` reads them as they are asked for
    std::unique_ptr<FileReader> file;
    QByteArray buffer; ///< records from the one numbered `buffered` on, read from `file`
    qint64 buffered = 0;
    Layout layout;
    std::optional<CodePage> mark;
    std::optional<RecordReader> reader;
    std::vector<DbfColumn> columns; ///< those of known types
    std::vector<FieldSpec> fields;
    qint64 next = 0;
};

Read<DbfRecords> DbfRecords::open(const InputFile& source, std::optional<CodePage> texts)
{
    auto state = std::make_unique<State>();
    state->source = source;
    return start(std::move(state), texts);
}

Read<DbfRecords> DbfRecords::open(const QString& path, std::optional<CodePage> texts)
{
    auto state = std::make_unique<State>();
    state->source.path = path;
    state->file = std::make_unique<FileReader>(path);
    return start(std::move(state), texts);
}

Read<DbfRecords> DbfRecords::start(std::unique_ptr<State> state, std::optional<CodePage> texts)
{
    FileReader* file = state->file.get();
    auto layout =
        file ? read_layout(state->source, file->size(), [&](qint64 length) { return file->read_at(0, length); })
             : read_layout(state->source);
    if (!layout)
        return layout.refusal();
    state->layout = std::move(*layout);
    state->mark = state->layout.mark;
    if (texts)
        state->layout.mark = texts;
    // The reader refers to the layout and the file, which the state keeps in one place for as long as it lives.
    const RecordReader& reader = state->reader.emplace(state->layout, state->source);
    if (auto refusal = reader.check())
        return *refusal;
    for (const DbfColumn& column : state->layout.columns)
        if (const auto field = column.field()) {
            state->fields.push_back(*field);
            state->columns.push_back(column);
        }
    return DbfRecords(std::move(state));
}

DbfRecords::DbfRecords(std::unique_ptr<State> state) : state_(std::move(state)) {}
DbfRecords::DbfRecords(DbfRecords&&) noexcept = default;
DbfRecords& DbfRecords::operator=(DbfRecords&&) noexcept = default;
DbfRecords::~DbfRecords() = default;

const std::vector<FieldSpec>& DbfRecords::fields() const
{
    return state_->fields;
}

std::optional<CodePage> DbfRecords::mark() const
{
    return state_->mark;
}

bool DbfRecords::at_end() const
{
    return state_->next >= state_->layout.count;
}

Read<DataTable> DbfRecords::next(qint64 count)
{
    State& state = *state_;
    DataTable batch;
    batch.fields = state.fields;
    const qint64 left = state.layout.count - state.next;
    const qint64 end = state.next + std::clamp<qint64>(count, 0, left);
    for (; state.next < end; ++state.next) {
        const qint64 index = state.next;
        const auto bytes = state.record(index);
        if (!bytes)
            return bytes.refusal();
        const QByteArrayView record = *bytes;
        if (record[0] == '*')
            continue;
        batch.places.push_back(index + 1);
        auto& row = batch.rows.emplace_back();
        row.reserve(state.columns.size());
        for (const DbfColumn& column : state.columns) {
            auto value = state.reader->read(record, column, index + 1);
            if (!value)
                return value.refusal();
            row.push_back(std::move(*value));
        }
    }
    return batch;
}

namespace {

Read<DbfTable> whole_table(Read<DbfRecords> records)
{
    if (!records)
        return records.refusal();
    auto rows = records->next(std::numeric_limits<qint64>::max());
    if (!rows)
        return rows.refusal();
    DbfTable table;
    static_cast<DataTable&>(table) = std::move(*rows);
    table.mark = records->mark();
    return table;
}

} // namespace

Read<DbfTable> read_dbf(const InputFile& source, std::optional<CodePage> texts)
{
    return whole_table(DbfRecords::open(source, texts));
}

DbfTable read_dbf(const QString& path)
{
    // The records come from the file as they are read, so that its bytes and its values are never held together.
    return whole_table(DbfRecords::open(path)).or_throw();
}

QByteArray dbf_file(const QString& path, const TableView& table, DbfEncoding encoding)
{
    const std::vector<DbfColumn> columns = columns_of(table.fields(), encoding);
    return extended(path, empty_table(columns, encoding), columns, encoding.page, table);
}

void write_dbf(const QString& path, const TableView& table, DbfEncoding encoding)
{
    DbfWriter file(path, table.fields(), encoding);
    file.add(table);
    file.commit();
}

struct DbfWriter::State {
    State(const QString& path, const std::vector<FieldSpec>& fields, DbfEncoding encoding)
        : path(path), columns(columns_of(fields, encoding)), page(encoding.page), file(path)
    {
        for (const DbfColumn& column : columns)
            record_size += column.width;
        file.write(empty_table(columns, encoding));
    }

    QString path;
    std::vector<DbfColumn> columns;
    CodePage page;
    FileReplacement file;
    qint64 record_size = 1; // with the deletion mark
    qint64 count = 0;
};

DbfWriter::DbfWriter(const QString& path, const std::vector<FieldSpec>& fields, DbfEncoding encoding)
    : state_(std::make_unique<State>(path, fields, encoding))
{
}

DbfWriter::~DbfWriter() = default;

void DbfWriter::add(const TableView& rows)
{
    // A batch of records at a time goes to the file, so that a long table is never held whole as bytes.
    constexpr size_t batch = 4096;
    State& state = *state_;
    const std::vector<int> sources = sources_of(state.columns, rows);
    QByteArray records;
    records.reserve(qsizetype(std::min(rows.size(), batch)) * state.record_size);
    for (size_t first = 0; first < rows.size(); first += batch) {
        records.resize(0);
        add_records(records, state.path, state.columns, sources, state.page, rows, first,
                    std::min(rows.size(), first + batch));
        state.file.write(records);
    }
    state.count += qint64(rows.size());
}

void DbfWriter::commit()
{
    State& state = *state_;
    state.file.write(QByteArrayView(&end_of_file, 1));
    state.file.write_at(1, dated_count(state.count));
    state.file.commit();
}

std::optional<QByteArray> dbf_records(const QByteArray& file)
{
    const auto layout = read_layout(InputFile{{}, file});
    if (!layout)
        return std::nullopt;
    QByteArray live;
    live.reserve(layout->count * layout->record_size);
    for (qint64 record = 0; record < layout->count; ++record) {
        const QByteArrayView bytes = QByteArrayView(file).sliced(layout->offset_of(record), layout->record_size);
        if (bytes[0] != '*')
            live += bytes;
    }
    return live;
}

bool dbf_names_index(const QString& path)
{
    return read_layout(InputFile::read(path)).or_throw().indexed;
}

void append_to_dbf(const QString& path, const TableView& rows)
{
    const InputFile file = InputFile::read(path);
    const Layout layout = read_layout(file).or_throw();
    if (layout.indexed)
        throw Error(ErrorKind::denied, "Nie mogę dopisać do tabeli, która ma plik indeksowy.", path);
    replace_file(path,
                 extended(path, file.bytes.first(layout.offset_of(layout.count)), layout.columns, layout.page(), rows));
}

void update_dbf_record(const QString& path, qint64 record, const TableView& row)
{
    const InputFile file = InputFile::read(path);
    const Layout layout = read_layout(file).or_throw();
    if (record < 1 || record > layout.count || row.size() == 0)
        throw Error(ErrorKind::internal, QString("Tabela nie ma rekordu %1.").arg(record), path);
    QByteArray content = file.bytes;
    for (const DbfColumn& column : layout.columns) {
        const int source = row.column_of(column.name);
        if (source < 0 || column.type == 'M')
            continue;
        const auto bytes = column.write(row.at(0, size_t(source)), layout.page());
        if (!bytes)
            throw Error(ErrorKind::overflow, QString("Liczba nie mieści się w polu %1.").arg(upper(column.name)), path);
        content.replace(layout.offset_of(record - 1) + column.offset, column.width, *bytes);
    }
    replace_file(path, content);
}

} // namespace qal
