/*
 * Reads an order from the command line, prepares the server's database, and copies one client's
 * year of the mirrored tables from the book to the server or back. Sending gives the run the next
 * number in qal_transfery and stamps it on the rows it writes; unless the order is for everything,
 * it first compares digests by block with qal_bloki and uploads just the rows that differ.
 * Receiving picks rows by that number, from after the one noted in qal_odbiory. use_database has
 * to come before send and receive, since their statements name tables without a database. Sending
 * is one transaction on the server, receiving one in the book.
 */
#include "companions/qal_transfer/transfer.h"

#include "companions/qal_transfer/mirror.h"
#include "platform/store/schema.h"
#include "platform/system/side_by_side.h"
#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/tables/catalogue.h"
#include "shell/tables/journal.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <thread>
#include <unordered_map>

namespace qal::transfer {
namespace {

/// Rows to a statement: enough to spare round trips, few enough for the server's packet and the book's parameters.
constexpr size_t rows_per_upload = 400;
// Local data is plain text with no bound cells, so a part can be far longer than a statement of
// question marks.
constexpr size_t rows_per_load = 10'000;
// Rows to one INSERT into the book. A table of 30 fields binds 32 cells a row, so a full statement
// has 3200 parameters.
constexpr size_t rows_per_insert = 100;
// Progress is reported once for this many rows, not for each one.
constexpr qint64 rows_per_count = 10'000;

Cell number_cell(qint64 number)
{
    return std::to_string(number);
}

Cell text_cell(const QString& text)
{
    return text.toStdString();
}

std::vector<Cell> client_year(const Order& order)
{
    return {number_cell(order.client), number_cell(order.year)};
}

// Gives nothing for text that is no number or does not fit an int, so that the caller can tell a
// bad argument from a real 0.
std::optional<int> whole_number(const QString& text)
{
    bool number = false;
    const int value = text.toInt(&number);
    return number ? std::optional(value) : std::nullopt;
}

// No row and NULL both read as 0, which receive takes as "nothing received yet". Text that does
// not begin with a number makes std::stoi throw.
int as_number(const std::optional<std::string>& text)
{
    return text ? std::stoi(*text) : 0;
}

std::string joined(const std::vector<std::string>& parts, const std::string& between)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : between) + part;
    return text;
}

// The names come quoted for the server and in the order of the row type. Upload and receive_table
// match values to columns by place alone, so this order must stay the same as that of the fields.
std::vector<std::string> field_names(const AnyTable& table)
{
    std::vector<std::string> names;
    for (const RowField& field : table.row_type().fields)
        names.push_back(Server::quoted(field.name));
    return names;
}

std::string placeholders(size_t count)
{
    std::string marks = "(";
    for (size_t place = 0; place < count; ++place)
        marks += place == 0 ? "?" : ",?";
    return marks + ')';
}

/// A text as a field of LOAD DATA: tabs, line ends and back slashes escaped.
void append_text(std::string& data, std::string_view text)
{
    // Load parts end a field at a tab and a row at a line feed, so either of them left bare inside
    // a text would shift the values after it into wrong columns or rows.
    for (const char character : text) {
        switch (character) {
        case '\\':
            data += "\\\\";
            break;
        case '\t':
            data += "\\t";
            break;
        case '\n':
            data += "\\n";
            break;
        case '\r':
            data += "\\r";
            break;
        case '\0':
            data += "\\0";
            break;
        default:
            data += character;
        }
    }
}

/// A cell as a field of LOAD DATA, NULL as \N.
void append_field(std::string& data, const Cell& cell)
{
    // The back slash of the NULL mark is not doubled. A text that really reads \N goes through
    // append_text and comes out as \\N, so the two stay apart.
    if (cell)
        append_text(data, *cell);
    else
        data += "\\N";
}

// Makes the server's form of the current row for the bound INSERT; append_book_field is its
// counterpart for local data. Both must give the server the same values, whichever way the server
// takes.
ServerRow server_row(const Statement& local, const RowType& type)
{
    ServerRow row;
    row.reserve(type.fields.size());
    for (size_t place = 0; place < type.fields.size(); ++place) {
        const RowField& field = type.fields[place];
        // Columns 0 and 1 of the selection are the record number and the deletion mark, so the
        // first field stands in column 2.
        const int column = int(place) + 2;
        const bool numeric = field.type == FieldType::number || field.type == FieldType::logical;
        row.push_back(
            server_cell(field, numeric ? std::string_view() : local.bytes(column), numeric ? local.whole(column) : 0));
    }
    return row;
}

/// A column of the book as a field of LOAD DATA.
void append_book_field(std::string& data, const RowField& field, const Statement& local, int column)
{
    switch (field.type) {
    case FieldType::number:
        data += number_text(local.whole(column), field.decimals);
        return;
    case FieldType::logical:
        data += local.whole(column) != 0 ? '1' : '0';
        return;
    case FieldType::date:
    case FieldType::time:
    case FieldType::text:
    case FieldType::memo:
        break;
    }
    const std::string_view stored = local.bytes(column);
    // An empty date or time goes as NULL, while an empty text stays an empty text. receive_table
    // turns the NULL back into an empty value.
    if (stored.empty() && (field.type == FieldType::date || field.type == FieldType::time))
        data += "\\N";
    else
        append_text(data, stored);
}

/// Writes rows of one table to the server: as local data where the server takes it, which is many times faster,
/// else a statement for each few hundred. With `overlapped` the server loads one part while the next is read.
class Upload {
public:
    // Prepares the texts of both ways of writing and then asks the server which one it takes. The
    // choice holds for the life of the object, since it decides whether add gathers cells or text.
    Upload(Server& server, const AnyTable& table, bool overlapped)
        : server_(server), type_(table.row_type()), overlapped_(overlapped)
    {
        // The first six columns must stand in the order of the `lead` cells that send_table fills:
        // client, year, record number, transfer number, digest, deletion mark.
        std::vector<std::string> columns{"qal_klient", "qal_rok", "qal_recno", "qal_nr", "qal_skrot", "qal_usuniety"};
        std::vector<std::string> updates;
        for (std::string& name : field_names(table))
            columns.push_back(std::move(name));
        // Client, year and record number say which row it is, and a duplicate already has them, so
        // the update begins with the fourth column.
        for (size_t place = 3; place < columns.size(); ++place)
            updates.push_back(columns[place] + "=VALUES(" + columns[place] + ')');
        width_ = columns.size();
        head_ = "INSERT INTO " + server_name(table) + " (" + joined(columns, ",") + ") VALUES ";
        tail_ = " ON DUPLICATE KEY UPDATE " + joined(updates, ",");
        // The separators and the escape here must match what append_text, append_field and add
        // write. REPLACE lets a row sent before be overwritten, as ON DUPLICATE KEY UPDATE does in
        // the other way.
        load_ = "LOAD DATA LOCAL INFILE 'qal' REPLACE INTO TABLE " + server_name(table) +
                " CHARACTER SET utf8mb4 FIELDS TERMINATED BY '\\t' ESCAPED BY '\\\\' LINES TERMINATED BY '\\n' (" +
                joined(columns, ",") + ')';
        local_ = server.takes_local_data(server_name(table));
    }
    Upload(const Upload&) = delete;
    // Destroying a thread that can still be joined ends the program, so an exception that leaves
    // send_table has to wait here for the load. A failure of that load is not rethrown here; wait
    // must be called to learn of it.
    ~Upload()
    {
        if (loading_.joinable())
            loading_.join();
    }

    /// The row on which `local` stands, with the columns that lead it on the server.
    void add(const std::vector<Cell>& lead, const Statement& local)
    {
        if (!local_) {
            std::ranges::copy(lead, std::back_inserter(cells_));
            for (Cell& cell : server_row(local, type_))
                cells_.push_back(std::move(cell));
        } else {
            for (const Cell& cell : lead) {
                append_field(data_, cell);
                data_ += '\t';
            }
            for (size_t place = 0; place < type_.fields.size(); ++place) {
                append_book_field(data_, type_.fields[place], local, int(place) + 2);
                // The last field closes the row with a line feed, the others are followed by a
                // tab; the leading cells above each end in a tab because fields follow them.
                data_ += place + 1 == type_.fields.size() ? '\n' : '\t';
            }
        }
        if (++rows_ == (local_ ? rows_per_load : rows_per_upload))
            flush();
    }

    /// Sends what is gathered; with `overlapped` the server may still be loading it on return.
    void flush()
    {
        if (rows_ == 0)
            return;
        if (local_) {
            // The earlier load must be over before the swap: its thread reads loaded_ and uses the
            // connection, which can serve one statement at a time.
            wait();
            // Swapping hands over the gathered text without a copy and gives data_ the old buffer,
            // whose memory serves for the next part.
            loaded_.swap(data_);
            data_.clear();
            if (overlapped_) {
                loading_ = std::thread([this] {
                    try {
                        load();
                    } catch (...) {
                        // An exception that left the thread's function would end the program, so
                        // it is kept for wait to rethrow in the caller's thread.
                        failure_ = std::current_exception();
                    }
                });
            } else {
                load();
            }
        }
        // Runs only for bound cells. add flushes at rows_per_upload, so there is one round as a
        // rule: 3 rows of 10 columns make 3 groups of 10 marks and bind 30 cells.
        for (size_t first = 0; !local_ && first < rows_; first += rows_per_upload) {
            const size_t count = std::min(rows_per_upload, rows_ - first);
            std::string sql = head_;
            const std::string marks = placeholders(width_);
            for (size_t row = 0; row < count; ++row)
                sql += (row == 0 ? "" : ",") + marks;
            const auto begin = cells_.begin() + std::ptrdiff_t(first * width_);
            server_.execute(sql + tail_, std::vector<Cell>(begin, begin + std::ptrdiff_t(count * width_)));
        }
        cells_.clear();
        rows_ = 0;
    }

    /// Waits until the server has all that was sent; rethrows its failure.
    void wait()
    {
        if (loading_.joinable())
            loading_.join();
        // The join above makes the thread's write to failure_ visible here, so no lock is needed.
        // The exchange empties it, so that one failure is thrown once.
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    void load()
    {
        if (!server_.load(load_, loaded_))
            throw Error(ErrorKind::io, "Serwer bazy danych przestał przyjmować dane.");
    }

    // Held by reference together with type_, so the server and the table must outlive this object.
    // While a load runs in the background nobody else may use this connection until wait returns.
    Server& server_;
    const RowType& type_;
    const bool overlapped_;
    size_t width_ = 0;
    std::string head_;
    std::string tail_;
    std::string load_;
    bool local_ = true;
    std::vector<Cell> cells_;
    // Rows are gathered in data_ while loaded_ holds the part under way. The background thread
    // touches loaded_ only, which is why add may go on during a load.
    std::string data_;
    std::string loaded_;
    std::thread loading_;
    std::exception_ptr failure_;
    size_t rows_ = 0;
};

/// Record numbers go to the server's summary in blocks of this many.
constexpr qint64 block_size = 4096;

/// What the server or the book holds of one block of record numbers.
struct Block {
    quint64 digests = 0; ///< the rows' digests joined by exclusive or
    qint64 rows = 0;

    void add(qint64 digest)
    {
        // Exclusive or gives the same result in whatever order rows are added. Two equal digests
        // cancel out, so the row count is kept beside it: digests 5 and 5 give 0 with 2 rows,
        // unlike an empty block.
        digests ^= static_cast<quint64>(digest);
        ++rows;
    }

    bool operator==(const Block&) const = default;
};

/// Mixes eight bytes into a running digest.
quint64 mixed(quint64 hash, quint64 word)
{
    // Multiplying carries a change only towards the higher bits; the shift below brings the high
    // bits back down, so that the next word meets a hash changed throughout.
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

/// A row's digest straight from the book's columns, without making the server's form of it. It is ours alone: only
/// a later sending from the same book compares it.
qint64 book_digest(const Statement& local, const RowType& type, bool deleted)
{
    // The deletion mark goes in first, so marking or recalling a record counts as a change though
    // its fields are the same. Altering this start, the mixing or the order of fields changes the
    // digests, and the next incremental sending would then upload the rows again.
    quint64 hash = mixed(0x51A7E5EEDULL, deleted ? 1 : 0);
    for (size_t place = 0; place < type.fields.size(); ++place) {
        const RowField& field = type.fields[place];
        const int column = int(place) + 2;
        if (field.type == FieldType::number || field.type == FieldType::logical) {
            hash = mixed(hash, static_cast<quint64>(local.whole(column)));
            continue;
        }
        const std::string_view bytes = local.bytes(column);
        size_t at = 0;
        // Whole words of eight bytes go first, then a tail of 0 to 7 bytes filled up with zeros. A
        // text of 19 bytes gives two words and a tail of 3. The length is mixed in last, so that a
        // text and the same text with a zero byte after it differ.
        for (; at + 8 <= bytes.size(); at += 8) {
            quint64 word = 0;
            std::memcpy(&word, bytes.data() + at, 8);
            hash = mixed(hash, word);
        }
        quint64 tail = 0;
        std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
        hash = mixed(mixed(hash, tail), bytes.size());
    }
    return static_cast<qint64>(hash);
}

/// The server's marks of a row: 0 as in the book, 1 deleted there, 2 gone from the book.
constexpr int gone_from_book = 2;

/// The digests of a table's rows in record order, and their blocks.
struct Scan {
    // Pairs of record number and digest, ascending by record number. send_table looks them up by
    // binary search, so the order must hold after parts are joined too.
    std::vector<std::pair<qint64, qint64>> digests;
    std::map<qint64, Block> blocks;
};

/// Tables longer than this are read by several connections at once, each a range of whole blocks.
constexpr qint64 rows_for_parallel_scan = 100'000;
constexpr int scanning_connections = 4;

// Digests the records from `first` to `last`, both included. A row of the left-out symbol is
// passed over as if the book did not have it; a `symbol_column` of -1 turns that off.
Scan scan_range(const Book& book, const AnyTable& table, const std::string& select, int symbol_column,
                const std::string& left_out, qint64 first, qint64 last)
{
    const RowType& type = table.row_type();
    Scan scan;
    const Transaction reading = book.read();
    Statement local = book.sql(select + " WHERE t.recno BETWEEN ? AND ? ORDER BY t.recno", whole(first), whole(last));
    while (local.next()) {
        if (symbol_column >= 0 && local.bytes(symbol_column) == left_out)
            continue;
        const qint64 recno = local.whole(0);
        const qint64 digest = book_digest(local, type, local.whole(1) != 0);
        scan.digests.emplace_back(recno, digest);
        // Record 5000 falls in block 1, which covers records 4096 to 8191. send_table turns the
        // block back into the same range, so both must use block_size.
        scan.blocks[recno / block_size].add(digest);
    }
    return scan;
}

Scan scan_book(const Book& book, const AnyTable& table, const std::string& select, int symbol_column,
               const std::string& left_out)
{
    // An empty table gives 0 instead of NULL, and the scan of that short range then finds nothing.
    Statement highest = book.sql(std::string("SELECT COALESCE(MAX(recno), 0) FROM ") + table.name);
    highest.next();
    const qint64 last = highest.whole(0);
    if (last < rows_for_parallel_scan)
        return scan_range(book, table, select, symbol_column, left_out, 0, last);

    // Each part reads through a connection of its own, which sees the book as the others do: nobody else may
    // change it while it is being sent.
    const qint64 blocks = last / block_size + 1;
    // Rounded up so that the parts cover the last block. With 100,000 as the highest record there
    // are 25 blocks, 7 to a part: the first reads records 0 to 28,671 and the fourth starts at
    // 86,016 and reaches past the end.
    const qint64 blocks_each = (blocks + scanning_connections - 1) / scanning_connections;
    std::vector<Scan> parts = side_by_side(scanning_connections, [&](int part) {
        const Book own = book.beside();
        const qint64 first = part * blocks_each * block_size;
        return scan_range(own, table, select, symbol_column, left_out, first, first + blocks_each * block_size - 1);
    });
    Scan whole_table;
    for (Scan& part : parts) {
        // Appending the parts in their order keeps the digests ascending. Parts are cut between
        // blocks, so no block is in two of them; merge would silently leave out a repeated one.
        whole_table.digests.insert(whole_table.digests.end(), part.digests.begin(), part.digests.end());
        whole_table.blocks.merge(part.blocks);
    }
    return whole_table;
}

/// Keeps the server's summary of the blocks in step with what it now holds of them.
void save_blocks(Server& server, const std::vector<Cell>& of_table, const std::map<qint64, Block>& held,
                 const std::vector<qint64>& emptied)
{
    std::vector<Cell> cells;
    size_t rows = 0;
    const auto flush = [&] {
        if (rows == 0)
            return;
        // REPLACE overwrites the summary a block had before. The six marks take the three cells of
        // `of_table`, which are client, year and table, and then block, digest and row count.
        std::string sql = "REPLACE INTO qal_bloki (qal_klient, qal_rok, tabela, blok, skrot, wierszy) VALUES ";
        for (size_t row = 0; row < rows; ++row)
            sql += row == 0 ? "(?,?,?,?,?,?)" : ",(?,?,?,?,?,?)";
        server.execute(sql, cells);
        cells.clear();
        rows = 0;
    };
    for (const auto& [block, content] : held) {
        cells.insert(cells.end(), of_table.begin(), of_table.end());
        cells.push_back(number_cell(block));
        // The joined digest is unsigned and may exceed what number_cell takes, so it is written
        // out directly.
        cells.push_back(std::to_string(content.digests));
        cells.push_back(number_cell(content.rows));
        if (++rows == rows_per_upload)
            flush();
    }
    flush();
    // A block with no rows left in the book loses its summary. If it stayed, each later
    // incremental sending would find it on the server alone and search it again.
    for (const qint64 block : emptied) {
        std::vector<Cell> key = of_table;
        key.push_back(number_cell(block));
        server.execute("DELETE FROM qal_bloki WHERE qal_klient=? AND qal_rok=? AND tabela=? AND blok=?", key);
    }
}

// Brings one table of the server in step with the book and returns the rows it wrote, those marked
// as gone included. `carried` is the count from earlier tables, added so that reported progress
// runs on across tables.
qint64 send_table(const Book& book, Server& server, const Order& order, const AnyTable& table, int number,
                  qint64 carried, const RowCount& count)
{
    const RowType& type = table.row_type();
    const std::string name = server_name(table);
    const std::string select = "SELECT " + column_list(type, "t") + " FROM " + table.name + " t";

    // Debt collection leaves one kind of document behind, which then counts as gone from the book.
    int symbol_column = -1;
    if (std::string_view(table.name) == ZAPISY.name && order.kind == Order::Kind::collection &&
        order.left_out != u"XX") {
        for (size_t place = 0; place < type.fields.size(); ++place) {
            // From here on symbol_column is 2 or more when one kind of document is left out, and
            // -1 when nothing is; scan_range and stays_home both go by that.
            if (type.fields[place].name == u"symbol")
                symbol_column = int(place) + 2;
        }
    }
    const std::string left_out = order.left_out.toStdString();
    const auto stays_home = [&](const Statement& local) {
        return symbol_column >= 0 && local.bytes(symbol_column) == left_out;
    };

    // First the digests of the book's rows, and the blocks where they differ from what the server has.
    const std::string table_name = QString::fromLatin1(table.name).toLower().toStdString();
    std::vector<Cell> of_table = client_year(order);
    of_table.push_back(table_name);
    Scan book_rows;
    std::map<qint64, Block> server_blocks;
    // A full sending drops the client's rows and their summary first, and needs no scan: digests
    // are worked out as the rows go by. An incremental one reads both summaries before it sends
    // anything.
    if (order.everything) {
        server.execute("DELETE FROM " + name + " WHERE qal_klient=? AND qal_rok=?", client_year(order));
        server.execute("DELETE FROM qal_bloki WHERE qal_klient=? AND qal_rok=? AND tabela=?", of_table);
    } else {
        book_rows = scan_book(book, table, select, symbol_column, left_out);
        Server::Rows summary(server,
                             "SELECT blok, skrot, wierszy FROM qal_bloki WHERE qal_klient=? AND qal_rok=? AND tabela=?",
                             of_table);
        while (summary.next())
            server_blocks[std::stoll(std::string(*summary.at(0)))] = {std::stoull(std::string(*summary.at(1))),
                                                                      std::stoll(std::string(*summary.at(2)))};
    }
    const std::map<qint64, Block>& book_blocks = book_rows.blocks;
    const std::vector<std::pair<qint64, qint64>>& digests = book_rows.digests;
    std::vector<qint64> changed_blocks;
    if (!order.everything) {
        // A block is searched row by row if the server has no summary of it or its digest or row
        // count differs. Blocks that agree cost no further query.
        for (const auto& [block, content] : book_blocks) {
            const auto found = server_blocks.find(block);
            if (found == server_blocks.end() || !(found->second == content))
                changed_blocks.push_back(block);
        }
        // A block known to the server alone has lost its last row in the book, so its rows must be
        // found and marked as gone.
        for (const auto& [block, content] : server_blocks) {
            if (!book_blocks.contains(block))
                changed_blocks.push_back(block);
        }
        // The two loops add different blocks, so none is listed twice; sorting puts the late ones
        // in place, and records are then read and sent in ascending order.
        std::ranges::sort(changed_blocks);
    }

    // Loading in the background is for the full sending only. The incremental one queries the
    // server between uploads, on the connection that a load would still be using.
    Upload upload(server, table, order.everything);
    qint64 sent = 0;
    const Cell transfer_number = number_cell(number);
    std::vector<Cell> lead = client_year(order);
    // Places 0 and 1 hold client and year, 3 the transfer number; these stay the same for the
    // table. send_row fills 2, 4 and 5 for each row, in the order of the columns in Upload.
    lead.resize(6);
    lead[3] = transfer_number;
    const auto send_row = [&](const Statement& local, qint64 digest) {
        lead[2] = number_cell(local.whole(0));
        lead[4] = number_cell(digest);
        lead[5] = number_cell(local.whole(1) != 0 ? 1 : 0);
        upload.add(lead, local);
        if (++sent % rows_per_count == 0 && count)
            count(carried + sent);
    };

    // The full way reads the book once and builds the block summary from the same digests that it
    // sends, so the summary matches the rows on the server.
    if (order.everything) {
        std::map<qint64, Block> blocks;
        Statement local = book.sql(select + " ORDER BY t.recno");
        while (local.next()) {
            if (stays_home(local))
                continue;
            const qint64 digest = book_digest(local, type, local.whole(1) != 0);
            blocks[local.whole(0) / block_size].add(digest);
            send_row(local, digest);
        }
        upload.flush();
        // Must come before save_blocks: the connection is free only when the load is over, and a
        // load that failed in the background shows itself here.
        upload.wait();
        save_blocks(server, of_table, blocks, {});
        return sent;
    }

    const auto digest_of = [&](qint64 recno) {
        // The lowest possible digest in the pair makes the search stop at the first entry of this
        // record number, whatever its digest is.
        const auto found = std::ranges::lower_bound(digests, std::pair(recno, std::numeric_limits<qint64>::min()));
        return found != digests.end() && found->first == recno ? std::optional(found->second) : std::nullopt;
    };
    std::vector<qint64> gone;
    for (const qint64 block : changed_blocks) {
        const qint64 first = block * block_size;
        const qint64 last = first + block_size - 1;
        // Rows that the server holds in this block, record number to digest. Those met in the book
        // are taken out below, and what remains is gone from the book.
        std::unordered_map<qint64, qint64> known;
        std::vector<Cell> range = client_year(order);
        range.push_back(number_cell(first));
        range.push_back(number_cell(last));
        {
            // Rows already marked as gone are passed over, or they would be marked again under a
            // new number. If such a record comes back to the book it is missing from `known` and
            // so is sent. The query is closed before the upload uses the connection.
            Server::Rows rows(server,
                              "SELECT qal_recno, qal_skrot FROM " + name +
                                  " WHERE qal_klient=? AND qal_rok=? AND qal_recno BETWEEN ? AND ? AND "
                                  "qal_usuniety<" +
                                  std::to_string(gone_from_book),
                              range);
            while (rows.next())
                known[std::stoll(std::string(*rows.at(0)))] = std::stoll(std::string(*rows.at(1)));
        }
        Statement local =
            book.sql(select + " WHERE t.recno BETWEEN ? AND ? ORDER BY t.recno", whole(first), whole(last));
        while (local.next()) {
            const qint64 recno = local.whole(0);
            const auto digest = digest_of(recno);
            // The scan left this row out, so it is not sent. It also stays in `known` if the
            // server has it, and is thereby marked as gone.
            if (!digest)
                continue;
            const auto found = known.find(recno);
            const bool same = found != known.end() && found->second == *digest;
            if (found != known.end())
                known.erase(found);
            if (!same)
                send_row(local, *digest);
        }
        for (const auto& [recno, digest] : known)
            gone.push_back(recno);
    }
    upload.flush();
    upload.wait();
    std::map<qint64, Block> now_held;
    std::vector<qint64> emptied;
    for (const qint64 block : changed_blocks) {
        // After the upload the server holds these blocks as the book does, so the book's summary
        // can be stored as the server's.
        if (const auto found = book_blocks.find(block); found != book_blocks.end())
            now_held[block] = found->second;
        else
            emptied.push_back(block);
    }
    save_blocks(server, of_table, now_held, emptied);

    // What the book no longer holds stays on the server marked as gone, so that a receiver drops it too.
    for (const qint64 recno : gone) {
        // The cells follow the question marks: transfer number, client, year, record number. The
        // new number matters, since an incremental receipt picks rows by it and would otherwise
        // miss the removal.
        std::vector<Cell> cells{transfer_number};
        for (Cell& cell : client_year(order))
            cells.push_back(std::move(cell));
        cells.push_back(number_cell(recno));
        server.execute("UPDATE " + name + " SET qal_usuniety=" + std::to_string(gone_from_book) +
                           ", qal_skrot=0, qal_nr=? WHERE qal_klient=? AND qal_rok=? AND qal_recno=?",
                       cells);
        ++sent;
    }
    return sent;
}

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

// Copies the rows numbered above `from` and up to `to` into the book, and returns how many came.
// With `everything` the table is emptied first. It opens no transaction; receive holds one around
// all the tables.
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

    std::vector<std::string> names = field_names(table);
    std::vector<std::string> local_names{"recno", "deleted"};
    // The book's columns are quoted in the book's own way, while field_names quotes for the
    // server. Both lists put record number and deletion mark first and then the fields in the same
    // order.
    for (const RowField& field : type.fields)
        local_names.push_back('"' + field.name.toStdString() + '"');
    // A record that the book already has is replaced under its number, so receiving the same rows
    // twice gives the same table.
    const std::string head =
        std::string("INSERT OR REPLACE INTO ") + table.name + " (" + joined(local_names, ",") + ") VALUES ";
    const std::string marks = placeholders(local_names.size());

    // With `from` 7 and `to` 9 the rows of transfers 8 and 9 are read.
    std::vector<Cell> range = client_year(order);
    range.push_back(number_cell(from));
    range.push_back(number_cell(to));
    // All of a client's year is read in the order of the key; a few transfers' rows through their own index.
    Server::Rows rows(server,
                      "SELECT qal_recno, qal_usuniety, " + joined(names, ",") + " FROM " + server_name(table) +
                          (everything ? " FORCE INDEX (PRIMARY)" : "") +
                          " WHERE qal_klient=? AND qal_rok=? AND qal_nr>? AND qal_nr<=?",
                      range);

    // The cells of the rows of one statement, kept as the server gave them until it is run.
    constexpr size_t null_cell = std::numeric_limits<size_t>::max();
    std::string arena;
    // Offset and size of each cell in `arena`. Views kept here would break as soon as the arena
    // grew and moved its memory.
    std::vector<std::pair<size_t, size_t>> cells;
    size_t pending = 0;
    const auto cell = [&](size_t place) {
        const auto [start, size] = cells[place];
        return start == null_cell ? std::optional<std::string_view>()
                                  : std::optional(std::string_view(arena).substr(start, size));
    };
    const size_t width = type.fields.size() + 2;
    qint64 received = 0;
    const auto write = [&] {
        if (pending == 0)
            return;
        std::string sql = head;
        for (size_t row = 0; row < pending; ++row)
            sql += (row == 0 ? "" : ",") + marks;
        Statement insert = book.sql(sql);
        for (size_t row = 0; row < pending; ++row) {
            const size_t first = row * width;
            // Each row takes `width` cells: with 12 cells to a row, the third begins at cell 24.
            // The binds must follow the order of local_names, since they go by place.
            insert.bind(Number{units_of(cell(first).value_or("0"), 0), 0});
            // The book has one deletion mark, so the server's 1 (deleted) and 2 (gone from the
            // book) both become 1.
            insert.bind(Number{cell(first + 1).value_or("0") != "0" ? 1 : 0, 0});
            for (size_t place = 0; place < type.fields.size(); ++place) {
                const RowField& field = type.fields[place];
                const auto value = cell(first + place + 2);
                // Numbers are kept in the book as counts of the smallest unit at the field's
                // decimals, which is why they are bound as whole numbers. NULL becomes 0 here and
                // an empty value for the other types.
                if (field.type == FieldType::number || field.type == FieldType::logical)
                    insert.bind(Number{value ? units_of(*value, field.decimals) : 0, 0});
                else
                    insert.bind_utf8(value.value_or(std::string_view()));
            }
        }
        insert.run();
        pending = 0;
        arena.clear();
        cells.clear();
    };
    while (rows.next()) {
        for (int column = 0; column < rows.columns(); ++column) {
            const auto value = rows.at(column);
            if (value) {
                cells.emplace_back(arena.size(), value->size());
                arena += *value;
            } else {
                cells.emplace_back(null_cell, 0);
            }
        }
        if (++pending == rows_per_insert)
            write();
        if (++received % rows_per_count == 0 && count)
            count(carried + received);
    }
    // Writes the last rows, fewer than a full statement; it must run before the tags are built, so
    // that they cover the whole table.
    write();
    for (const AnyTag& tag : tags)
        create_index(book, tag);
    return received;
}

/// Refuses a table of the server that lacks a column of the book's. An incremental sending that finds nothing changed
/// would never name the columns, and would record a transfer that the table cannot hold.
void check_columns(Server& server, const AnyTable& table)
{
    QStringList held;
    Server::Rows columns(server,
                         "SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() AND "
                         "TABLE_NAME=?",
                         {QString::fromLatin1(table.name).toLower().toStdString()});
    // Names are compared in small letters on both sides. A table that the server does not have
    // gives no columns, so its first field is already refused.
    while (columns.next())
        held << QString::fromUtf8(columns.at(0).value_or(std::string_view())).toLower();
    for (const RowField& field : table.row_type().fields) {
        if (!held.contains(field.name.toLower()))
            throw Error(ErrorKind::damaged, "Tabela " + QString::fromLatin1(table.name).toLower() +
                                                " na serwerze bazy danych nie ma kolumny " + field.name + '.');
    }
}

} // namespace

// Checks the arguments before anything is connected and returns a Refusal with a message for the
// user instead of throwing. Their places are fixed: 0 to 3 server, database, user and password, 4
// and 5 client and year, 7 and 8 kind and range.
Result<Order> read_order(const QStringList& arguments, const std::function<QString()>& password)
{
    if (arguments.size() != 14 && arguments.size() != 15)
        return Refusal{"Oczekiwano 14 argumentów: serwer baza użytkownik hasło numer rok folder typ zakres odbiorcy "
                       "dostawcy rok_bilansowy od do, i może jeszcze czas oczekiwania na serwer w sekundach."};
    Order order{.server = arguments[0],
                .database = arguments[1],
                .user = arguments[2],
                .password = arguments[3] == u"-" ? password() : arguments[3],
                .folder = arguments[6],
                .customers = arguments[9],
                .suppliers = arguments[10],
                .fiscal_year = arguments[11],
                .first_day = arguments[12],
                .last_day = arguments[13]};
    const auto client = whole_number(arguments[4]);
    const auto year = whole_number(arguments[5]);
    if (!client || *client < 0 || *client > 9999)
        return Refusal{"Błędny numer klienta: " + arguments[4]};
    if (!year || *year < 1000 || *year > 9999)
        return Refusal{"Błędny rok: " + arguments[5]};
    if (arguments.size() == 15) {
        const auto silence = whole_number(arguments[14]);
        // From one second to a whole day of 86,400 seconds.
        if (!silence || *silence < 1 || *silence > 86'400)
            return Refusal{"Błędny czas oczekiwania na serwer: " + arguments[14]};
        order.silence = *silence;
    }
    order.client = *client;
    order.year = *year;
    // The name becomes part of the SQL text, where a question mark cannot stand for it, so it is
    // checked for plain characters first.
    if (!Server::is_plain_name(order.database))
        return Refusal{"Nazwa bazy danych może mieć tylko litery łacińskie, cyfry i znak \"_\": " + order.database};

    const QString& kind = arguments[7];
    if (kind == u"I" || kind == u"E" || kind == u"C") {
        // The letter's own code is the value of the kind; send turns it back into that letter for
        // the column `typ`.
        order.kind = Order::Kind(kind[0].toLatin1());
        if (arguments[8] != u"INC" && arguments[8] != u"ALL")
            return Refusal{"Zakres transferu to INC albo ALL, a nie: " + arguments[8]};
        order.everything = arguments[8] == u"ALL";
    } else if (kind == u"W") {
        order.kind = Order::Kind::collection;
        // For this kind the ninth argument names the symbol to leave out. Blank becomes "XX",
        // which send_table reads as leaving nothing out.
        order.left_out = arguments[8].trimmed().isEmpty() ? QString("XX") : arguments[8].trimmed();
    } else {
        return Refusal{"Typ transferu to I, E, W albo C, a nie: " + kind};
    }
    return order;
}

void use_database(Server& server, const QString& database, bool create)
{
    const std::string name = Server::quoted(database);
    if (create)
        server.execute("CREATE DATABASE IF NOT EXISTS " + name + " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    // The statements after this name their tables alone, so the database must be chosen first. The
    // layout statements run on each call and therefore have to bear repetition on a database
    // already laid out.
    server.execute("USE " + name);
    for (const std::string& statement : layout_statements())
        server.execute(statement);
    for (const AnyTable& table : mirrored_tables())
        check_columns(server, table);
}

Outcome send(const Book& book, Server& server, const Order& order, const RowCount& count)
{
    // A full transfer replaces the client's rows, so that no key can repeat, and the server may load them in bulk.
    if (order.everything)
        server.execute("SET SESSION unique_checks=0, foreign_key_checks=0");
    server.execute("START TRANSACTION");
    // The first number is 1, which leaves 0 free to mean that nothing was received yet. FOR UPDATE
    // locks what it reads until the commit, to keep two sendings for the same client and year from
    // taking one number.
    const int number = as_number(
        server.single("SELECT COALESCE(MAX(qal_nr),0)+1 FROM qal_transfery WHERE qal_klient=? AND qal_rok=? FOR UPDATE",
                      client_year(order)));
    Outcome outcome{.number = number};
    {
        // One read over all the tables, so that they are sent as they stood at the same moment.
        const Transaction reading = book.read();
        for (const AnyTable& table : mirrored_tables())
            outcome.rows += send_table(book, server, order, table, number, outcome.rows, count);
    }
    std::vector<Cell> batch = client_year(order);
    // Same order as the columns after client and year in the statement below. The row count is
    // known only now, which is why the transfer is recorded after its rows.
    for (Cell cell :
         {number_cell(number), Cell(std::string(1, char(order.kind))), text_cell(order.everything ? "ALL" : "INC"),
          text_cell(order.customers), text_cell(order.suppliers), text_cell(order.fiscal_year),
          text_cell(order.first_day), text_cell(order.last_day), number_cell(outcome.rows)})
        batch.push_back(std::move(cell));
    server.execute("INSERT INTO qal_transfery (qal_klient, qal_rok, qal_nr, typ, zakres, odbiorcy, dostawcy, "
                   "rok_bilansowy, okres_od, okres_do, wierszy, wyslano) VALUES (?,?,?,?,?,?,?,?,?,?,?,NOW())",
                   batch);
    // Rows, block summaries and the record of the transfer appear together. If an exception comes
    // earlier nothing is committed, and the server undoes the work when the connection closes.
    server.execute("COMMIT");
    return outcome;
}

Result<Outcome> receive(Book& book, Server& server, const Order& order, const RowCount& count)
{
    const auto last =
        server.single("SELECT MAX(qal_nr) FROM qal_transfery WHERE qal_klient=? AND qal_rok=?", client_year(order));
    // MAX over no rows still gives one row, holding NULL, so a client without transfers is caught
    // here and not as a missing row.
    if (!last || last->empty())
        return Refusal{"Na serwerze nie ma danych klienta nr " + QString::number(order.client) + " za rok " +
                       QString::number(order.year) + '.'};
    // Fixed before the tables are read, so that a transfer which arrives meanwhile is left whole
    // for the next receipt.
    const int to = std::stoi(*last);
    int from = order.everything
                   ? 0
                   : as_number(server.single("SELECT qal_nr FROM qal_odbiory WHERE qal_klient=? AND qal_rok=?",
                                             client_year(order)));
    // A full transfer since then has taken away what no longer is, which only a full receipt takes away here too.
    std::vector<Cell> since = client_year(order);
    since.push_back(number_cell(from));
    // A first receipt is full too. If 5 was received last and then 6 came as INC and 7 as ALL, the
    // count is 1 and the tables are filled anew from 0.
    const bool everything =
        from == 0 ||
        as_number(server.single("SELECT COUNT(*) FROM qal_transfery WHERE qal_klient=? AND qal_rok=? AND qal_nr>? "
                                "AND zakres='ALL'",
                                since)) > 0;
    if (everything)
        from = 0;

    Outcome outcome{.number = to};
    // A whole year's rows and their tags are sorted in memory: this program has the memory to itself.
    if (everything) {
        // A negative cache size counts in KiB, so this is 256 MiB.
        book.sql("PRAGMA cache_size=-262144").run();
        book.sql("PRAGMA temp_store=MEMORY").run();
    }
    {
        // One transaction covers all the tables, so the book does not end up with some tables from
        // the new transfer and others from the old.
        Transaction writing = book.write();
        for (const AnyTable& table : mirrored_tables())
            outcome.rows += receive_table(book, server, order, table, from, to, everything, outcome.rows, count);
        writing.commit();
    }
    std::vector<Cell> receipt = client_year(order);
    receipt.push_back(number_cell(to));
    // The receipt is noted after the book has committed. Should this statement fail, the next
    // receipt starts from the old number and brings the same rows again, which does no harm
    // because they replace themselves; noted earlier, a failed write would lose them.
    server.execute("INSERT INTO qal_odbiory (qal_klient, qal_rok, qal_nr, odebrano) VALUES (?,?,?,NOW()) "
                   "ON DUPLICATE KEY UPDATE qal_nr=VALUES(qal_nr), odebrano=VALUES(odebrano)",
                   receipt);
    return outcome;
}

} // namespace qal::transfer
