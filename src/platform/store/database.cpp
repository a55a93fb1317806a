/*
 * Turns row and table operations into SQL text and runs it as statements on the one connection
 * that the constructor opens and sets up. Column lists come from the connection's stored text in
 * the row type's field order, and values are bound in that same order, so a change to either side
 * must be made to both. Names are quoted into the text, while row values travel as bound
 * parameters.
 */
#include "platform/store/database.h"

#include "platform/store/internals.h"

#include "platform/values/error.h"

#include <sqlite3.h>

namespace qal {

Database::Database(const QString& path, Mode mode)
    : connection_(std::make_unique<Connection>(path, mode == Mode::create))
{
    // Comes before any statement that reads the schema, as a faulty one would otherwise stop it.
    if (mode == Mode::salvage)
        sql("PRAGMA writable_schema=1").run();
    // The file may lie on a network drive, where only the rollback journal with full syncs is safe.
    if (mode != Mode::salvage)
        keep_rollback_journal();
    // This and the cache size belong to the connection, not the file, so they are set at each
    // opening.
    sql("PRAGMA synchronous=FULL").run();
    // A negative size is in KiB: 32768 KiB make 32 MiB.
    sql("PRAGMA cache_size=-32768").run();
    // Opened for writing all the same: a reader must be able to undo what a crashed writer left half done.
    if (mode == Mode::read_only || mode == Mode::salvage)
        sql("PRAGMA query_only=1").run();
}

void Database::keep_rollback_journal()
{
    // The statement ends with the call, so no read is left open when the mode is switched or asked
    // again.
    const auto journal_mode = [this](const std::string& pragma) {
        Statement journal = sql(pragma);
        return journal.next() ? journal.get<QString>(0) : QString();
    };
    // Another program may have switched the file to WAL; while that one keeps it open, it cannot be switched back.
    QString mode;
    try {
        mode = journal_mode("PRAGMA journal_mode=DELETE");
    } catch (const Error& error) {
        // A busy file that is in WAL is let through with `mode` still empty, so the check below
        // throws `bad_format`; other failures go on as they were.
        if (error.kind() != ErrorKind::busy || journal_mode("PRAGMA journal_mode") != "wal")
            throw;
    }
    // SQLite answers with the mode in force, so a switch that did not take shows here and not as
    // an error.
    if (mode != "delete")
        throw Error(ErrorKind::bad_format,
                    "Baza danych pracuje w trybie WAL, który nie jest bezpieczny na dysku sieciowym. Zamknij program, "
                    "który ją w tym trybie otworzył, i spróbuj ponownie.",
                    path());
}

void Database::pack(const AnyTable& table)
{
    const std::string name = quoted(table.name);
    Transaction transaction = write();
    sql("DELETE FROM " + name + " WHERE deleted<>0").run();
    std::vector<RecordNo> numbers;
    // The numbers are read to the end first, so that no row is renumbered under an open read.
    for (Statement all = sql("SELECT recno FROM " + name + " ORDER BY recno"); all.next();)
        numbers.push_back(all.whole(0));
    RecordNo next = 0;
    // Ascending order keeps each target free: of 1, 3, 4, 7 the first stays, then 3 becomes 2, 4
    // becomes 3 and 7 becomes 4.
    for (const RecordNo number : numbers)
        if (number != ++next)
            sql("UPDATE " + name + " SET recno=? WHERE recno=?", whole(next), whole(number)).run();
    transaction.commit();
}

void Database::zap(const AnyTable& table)
{
    sql("DELETE FROM " + quoted(table.name)).run();
}

void Database::insert_by_name(const AnyTable& table, std::span<const FieldSpec> fields, std::span<const Value> values)
{
    Statement statement = insertion(table, false);
    for (const RowField& field : table.row_type().fields) {
        // `values` runs parallel to `fields`; of names that differ only in case, the first counts.
        const auto given = std::ranges::find_if(
            fields, [&](const FieldSpec& other) { return other.name.compare(field.name, Qt::CaseInsensitive) == 0; });
        statement.bind(fit_to_field(given == fields.end() ? Value() : values[given - fields.begin()], field));
    }
    statement.run();
}

int Database::header_number() const
{
    Statement version = sql("SELECT user_version FROM pragma_user_version");
    version.next();
    return int(version.whole(0));
}

void Database::set_header_number(int number)
{
    // A pragma takes no parameters.
    sql("PRAGMA user_version=" + std::to_string(number)).run();
}

void Database::keep_cache_small()
{
    sql("PRAGMA cache_size=-2048").run();
}

qint64 Database::rows_changed() const
{
    return sqlite3_total_changes64(connection_->handle());
}

bool Database::undo_stray_transaction()
{
    // Autocommit is off while a transaction is open; one that a `Transaction` object holds is left
    // to it.
    if (connection_->in_transaction() || sqlite3_get_autocommit(connection_->handle()))
        return false;
    sql("ROLLBACK").run();
    return true;
}

Connection& connection_of(const Database& database)
{
    return *database.connection_;
}

bool Database::load(const AnyTable& table, RecordNo recno, void* row) const
{
    const RowType& type = table.row_type();
    Statement statement =
        sql("SELECT recno,deleted," + connection_->columns_of(type) + " FROM " + quoted(table.name) + " WHERE recno=?",
            whole(recno));
    if (!statement.next())
        return false;
    statement.load(type, row);
    return true;
}

// Binds only the deletion mark. The caller binds one value for each field, in order, before
// running it: two fields give VALUES(?,?,?).
Statement Database::insertion(const AnyTable& table, bool deleted)
{
    const RowType& type = table.row_type();
    std::string text = "INSERT INTO " + quoted(table.name) + "(deleted," + connection_->columns_of(type) + ") VALUES(?";
    for (size_t field = 0; field < type.fields.size(); ++field)
        text += ",?";
    return sql(text + ')', deleted);
}

RecordNo Database::insert_row(const AnyTable& table, const void* row)
{
    const RowType& type = table.row_type();
    Statement statement = insertion(table, type.deleted(row));
    for (const RowField& field : type.fields)
        statement.bind(fit_to_field(field.get(row), field));
    statement.run();
    // Read before anything else is inserted on this connection, which would replace it.
    return sqlite3_last_insert_rowid(connection_->handle());
}

void Database::update_row(const AnyTable& table, const void* row, std::vector<const RowField*> fields)
{
    const RowType& type = table.row_type();
    std::string columns;
    for (const RowField* field : fields)
        columns += (columns.empty() ? "" : ",") + quoted(field->name);
    // No fields given means all of them; the deletion mark is not among them and stays as it is.
    if (fields.empty()) {
        columns = connection_->columns_of(type);
        for (const RowField& field : type.fields)
            fields.push_back(&field);
    }
    std::string text = "UPDATE " + quoted(table.name) + " SET (" + columns + ")=(?";
    for (size_t field = 1; field < fields.size(); ++field)
        text += ",?";

    Statement statement = sql(text + ") WHERE recno=?");
    for (const RowField* field : fields)
        statement.bind(fit_to_field(field->get(row), *field));
    // The number fills the last placeholder. SQLite counts a matched row even if its values stay
    // the same, so 0 means that the record is gone.
    if (statement.bind(to_value(type.recno(row))).run() == 0)
        throw Error(ErrorKind::missing, QString("Zmieniany rekord tabeli %1 już nie istnieje.").arg(table.name),
                    path());
}

void Database::mark(const AnyTable& table, RecordNo recno, bool deleted)
{
    sql("UPDATE " + quoted(table.name) + " SET deleted=? WHERE recno=?", deleted, whole(recno)).run();
}

} // namespace qal
