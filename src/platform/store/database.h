#pragma once

#include "platform/store/query.h"
#include "platform/store/transaction.h"

#include <memory>

namespace qal {

/// An SQLite file of tables defined by `QAL_ROW`. Every failure is thrown as an `Error`.
/// A write outside a transaction is a transaction of its own. A text is cut to its field; a number too wide throws.
class Database {
public:
    enum class Mode {
        read_write,
        read_only,
        create,  ///< as read_write, and a missing file is made
        salvage, ///< as read_only, and a file that was cut short or has a faulty schema is read as far as it goes
    };

    Database(const QString& path, Mode mode);

    const QString& path() const { return connection_->path(); }
    /// How many times this thread has opened the file at `path`, so that work meant to open a file once can be
    /// seen to.
    static int times_opened(const QString& path) { return Connection::times_opened(path); }

    /// Begins an action: from here on no other copy writes, and what is read stays true.
    Transaction write() { return {*connection_, Transaction::Kind::write}; }
    /// Begins a run of reads that see one state of the file, and are much faster than single ones.
    Transaction read() const { return {*connection_, Transaction::Kind::read}; }
    /// Whether this thread has a transaction or statement open on any database, which holds other copies up.
    static bool any_open() { return OpenWork::any(); }
    /// Whether a transaction begun by `write` is open here, for work that must not be written piece by piece.
    bool writing() const { return connection_->writing(); }

    /// The table's rows in record order.
    template <class Row>
    Query<Row> rows(const Table<Row>& table) const
    {
        return Query<Row>({*connection_, table});
    }
    /// The table's rows in the tag's order.
    template <class Row>
    Query<Row> rows(const Tag<Row>& tag) const
    {
        return Query<Row>({*connection_, tag});
    }
    /// The row of this number, even one marked deleted.
    template <class Row>
    std::optional<Row> record(const Table<Row>& table, RecordNo recno) const
    {
        Row row;
        return load(table, recno, &row) ? std::optional(std::move(row)) : std::nullopt;
    }

    /// Appends the row, whatever its `recno`, and returns its record number.
    template <class Row>
    RecordNo insert(const Table<Row>& table, const std::type_identity_t<Row>& row)
    {
        return insert_row(table, &row);
    }
    /// Writes the given fields, or all when none is given, into the row's record. Throws when that is gone.
    template <class Row, class... Members>
    void update(const Table<Row>& table, const Row& row, Members Row::*... members)
    {
        update_row(table, &row, {&field_of(members)...});
    }
    /// Reads the record afresh, lets `edit` change it and writes it back, all in one transaction, so that another
    /// copy's change to its other fields survives. False, and nothing written, when it is gone or marked deleted.
    template <class Row, class Edit>
    bool change(const Table<Row>& table, RecordNo recno, Edit edit)
    {
        Transaction transaction = write();
        std::optional<Row> row = record(table, recno);
        if (!row || row->deleted)
            return false;
        edit(*row);
        update(table, *row);
        transaction.commit();
        return true;
    }
    /// Gives a field one value in all chosen rows and returns their count.
    template <class Row, class Member>
    int set(const Query<Row>& rows, Member Row::*member, const std::type_identity_t<Member>& value)
    {
        const RowField& field = field_of(member);
        return rows.selection().update(quoted(field.name) + "=?", {fit_to_field(to_value(value), field)});
    }

    /// Marks a record deleted.
    void remove(const AnyTable& table, RecordNo recno) { mark(table, recno, true); }
    /// Marks all chosen rows deleted and returns their count.
    template <class Row>
    int remove(const Query<Row>& rows)
    {
        return rows.selection().update("deleted=1", {});
    }
    /// Takes the deletion mark off a record.
    void restore(const AnyTable& table, RecordNo recno) { mark(table, recno, false); }
    /// Drops the rows marked deleted for good and numbers the others from 1, in their order.
    void pack(const AnyTable& table);
    /// Drops all rows for good.
    void zap(const AnyTable& table);

    /// Appends a row given as values of the named fields; other fields stay empty, unknown names are passed over.
    void insert_by_name(const AnyTable& table, std::span<const FieldSpec> fields, std::span<const Value> values);

    /// A statement with its parameters bound; see `SqlParameter` for what binds.
    template <SqlParameter... Values>
    Statement sql(const std::string& text, const Values&... values) const
    {
        Statement statement(*connection_, text);
        (statement.bind(to_value(values)), ...);
        return statement;
    }

    /// A number of the owner's choosing in the file's header. It commits and rolls back with the rows.
    int header_number() const;
    void set_header_number(int number);
    /// How many rows this connection has inserted, changed or dropped since it was opened.
    qint64 rows_changed() const;
    /// For a connection that passes once through a table: pages read once need no keeping.
    void keep_cache_small();
    /// Rolls back a transaction that was begun by a statement of its own; false when there was none.
    bool undo_stray_transaction();

private:
    friend Connection& connection_of(const Database& database);

    /// Sets the rollback journal and checks that it took; throws `bad_format` for a file that stays in WAL.
    void keep_rollback_journal();
    bool load(const AnyTable& table, RecordNo recno, void* row) const;
    Statement insertion(const AnyTable& table, bool deleted);
    RecordNo insert_row(const AnyTable& table, const void* row);
    void update_row(const AnyTable& table, const void* row, std::vector<const RowField*> fields);
    void mark(const AnyTable& table, RecordNo recno, bool deleted);

    std::unique_ptr<Connection> connection_;
};

} // namespace qal
