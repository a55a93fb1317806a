#pragma once

#include "platform/values/row.h"

#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace qal {

/// The store's own handle on an SQLite file, with its prepared statements. Everything else goes through `Database`.
class Connection {
public:
    Connection(QString path, bool create);
    Connection(const Connection&) = delete;
    ~Connection();

    const QString& path() const { return path_; }
    sqlite3* handle() const { return handle_; }
    /// How many connections this thread has opened to the file at `path`.
    static int times_opened(const QString& path);

    /// The prepared statements of one text that are not in use just now.
    using Shelf = std::vector<sqlite3_stmt*>;
    Shelf& shelf_of(const std::string& sql) { return shelves_[sql]; }
    /// The quoted names of a row type's columns, separated by commas.
    const std::string& columns_of(const RowType& type);

    /// Throws the `Error` that an SQLite result code stands for.
    [[noreturn]] void fail(int code) const;

    /// Whether a `Transaction` is open, and whether one that may write.
    bool in_transaction() const { return depth_ > 0; }
    bool writing() const { return depth_ > 0 && writing_; }

private:
    friend class Transaction;

    int depth_ = 0;        ///< transactions open, the nested ones included
    bool writing_ = false; ///< the outermost of them may write
    QString path_;
    sqlite3* handle_ = nullptr;
    std::unordered_map<std::string, Shelf> shelves_;
    std::unordered_map<const RowType*, std::string> columns_;
};

/// Counts an open transaction or statement for as long as it lives, so that windows can assert that there is none.
class OpenWork {
public:
    OpenWork() { ++count_; }
    OpenWork(const OpenWork&) : OpenWork() {}
    ~OpenWork() { --count_; }

    static bool any() { return count_ > 0; }

private:
    static inline thread_local int count_ = 0;
};

/// A table's or column's name as it stands in SQL.
std::string quoted(const QString& name);

/// What SQLite holds in memory for all the open books, their caches included, in bytes.
struct StoreMemory {
    qint64 now = 0;
    qint64 peak = 0; ///< since the last call that started it afresh
};
/// SQLite's memory now and at its peak; `restart_peak` starts the peak afresh from now.
StoreMemory store_memory(bool restart_peak);

} // namespace qal
