#include "companions/qal_transfer/receive.h"

#include "companions/qal_transfer/mirror.h"
#include "companions/qal_transfer/row_encoding.h"
#include "companions/qal_transfer/sql_parts.h"
#include "platform/store/schema.h"
#include "platform/store/transaction.h"
#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/tables/catalogue.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qal::transfer {
namespace {

/// Rows to an insert into the book.
constexpr size_t rows_per_insert = 100;

/// The tags of a table of the book.
std::vector<AnyTag> tags_of(const AnyTable& table)
{
    std::vector<AnyTag> tags;
    for (const AnyTag& tag : def_tagi()) {
        if (std::string_view(tag.table.name) == table.name)
            tags.push_back(tag);
    }
    return tags;
}

/// The cells of the server's rows for one insert, kept as the server gave them until it is run.
class PendingRows {
public:
    PendingRows(const RowType& type, QString table)
        : type_(type), table_(std::move(table)), width_(RowColumns::width(type)), marks_(placeholders(width_))
    {
    }

    /// Keeps the current row of `rows`; true when there are enough for an insert.
    bool add(const Server::Rows& rows)
    {
        for (int column = 0; column < rows.columns(); ++column) {
            const auto value = rows.at(column);
            if (value) {
                cells_.emplace_back(arena_.size(), value->size());
                arena_ += *value;
            } else {
                cells_.emplace_back(null_cell, 0);
            }
        }
        return ++pending_ == rows_per_insert;
    }

    /// Writes the rows kept into the book by `head`, which names the columns that a row's cells stand for.
    void write(Book& book, const std::string& head)
    {
        if (pending_ == 0)
            return;
        std::string sql = head;
        for (size_t row = 0; row < pending_; ++row)
            sql += (row == 0 ? "" : ",") + marks_;
        Statement insert = book.sql(sql);
        for (size_t row = 0; row < pending_; ++row) {
            const size_t first = row * width_;
            const qint64 recno = number_at(cell(first + RowColumns::recno), {table_, "qal_recno"}, 0, 1);
            insert.bind(Number{recno, 0});
            insert.bind(Number{number_at(cell(first + RowColumns::deleted), {table_, "qal_usuniety"}) != 0 ? 1 : 0, 0});
            for (size_t place = 0; place < type_.fields.size(); ++place)
                bind_book_field(insert, type_.fields[place], cell(first + size_t(RowColumns::field(place))), table_);
        }
        insert.run();
        pending_ = 0;
        arena_.clear();
        cells_.clear();
    }

private:
    static constexpr size_t null_cell = std::numeric_limits<size_t>::max();

    std::optional<std::string_view> cell(size_t place) const
    {
        const auto [start, size] = cells_[place];
        return start == null_cell ? std::optional<std::string_view>()
                                  : std::optional(std::string_view(arena_).substr(start, size));
    }

    const RowType& type_;
    const QString table_;
    const size_t width_;
    const std::string marks_;
    std::string arena_;
    std::vector<std::pair<size_t, size_t>> cells_; ///< where each cell starts in the arena, and its size
    size_t pending_ = 0;
};

qint64 receive_table(Book& book, Server& server, const Order& order, const AnyTable& table, int from, int to,
                     bool everything, qint64 carried, const RowCount& count)
{
    const RowType& type = table.row_type();
    // A table filled anew gets its tags built once afterwards, which is many times faster than keeping them up.
    const std::vector<AnyTag> tags = everything ? tags_of(table) : std::vector<AnyTag>();
    for (const AnyTag& tag : tags)
        drop_index(book, tag);
    if (everything)
        book.sql(std::string("DELETE FROM ") + table.name).run();

    // Both sides give a row in the columns that `RowColumns` describes.
    std::vector<std::string> local_names{"recno", "deleted"};
    for (const RowField& field : type.fields)
        local_names.push_back('"' + field.name.toStdString() + '"');
    const std::string head =
        std::string("INSERT OR REPLACE INTO ") + table.name + " (" + joined(local_names, ",") + ") VALUES ";

    std::vector<Cell> range = client_year(order);
    range.push_back(number_cell(from));
    range.push_back(number_cell(to));
    // Each value's buffer is as long as our own field's longest value, whatever the server says of its column.
    std::vector<size_t> bytes{number_bytes, number_bytes};
    for (const RowField& field : type.fields)
        bytes.push_back(server_bytes(field));
    // All of a client's year is read in the order of the key; a few transfers' rows through their own index.
    Server::Rows rows(server,
                      "SELECT qal_recno, qal_usuniety, " + joined(field_names(table), ",") + " FROM " +
                          server_name(table) + (everything ? " FORCE INDEX (PRIMARY)" : "") +
                          " WHERE qal_klient=? AND qal_rok=? AND qal_nr>? AND qal_nr<=?",
                      range, bytes);

    PendingRows pending(type, QString::fromLatin1(table.name).toLower());
    qint64 received = 0;
    while (rows.next()) {
        if (pending.add(rows))
            pending.write(book, head);
        if (++received % rows_per_count == 0 && count)
            count(carried + received);
    }
    pending.write(book, head);
    for (const AnyTag& tag : tags)
        create_index(book, tag);
    return received;
}

} // namespace

Result<Outcome> receive(Book& book, Server& server, const Order& order, const RowCount& count)
{
    // Every read of the receipt sees the server at one moment. A sending that commits meanwhile renumbers the rows
    // that it carries past the last transfer that the receipt saw, a full one every row of the year, so that the
    // tables read after it would arrive without them, and the book would lose them without a word.
    server.execute("SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ");
    server.execute("START TRANSACTION WITH CONSISTENT SNAPSHOT, READ ONLY");
    const ServerColumn sent_number{"qal_transfery", "qal_nr"};
    const auto last = single_number(
        server, "SELECT qal_nr FROM qal_transfery WHERE qal_klient=? AND qal_rok=? ORDER BY qal_nr DESC LIMIT 1",
        client_year(order), sent_number);
    if (!last)
        return Refusal{"Na serwerze nie ma danych klienta nr " + QString::number(order.client) + " za rok " +
                       QString::number(order.year) + '.'};
    const int to = transfer_number(last, sent_number);
    int from =
        order.everything
            ? 0
            : transfer_number(single_number(server, "SELECT qal_nr FROM qal_odbiory WHERE qal_klient=? AND qal_rok=?",
                                            client_year(order), {"qal_odbiory", "qal_nr"}),
                              {"qal_odbiory", "qal_nr"});
    // A full transfer since then has taken away what no longer is, which only a full receipt takes away here too.
    std::vector<Cell> since = client_year(order);
    since.push_back(number_cell(from));
    const bool everything =
        from == 0 || single_number(server,
                                   "SELECT COUNT(*) FROM qal_transfery WHERE qal_klient=? AND qal_rok=? AND qal_nr>? "
                                   "AND zakres='ALL'",
                                   since, sent_number)
                             .value_or(0) > 0;
    if (everything)
        from = 0;

    Outcome outcome{.number = to};
    // A whole year's rows and their tags are sorted in memory: this program has the memory to itself.
    if (everything) {
        book.sql("PRAGMA cache_size=-262144").run();
        book.sql("PRAGMA temp_store=MEMORY").run();
    }
    {
        Transaction writing = book.write();
        for (const AnyTable& table : mirrored_tables())
            outcome.rows += receive_table(book, server, order, table, from, to, everything, outcome.rows, count);
        server.execute("COMMIT");
        writing.commit();
    }
    std::vector<Cell> receipt = client_year(order);
    receipt.push_back(number_cell(to));
    try {
        server.execute("INSERT INTO qal_odbiory (qal_klient, qal_rok, qal_nr, odebrano) VALUES (?,?,?,NOW()) "
                       "ON DUPLICATE KEY UPDATE qal_nr=VALUES(qal_nr), odebrano=VALUES(odebrano)",
                       receipt);
    } catch (const Error& failed) {
        // The book holds the rows by now, so the server's usual "nothing was changed" would be untrue, and the ledger
        // must be rebuilt from them as after any receipt. Only the server's note of the receipt may be missing, and the
        // next receipt then fetches the same rows again, which is harmless. A line lost on the way leaves unknown
        // whether the server noted it.
        const QString received = "Transfer nr " + QString::number(to) + " został odebrany do księgi (" +
                                 QString::number(outcome.rows) + " wierszy), ale ";
        outcome.unnoted =
            received +
            (server.answer_lost() ? "nie wiadomo, czy serwer bazy danych zapisał potwierdzenie odbioru: jeśli nie, "
                                    "następny odbiór pobierze te dane ponownie.\n"
                                  : "serwer bazy danych nie zapisał potwierdzenia odbioru: następny odbiór pobierze te "
                                    "dane ponownie.\n") +
            failed.message().section(" Transfer przerwano", 0, 0);
    }
    return outcome;
}

} // namespace qal::transfer
