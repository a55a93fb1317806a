#pragma once

#include "platform/files/data_table.h"
#include "platform/files/reading.h"
#include "platform/values/code_page.h"

#include <memory>
#include <optional>

// DBF tables of other programs. A truncated or malformed file is refused (see reading.h), or throws its refusal as an
// Error of the kind `bad_format` where the table is read by its path.

namespace qal {

/// What a DBF file holds, without its deleted rows. Null values come as empty ones.
struct DbfTable : DataTable {
    /// The code page that the header names. Without one the texts were taken as code page 1250.
    std::optional<CodePage> mark;
};

/// How a new DBF file holds its texts.
struct DbfEncoding {
    CodePage page = CodePage::windows_1250;
    bool marked = true;
    bool with_times = false; ///< version 0x30, whose date-time fields keep their time of day
};

/// Code page 1250, with a header that does not say so.
inline constexpr DbfEncoding unmarked_dbf{CodePage::windows_1250, false};

/// Reads a table of version 0x03, 0x30, 0x83 (DOS, its memos in a DBT file) or 0xF5, with the memo file beside it. With
/// `texts` its texts are read in that code page, whatever the header names: programs that never wrote the mark leave a
/// wrong one there.
Read<DbfTable> read_dbf(const InputFile& source, std::optional<CodePage> texts = std::nullopt);
static_assert(is_file_reader(read_dbf));

/// The same table taken a batch of records at a time, so that a large one is never held whole as values. The rows of
/// a batch stand when a later record is refused: a caller that needs all of them or none works inside a transaction.
class DbfRecords {
public:
    /// Checks the header and the memo file as `read_dbf` does.
    static Read<DbfRecords> open(const InputFile& source, std::optional<CodePage> texts = std::nullopt);
    /// The same for the file at `path`, whose records are read from it as they are asked for, so that a long table is
    /// never held whole even as bytes. A file that cannot be read throws, as `InputFile::read` does; one cut short
    /// after it was opened is refused at the first record that it lacks.
    static Read<DbfRecords> open(const QString& path, std::optional<CodePage> texts = std::nullopt);
    DbfRecords(DbfRecords&&) noexcept;
    DbfRecords& operator=(DbfRecords&&) noexcept;
    ~DbfRecords();

    /// The fields that we read; those of types that we do not know are left out.
    const std::vector<FieldSpec>& fields() const;
    /// The code page that the header names.
    std::optional<CodePage> mark() const;
    /// The rows of the next records, up to `count` of them, without the deleted ones; none once all have been read.
    Read<DataTable> next(qint64 count);
    bool at_end() const;

private:
    struct State;
    explicit DbfRecords(std::unique_ptr<State> state);
    static Read<DbfRecords> start(std::unique_ptr<State> state, std::optional<CodePage> texts);

    std::unique_ptr<State> state_;
};
static_assert(is_file_reader<const InputFile&>(DbfRecords::open));
static_assert(is_file_reader<const QString&>(DbfRecords::open));
/// The same for a table that must be whole: `read_dbf(path).as<Row>()`.
DbfTable read_dbf(const QString& path);

/// Creates or replaces a plain table (0x03), in which a date-time becomes a date and a memo a text of 254 characters;
/// `with_times` makes it a table of version 0x30 that keeps the date-times.
void write_dbf(const QString& path, const TableView& table, DbfEncoding encoding = {});
/// The same written as its rows come, for a table too long to be held whole. Like `write_dbf`, it makes the file beside
/// the old one, which it replaces only on `commit`: a failure on the way, a number too wide among them, leaves the old
/// file as it was.
///
///     DbfWriter file(path, OpeningLine::row_type().specs(), unmarked_dbf);
///     for (const std::vector<OpeningLine>& batch : batches)
///         file.add(batch);
///     file.commit();
class DbfWriter {
public:
    DbfWriter(const QString& path, const std::vector<FieldSpec>& fields, DbfEncoding encoding = {});
    DbfWriter(const DbfWriter&) = delete;
    ~DbfWriter();

    /// Adds the rows, taking each field by name; one that they lack stays blank.
    void add(const TableView& rows);
    void commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};
/// The bytes that `write_dbf` would write there, for files that must be replaced together (see `replace_files`).
QByteArray dbf_file(const QString& path, const TableView& table, DbfEncoding encoding = {});

/// The live records of a table's bytes as they lie, each its deletion mark and its fields, in order: what the table
/// holds, without the header, which carries the day that it was written, and without the records marked deleted.
/// Nothing when the bytes are no table that we read.
std::optional<QByteArray> dbf_records(const QByteArray& file);

/// Whether the table's header names an index file, which would go stale if we added rows.
bool dbf_names_index(const QString& path);

/// Adds rows to an existing table without an index, by field name and in its own code page. Memo fields stay empty.
void append_to_dbf(const QString& path, const TableView& rows);

/// Writes the fields of the first row that the table has, by name, into its record `record` (from 1), leaving its
/// other fields, and so its index keys when none of them is given, as they are.
void update_dbf_record(const QString& path, qint64 record, const TableView& row);

} // namespace qal
