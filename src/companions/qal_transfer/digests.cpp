/*
 * Finds which blocks of a table differ between the year book and the server's summary. scan_book
 * gives each row a digest and folds it into its block, held_blocks loads the summary last saved,
 * and changed_blocks compares the two. save_blocks then writes the new state together with the
 * form number that held_blocks looks for next time. Both sides must cut blocks by the same
 * block_size and digest rows by the same book_digest, or their summaries cannot be compared.
 */
#include "companions/qal_transfer/digests.h"

#include "companions/qal_transfer/row_encoding.h"
#include "companions/qal_transfer/sql_parts.h"
#include "platform/store/transaction.h"
#include "platform/system/side_by_side.h"
#include "shell/book.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace qal::transfer {
namespace {

/// Tables longer than this are read by several connections at once, each a range of whole blocks.
constexpr qint64 rows_for_parallel_scan = 100'000;
constexpr int scanning_connections = 4;

/// The summary's row that holds the form of the digests instead of a block, and the form of ours. A summary without
/// it comes from the digests that left out the record number.
constexpr qint64 form_block = -1;
// Any change to what book_digest takes in, or in what order, needs a new number here; otherwise
// held_blocks would accept summaries made the former way as current.
constexpr quint64 digest_form = 2;

/// Mixes eight bytes into a running digest.
quint64 mixed(quint64 hash, quint64 word)
{
    // For a given word each step is one to one in the running hash, since the multiplier is odd,
    // so two different states never fall together here.
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    // Multiplication carries only upwards; the shift brings the high bits back down to the low
    // ones.
    return hash ^ (hash >> 29);
}

// Expects `first` on a block boundary, so that each pass of the loop reads exactly one block.
Scan scan_range(const Book& book, const AnyTable& table, const std::string& select, const LeftBehind& left_behind,
                qint64 first, qint64 last)
{
    const RowType& type = table.row_type();
    Scan scan;
    // A block at a time, each read a transaction of its own: a reader holds up every other copy's commit.
    for (qint64 from = first; from <= last; from += block_size) {
        const Transaction reading = book.read();
        Statement local = book.sql(select + " WHERE t.recno BETWEEN ? AND ? ORDER BY t.recno", whole(from),
                                   whole(std::min(last, from + block_size - 1)));
        while (local.next()) {
            // A row left behind enters neither the digests nor the count, so a block with only
            // such rows has no entry at all.
            if (left_behind(local))
                continue;
            const qint64 recno = local.whole(RowColumns::recno);
            const qint64 digest = book_digest(local, type);
            scan.digests.emplace_back(recno, digest);
            scan.blocks[recno / block_size].add(digest);
        }
    }
    return scan;
}

} // namespace

qint64 book_digest(const Statement& local, const RowType& type)
{
    // The deletion mark goes in too, so marking a row deleted changes its digest though its fields
    // stay the same.
    quint64 hash = mixed(mixed(0x51A7E5EEDULL, static_cast<quint64>(local.whole(RowColumns::recno))),
                         local.whole(RowColumns::deleted) != 0 ? 1 : 0);
    for (size_t place = 0; place < type.fields.size(); ++place) {
        const RowField& field = type.fields[place];
        const int column = RowColumns::field(place);
        if (field.type == FieldType::number || field.type == FieldType::logical) {
            hash = mixed(hash, static_cast<quint64>(local.whole(column)));
            continue;
        }
        const std::string_view bytes = local.bytes(column);
        size_t at = 0;
        for (; at + 8 <= bytes.size(); at += 8) {
            quint64 word = 0;
            std::memcpy(&word, bytes.data() + at, 8);
            hash = mixed(hash, word);
        }
        // The last 0 to 7 bytes are padded with zeros and the length follows. Eleven bytes give
        // one full word, a tail of three bytes and then 11; without the length, a text ending in
        // zero bytes could match a shorter one.
        quint64 tail = 0;
        std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
        hash = mixed(mixed(hash, tail), bytes.size());
    }
    return static_cast<qint64>(hash);
}

std::optional<qint64> Scan::digest_of(qint64 recno) const
{
    // The lowest possible second value makes the search stop at the first pair with this record
    // number. It relies on `digests` being sorted by record number.
    const auto found = std::ranges::lower_bound(digests, std::pair(recno, std::numeric_limits<qint64>::min()));
    return found != digests.end() && found->first == recno ? std::optional(found->second) : std::nullopt;
}

Scan scan_book(const Book& book, const AnyTable& table, const std::string& select, const LeftBehind& left_behind)
{
    const qint64 last = [&] {
        // An empty table gives 0, and the scan then reads one block that yields nothing.
        Statement highest = book.sql(std::string("SELECT COALESCE(MAX(recno), 0) FROM ") + table.name);
        highest.next();
        return highest.whole(0);
    }();
    if (last < rows_for_parallel_scan)
        return scan_range(book, table, select, left_behind, 0, last);

    // Each part reads through a connection of its own. A row changed while the parts are read shows in one summary
    // or the other, and the rows of a block that differs are read again before they are sent.
    const qint64 blocks = last / block_size + 1;
    // Rounded up so that the parts cover every block. With a highest record of 100000 there are 25
    // blocks, 7 to a part; the parts start at 0, 28672, 57344 and 86016, and the last runs past
    // the end harmlessly.
    const qint64 blocks_each = (blocks + scanning_connections - 1) / scanning_connections;
    std::vector<Scan> parts = side_by_side(scanning_connections, [&](int part) {
        const Book own = book.beside();
        const qint64 first = part * blocks_each * block_size;
        return scan_range(own, table, select, left_behind, first, first + blocks_each * block_size - 1);
    });
    Scan whole_table;
    for (Scan& part : parts) {
        // The parts must join in rising order of their ranges, because digest_of searches by
        // halving.
        whole_table.digests.insert(whole_table.digests.end(), part.digests.begin(), part.digests.end());
        // merge leaves behind a key that is already present, so this is right only while no block
        // is split between two parts.
        whole_table.blocks.merge(part.blocks);
    }
    return whole_table;
}

HeldBlocks held_blocks(Server& server, const std::vector<Cell>& of_table)
{
    HeldBlocks held;
    Server::Rows summary(server,
                         "SELECT blok, skrot, wierszy FROM qal_bloki WHERE qal_klient=? AND qal_rok=? AND tabela=?",
                         of_table, {number_bytes, number_bytes, number_bytes});
    std::optional<quint64> form;
    while (summary.next()) {
        const qint64 block = number_at(summary.at(0), {"qal_bloki", "blok"});
        const quint64 digests = unsigned_at(summary.at(1), {"qal_bloki", "skrot"});
        if (block == form_block)
            form = digests;
        else
            held.blocks[block] = {digests, number_at(summary.at(2), {"qal_bloki", "wierszy"})};
    }
    // With no blocks held there is nothing of another form to compare. With blocks but no form
    // row, `form` is empty and the comparison is false.
    held.current_form = held.blocks.empty() || form == digest_form;
    return held;
}

std::vector<qint64> changed_blocks(const Blocks& book, const Blocks& server)
{
    std::vector<qint64> changed;
    for (const auto& [block, content] : book) {
        const auto found = server.find(block);
        // Equality takes in the row count as well as the joined digests.
        if (found == server.end() || !(found->second == content))
            changed.push_back(block);
    }
    for (const auto& [block, content] : server) {
        if (!book.contains(block))
            changed.push_back(block);
    }
    // Blocks found only on the server were appended last: 2 from the first loop and 1 from the
    // second become 1, 2.
    std::ranges::sort(changed);
    return changed;
}

void save_blocks(Server& server, const std::vector<Cell>& of_table, const Blocks& held,
                 const std::vector<qint64>& emptied)
{
    std::vector<Cell> cells;
    size_t rows = 0;
    const auto flush = [&] {
        // Nothing is pending when the rows came to an exact multiple of rows_per_upload, and a
        // REPLACE without values would be bad SQL.
        if (rows == 0)
            return;
        std::string sql = "REPLACE INTO qal_bloki (qal_klient, qal_rok, tabela, blok, skrot, wierszy) VALUES ";
        for (size_t row = 0; row < rows; ++row)
            sql += row == 0 ? "(?,?,?,?,?,?)" : ",(?,?,?,?,?,?)";
        server.execute(sql, cells);
        cells.clear();
        rows = 0;
    };
    const auto add = [&](qint64 block, const Block& content) {
        // The three cells of `of_table` and the three pushed below fill the six placeholders of
        // one row, in the order of the column list.
        cells.insert(cells.end(), of_table.begin(), of_table.end());
        cells.push_back(number_cell(block));
        cells.push_back(std::to_string(content.digests));
        cells.push_back(number_cell(content.rows));
        if (++rows == rows_per_upload)
            flush();
    };
    add(form_block, {digest_form, 0});
    for (const auto& [block, content] : held)
        add(block, content);
    flush();
    // REPLACE never removes a row, so a block with nothing left must be deleted, or changed_blocks
    // would report it at each sending.
    for (const qint64 block : emptied) {
        std::vector<Cell> key = of_table;
        key.push_back(number_cell(block));
        server.execute("DELETE FROM qal_bloki WHERE qal_klient=? AND qal_rok=? AND tabela=? AND blok=?", key);
    }
}

} // namespace qal::transfer
