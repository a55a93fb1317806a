#pragma once

#include "companions/qal_transfer/server.h"
#include "platform/store/statement.h"
#include "platform/store/table.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// An incremental sending finds what changed without reading the server's rows: each row has a digest, and the server
// keeps for each block of record numbers the digests of its rows joined by exclusive or. Only a block whose summary
// differs from the book's has its rows compared one by one. A row's digest takes in its record number, so that two
// rows of the same content cannot cancel out in their block's summary, nor two rows that swap their contents.

namespace qal {
class Book;
}

namespace qal::transfer {

/// Record numbers go to the server's summary in blocks of this many.
constexpr qint64 block_size = 4096;

/// What the server or the book holds of one block of record numbers.
struct Block {
    quint64 digests = 0; ///< the rows' digests joined by exclusive or
    qint64 rows = 0;

    void add(qint64 digest)
    {
        digests ^= static_cast<quint64>(digest);
        ++rows;
    }

    bool operator==(const Block&) const = default;
};

/// Blocks by their number, the record number divided by `block_size`.
using Blocks = std::map<qint64, Block>;

/// What the server holds of a table's blocks.
struct HeldBlocks {
    Blocks blocks;
    /// Whether its digests were made as ours are. Older ones, which left out the record number, compare with none of
    /// ours, so that every row of the table goes again.
    bool current_form = true;
};

/// The digest of the book's row on which `local` stands, its record number included, made straight from its columns,
/// without making the server's form of it. It is ours alone: only a later sending from the same book compares it.
qint64 book_digest(const Statement& local, const RowType& type);

/// The rows that a sending leaves behind, as if the book did not have them: those whose text in `column` is `text`.
struct LeftBehind {
    int column = -1; ///< none when negative
    std::string text;

    bool operator()(const Statement& local) const { return column >= 0 && local.bytes(column) == text; }
};

/// The digests of a table's rows in record order, and their blocks.
struct Scan {
    std::vector<std::pair<qint64, qint64>> digests;
    Blocks blocks;

    /// The digest of the row of this record number, or nothing when the scan left it out.
    std::optional<qint64> digest_of(qint64 recno) const;
};

/// Reads the digests of a table's rows by `select`, which gives the columns of `column_list` for the alias "t".
Scan scan_book(const Book& book, const AnyTable& table, const std::string& select, const LeftBehind& left_behind);

/// What the server holds of the table's blocks; `of_table` is the client, the year and the table's name.
HeldBlocks held_blocks(Server& server, const std::vector<Cell>& of_table);

/// The blocks whose summaries differ between the book and the server, in their order.
std::vector<qint64> changed_blocks(const Blocks& book, const Blocks& server);

/// Keeps the server's summary of the blocks in step with what it now holds of them, and notes the form of its digests.
void save_blocks(Server& server, const std::vector<Cell>& of_table, const Blocks& held,
                 const std::vector<qint64>& emptied);

} // namespace qal::transfer
