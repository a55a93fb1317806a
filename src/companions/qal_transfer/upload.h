#pragma once

#include "companions/qal_transfer/mirror.h"
#include "companions/qal_transfer/sql_parts.h"
#include "platform/store/statement.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qal::transfer {

/// Rows to a load: the server takes them as one file, which it reads while the next is gathered.
constexpr size_t rows_per_load = 10'000;

/// Writes rows of one table to the server: as local data where the server takes it, which is many times faster,
/// else a statement for each few hundred. With `overlapped` the server loads one part on a thread of its own while
/// the next is read.
class Upload {
public:
    Upload(Server& server, const AnyTable& table, bool overlapped);
    Upload(const Upload&) = delete;
    Upload& operator=(const Upload&) = delete;
    ~Upload();

    /// Gathers the row on which `local` stands, with the columns that lead it on the server.
    void add(const Lead& lead, const Statement& local);
    /// Whether enough rows are gathered for the server.
    bool full() const { return rows_ >= (local_ ? rows_per_load : rows_per_upload); }

    /// Sends what is gathered; with `overlapped` the server may still be loading it on return.
    void flush();

    /// Waits until the server has all that was sent; rethrows its failure.
    void wait();

private:
    void load();
    /// Refuses what the server took with a warning, naming the book's row where the warning gives the number of the
    /// row in what was sent; `recno_of` turns that number into the row's record number, empty when there is none.
    void check_warnings(const std::function<std::string_view(qint64 row)>& recno_of) const;
    void insert();

    Server& server_;
    const RowType& type_;
    const QString table_;
    const bool overlapped_;
    size_t width_ = 0;
    std::string head_;
    std::string tail_;
    std::string load_;
    bool local_ = true;
    std::vector<Cell> cells_;
    std::string data_;
    std::string loaded_;
    std::thread loading_;
    std::exception_ptr failure_;
    size_t rows_ = 0;
};

} // namespace qal::transfer
