#include "companions/qal_transfer/send.h"

#include "companions/qal_transfer/digests.h"
#include "companions/qal_transfer/mirror.h"
#include "companions/qal_transfer/row_encoding.h"
#include "companions/qal_transfer/sql_parts.h"
#include "companions/qal_transfer/upload.h"
#include "platform/store/transaction.h"
#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/tables/journal.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qal::transfer {
namespace {

/// What a sending needs to know of one table.
struct SentTable {
    const Order& order;
    Cell transfer;              ///< the transfer's number
    std::string name;           ///< on the server, quoted
    QString plain;              ///< on the server, for messages
    std::string select;         ///< the book's rows in the columns of `column_list`, for the alias "t"
    std::vector<Cell> of_table; ///< the client, the year and the table's name, which key the server's summary
    LeftBehind left_behind;
};

SentTable sent_table(const Order& order, const AnyTable& table, int number)
{
    SentTable sent{.order = order,
                   .transfer = number_cell(number),
                   .name = server_name(table),
                   .plain = QString::fromLatin1(table.name).toLower(),
                   .select = "SELECT " + column_list(table.row_type(), "t") + " FROM " + table.name + " t",
                   .of_table = client_year(order),
                   .left_behind = {.text = order.left_out.toStdString()}};
    sent.of_table.push_back(QString::fromLatin1(table.name).toLower().toStdString());
    // Debt collection leaves one kind of document behind, which then counts as gone from the book.
    if (std::string_view(table.name) == ZAPISY.name && order.kind == Order::Kind::collection && order.left_out != u"XX")
        sent.left_behind.column = RowColumns::of(&Zapis::symbol);
    return sent;
}

/// Hands the book's rows to the upload with the columns that lead them on the server, and counts them.
class RowSender {
public:
    RowSender(Server& server, const SentTable& sent, const AnyTable& table, qint64 carried, const RowCount& count)
        : upload_(server, table, sent.order.everything), type_(table.row_type()), carried_(carried), count_(count)
    {
        lead_.client = number_cell(sent.order.client);
        lead_.year = number_cell(sent.order.year);
        lead_.transfer = sent.transfer;
    }

    /// Gathers the row; nothing goes to the server until `pass`.
    void send(const Statement& local, qint64 digest)
    {
        lead_.recno = number_cell(local.whole(RowColumns::recno));
        lead_.digest = number_cell(digest);
        lead_.mark = number_cell(local.whole(RowColumns::deleted) != 0 ? 1 : 0);
        upload_.add(lead_, local);
        if (++sent_ % rows_per_count == 0 && count_)
            count_(carried_ + sent_);
    }

    /// Hands the rows gathered to the server once there are enough. Called with no read of the book open, since the
    /// server may keep it waiting.
    void pass()
    {
        if (upload_.full())
            upload_.flush();
    }

    /// Waits until the server has every row sent, and tells how many they are.
    qint64 finish()
    {
        upload_.flush();
        upload_.wait();
        return sent_;
    }

    const RowType& type() const { return type_; }

private:
    Upload upload_;
    const RowType& type_;
    Lead lead_;
    const qint64 carried_;
    const RowCount& count_;
    qint64 sent_ = 0;
};

/// The highest record number of the table, 0 when it is empty.
qint64 highest_recno(const Book& book, const AnyTable& table)
{
    Statement highest = book.sql(std::string("SELECT COALESCE(MAX(recno), 0) FROM ") + table.name);
    highest.next();
    return highest.whole(0);
}

/// Reads the table's rows of one block in a transaction of its own, short enough that it never holds up another
/// copy's posting for long: in the book's journal mode each writer's commit waits for every reader. The server is
/// never waited for inside it.
template <class EachRow>
void read_block(const Book& book, const SentTable& table, qint64 block, EachRow each_row)
{
    const Transaction reading = book.read();
    Statement local = book.sql(table.select + " WHERE t.recno BETWEEN ? AND ? ORDER BY t.recno",
                               whole(block * block_size), whole(block * block_size + block_size - 1));
    while (local.next()) {
        if (!table.left_behind(local))
            each_row(local);
    }
}

/// Refuses the sending unless the server, in the same transaction, holds as many of the table's rows as were sent:
/// what answers a load, a mark or a deletion with "OK" may have dropped it. After a full sending that is every row of
/// the client's year, which the sending replaced; after an incremental one every row that this transfer carried or
/// marked as gone from the book.
void check_taken(Server& server, const SentTable& table, qint64 sent)
{
    const bool whole_year = table.order.everything;
    std::vector<Cell> held = client_year(table.order);
    if (!whole_year)
        held.push_back(table.transfer);
    const qint64 taken = single_number(server,
                                       "SELECT COUNT(*) FROM " + table.name + " WHERE qal_klient=? AND qal_rok=?" +
                                           (whole_year ? "" : " AND qal_nr=?"),
                                       held, {table.plain, "COUNT(*)"})
                             .value_or(0);
    if (taken < sent)
        throw Error(ErrorKind::io, "Serwer bazy danych przyjął do tabeli " + table.plain + ' ' +
                                       QString::number(taken) + " wierszy z " + QString::number(sent) +
                                       " wysłanych. Transfer przerwano, nic nie zostało zapisane.");
    if (taken > sent)
        throw Error(ErrorKind::io, "Serwer bazy danych ma w tabeli " + table.plain + ' ' + QString::number(taken) +
                                       (whole_year ? " wierszy klienta" : " wierszy tego transferu") +
                                       ", choć wysłano " + QString::number(sent) +
                                       ". Transfer przerwano, nic nie zostało zapisane.");
}

/// Sends all of the table's rows, the server's having been deleted. The rows are read a block at a time, so they may
/// come from moments apart: the summary of each block is of the rows as sent, so that the next sending finds any
/// change made meanwhile.
qint64 send_all(const Book& book, Server& server, const SentTable& table, RowSender& sender, qint64 last)
{
    Blocks blocks;
    for (qint64 block = 0; block <= last / block_size; ++block) {
        read_block(book, table, block, [&](const Statement& local) {
            const qint64 digest = book_digest(local, sender.type());
            blocks[block].add(digest);
            sender.send(local, digest);
        });
        sender.pass();
    }
    const qint64 sent = sender.finish();
    check_taken(server, table, sent);
    save_blocks(server, table.of_table, blocks, {});
    return sent;
}

/// Sends the block's rows whose digests differ from the server's, and gathers those that the book no longer has. The
/// digests are taken afresh from the rows as read here, not from the scan, which read the book a moment before: what
/// the server is told it holds is then what it holds. Unless `compared`, the server's digests are of an older form and
/// every row goes again. Gives the block's new summary, or nothing when it is empty.
std::optional<Block> send_block(const Book& book, Server& server, const SentTable& table, qint64 block, bool compared,
                                RowSender& sender, std::vector<qint64>& gone)
{
    const qint64 first = block * block_size;
    const qint64 last = first + block_size - 1;
    std::unordered_map<qint64, qint64> known;
    std::vector<Cell> range = client_year(table.order);
    range.push_back(number_cell(first));
    range.push_back(number_cell(last));
    {
        Server::Rows rows(server,
                          "SELECT qal_recno, qal_skrot FROM " + table.name +
                              " WHERE qal_klient=? AND qal_rok=? AND qal_recno BETWEEN ? AND ? AND qal_usuniety<" +
                              std::to_string(gone_from_book),
                          range, {number_bytes, number_bytes});
        while (rows.next())
            known[number_at(rows.at(0), {table.plain, "qal_recno"})] =
                number_at(rows.at(1), {table.plain, "qal_skrot"});
    }
    std::optional<Block> held;
    read_block(book, table, block, [&](const Statement& local) {
        const qint64 recno = local.whole(RowColumns::recno);
        const qint64 digest = book_digest(local, sender.type());
        if (!held)
            held.emplace();
        held->add(digest);
        const auto found = known.find(recno);
        const bool same = compared && found != known.end() && found->second == digest;
        if (found != known.end())
            known.erase(found);
        if (!same)
            sender.send(local, digest);
    });
    sender.pass();
    for (const auto& [recno, digest] : known)
        gone.push_back(recno);
    return held;
}

/// Sends the rows of the blocks that changed, keeps their summaries, and marks the rows that the book no longer has.
qint64 send_changes(const Book& book, Server& server, const SentTable& table, const std::vector<qint64>& changed,
                    bool compared, RowSender& sender)
{
    std::vector<qint64> gone;
    Blocks now_held;
    std::vector<qint64> emptied;
    for (const qint64 block : changed) {
        if (const auto held = send_block(book, server, table, block, compared, sender, gone))
            now_held[block] = *held;
        else
            emptied.push_back(block);
    }
    qint64 sent = sender.finish();
    save_blocks(server, table.of_table, now_held, emptied);

    // What the book no longer holds stays on the server marked as gone, so that a receiver drops it too.
    for (const qint64 recno : gone) {
        std::vector<Cell> cells{table.transfer};
        for (Cell& cell : client_year(table.order))
            cells.push_back(std::move(cell));
        cells.push_back(number_cell(recno));
        server.execute("UPDATE " + table.name + " SET qal_usuniety=" + std::to_string(gone_from_book) +
                           ", qal_skrot=0, qal_nr=? WHERE qal_klient=? AND qal_rok=? AND qal_recno=?",
                       cells);
        ++sent;
    }
    check_taken(server, table, sent);
    return sent;
}

/// The server's blocks, each with a summary that equals none of the book's (whose blocks hold a row at least), so that
/// every block of either side counts as changed.
Blocks older_form(Blocks blocks)
{
    for (auto& [block, content] : blocks)
        content.rows = -1;
    return blocks;
}

qint64 send_table(const Book& book, Server& server, const Order& order, const AnyTable& table, int number,
                  qint64 carried, const RowCount& count, bool& resent)
{
    const SentTable sent = sent_table(order, table, number);
    if (order.everything) {
        server.execute("DELETE FROM " + sent.name + " WHERE qal_klient=? AND qal_rok=?", client_year(order));
        server.execute("DELETE FROM qal_bloki WHERE qal_klient=? AND qal_rok=? AND tabela=?", sent.of_table);
        RowSender sender(server, sent, table, carried, count);
        return send_all(book, server, sent, sender, highest_recno(book, table));
    }
    // First the digests of the book's rows, and the blocks where they differ from what the server has.
    const Scan book_rows = scan_book(book, table, sent.select, sent.left_behind);
    const HeldBlocks held = held_blocks(server, sent.of_table);
    // Digests of an older form match none of ours: every block and every row in it goes again.
    const std::vector<qint64> changed =
        changed_blocks(book_rows.blocks, held.current_form ? held.blocks : older_form(held.blocks));
    resent = resent || !held.current_form;
    RowSender sender(server, sent, table, carried, count);
    return send_changes(book, server, sent, changed, held.current_form, sender);
}

} // namespace

Outcome send(const Book& book, Server& server, const Order& order, const RowCount& count)
{
    // A full transfer replaces the client's rows, so that no key can repeat, and the server may load them in bulk.
    if (order.everything)
        server.execute("SET SESSION unique_checks=0, foreign_key_checks=0");
    server.execute("START TRANSACTION");
    const ServerColumn numbers{"qal_transfery", "qal_nr"};
    const int number = transfer_number(
        single_number(server,
                      "SELECT COALESCE(MAX(qal_nr),0)+1 FROM qal_transfery WHERE qal_klient=? AND qal_rok=? FOR UPDATE",
                      client_year(order), numbers),
        numbers);
    // The book is read in short transactions, each of one block of a table, so that the other copies go on posting
    // while it is sent. What changes meanwhile is found by the block summaries, which the next sending compares.
    Outcome outcome{.number = number};
    for (const AnyTable& table : mirrored_tables())
        outcome.rows += send_table(book, server, order, table, number, outcome.rows, count, outcome.resent);
    std::vector<Cell> batch = client_year(order);
    for (Cell cell :
         {number_cell(number), Cell(std::string(1, char(order.kind))), text_cell(order.everything ? "ALL" : "INC"),
          text_cell(order.customers), text_cell(order.suppliers), text_cell(order.fiscal_year),
          text_cell(order.first_day), text_cell(order.last_day), number_cell(outcome.rows)})
        batch.push_back(std::move(cell));
    server.execute("INSERT INTO qal_transfery (qal_klient, qal_rok, qal_nr, typ, zakres, odbiorcy, dostawcy, "
                   "rok_bilansowy, okres_od, okres_do, wierszy, wyslano) VALUES (?,?,?,?,?,?,?,?,?,?,?,NOW())",
                   batch);
    try {
        server.execute("COMMIT");
    } catch (const Error& failed) {
        if (!server.answer_lost())
            throw;
        // The server may have committed before the line went: only the next transfer can tell, and an incremental
        // one compares the server's rows with the book anyway and sends what they lack.
        throw Error(failed.kind(),
                    "Nie wiadomo, czy serwer bazy danych zapisał transfer nr " + QString::number(number) +
                        ": połączenie z nim zerwało się przy zatwierdzaniu. Następny transfer to sprawdzi; "
                        "przyrostowy wyśle to, czego na serwerze brak.",
                    {}, failed.detail());
    }
    return outcome;
}

} // namespace qal::transfer
