/*
 * Turns gathered rows into SQL for one table and refuses any that the server altered. The
 * constructor builds the statement texts and settles which of two paths serves the object: load
 * text in data_, or bound values in cells_. add() fills that buffer, and flush() hands it over
 * through load() or insert(). Both end in check_warnings(), which makes a warning an error. After
 * the last flush() the caller has to call wait(), or a failure on the loading thread goes
 * unreported.
 */
#include "companions/qal_transfer/upload.h"

#include "companions/qal_transfer/row_encoding.h"
#include "companions/qal_transfer/sql_parts.h"
#include "platform/values/error.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace qal::transfer {
namespace {

/// Where the record number stands among the columns of a row on the server, which the leading columns open.
constexpr size_t recno_place = [] {
    // Runs at compile time, so a list of leading columns without recno stops the build instead of
    // giving a wrong place.
    size_t place = 0;
    while (lead_columns[place].member != &Lead::recno)
        ++place;
    return place;
}();

} // namespace

Upload::Upload(Server& server, const AnyTable& table, bool overlapped)
    : server_(server), type_(table.row_type()), table_(QString::fromLatin1(table.name).toLower()),
      overlapped_(overlapped)
{
    std::vector<std::string> columns;
    std::vector<std::string> updates;
    for (const LeadColumn& column : lead_columns) {
        columns.emplace_back(column.name);
        // Key columns stay out of the update, since they are what the clashing row was found by.
        if (!column.key)
            updates.push_back(column.name + std::string("=VALUES(") + column.name + ')');
    }
    for (std::string& name : field_names(table)) {
        updates.push_back(name + "=VALUES(" + name + ')');
        columns.push_back(std::move(name));
    }
    // insert() cuts cells_ into rows by this width, so add() must put in exactly this many cells,
    // in the order of `columns`.
    width_ = columns.size();
    head_ = "INSERT INTO " + server_name(table) + " (" + joined(columns, ",") + ") VALUES ";
    tail_ = " ON DUPLICATE KEY UPDATE " + joined(updates, ",");
    load_ = "LOAD DATA LOCAL INFILE 'qal' REPLACE INTO TABLE " + server_name(table) +
            " CHARACTER SET utf8mb4 FIELDS TERMINATED BY '\\t' ESCAPED BY '\\\\' LINES TERMINATED BY '\\n' (" +
            joined(columns, ",") + ')';
    local_ = server.takes_local_data(server_name(table));
}

Upload::~Upload()
{
    // Destroying a joinable std::thread ends the program. A failure still held in failure_ is
    // dropped here.
    if (loading_.joinable())
        loading_.join();
}

void Upload::add(const Lead& lead, const Statement& local)
{
    if (!local_) {
        for (const LeadColumn& column : lead_columns)
            cells_.push_back(lead.*column.member);
        for (Cell& cell : server_row(local, type_))
            cells_.push_back(std::move(cell));
    } else {
        for (const LeadColumn& column : lead_columns) {
            append_load_cell(data_, lead.*column.member);
            data_ += '\t';
        }
        append_load_fields(data_, local, type_);
    }
    ++rows_;
}

void Upload::flush()
{
    if (rows_ == 0)
        return;
    if (local_) {
        // The running load reads loaded_, so it has to end before the swap. A failure of the
        // earlier part comes out here, before this one is sent.
        wait();
        loaded_.swap(data_);
        data_.clear();
        if (overlapped_) {
            // The thread works on server_ and loaded_, so both are taken until wait() has joined
            // it.
            loading_ = std::thread([this] {
                try {
                    load();
                } catch (...) {
                    // An exception leaving the thread would end the program, so it is kept for
                    // wait() to rethrow.
                    failure_ = std::current_exception();
                }
            });
        } else {
            load();
        }
    } else {
        insert();
    }
    cells_.clear();
    rows_ = 0;
}

void Upload::wait()
{
    if (loading_.joinable())
        loading_.join();
    // Reading failure_ needs no lock after the join. The exchange empties it, so one failure is
    // thrown once.
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Upload::load()
{
    if (!server_.load(load_, loaded_))
        throw Error(ErrorKind::io, "Serwer bazy danych przestał przyjmować dane.");
    // The server counts the lines of the load from 1.
    check_warnings([this](qint64 line) {
        std::string_view rest = loaded_;
        for (; line > 1 && !rest.empty(); --line) {
            const size_t end = rest.find('\n');
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
        for (size_t field = 0; field < recno_place && !rest.empty(); ++field) {
            const size_t tab = rest.find('\t');
            rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
        }
        return rest.substr(0, rest.find('\t'));
    });
}

void Upload::check_warnings(const std::function<std::string_view(qint64 row)>& recno_of) const
{
    const auto warning = server_.first_warning();
    if (!warning)
        return;
    QString row;
    // A warning ending in "at row 3" asks recno_of for row 3; one without a row number is reported
    // without naming the row.
    static const QRegularExpression row_number("\\brow (\\d+)", QRegularExpression::CaseInsensitiveOption);
    if (const auto found = row_number.match(*warning); found.hasMatch()) {
        const std::string_view recno = recno_of(found.captured(1).toLongLong());
        if (!recno.empty())
            row = " (wiersz nr " + QString::fromLatin1(recno.data(), qsizetype(recno.size())) + " księgi)";
    }
    throw Error(ErrorKind::damaged, "Serwer bazy danych przyjął dane tabeli " + table_ + row +
                                        " ze zmianą, zamiast je przyjąć albo odrzucić. Transfer przerwano, nic "
                                        "nie zostało zapisane.\nSerwer odpowiedział: " +
                                        *warning);
}

void Upload::insert()
{
    const std::string marks = placeholders(width_);
    // Were rows_per_upload 300, 700 rows would go as 300, 300 and 100.
    for (size_t first = 0; first < rows_; first += rows_per_upload) {
        const size_t count = std::min(rows_per_upload, rows_ - first);
        std::string sql = head_;
        for (size_t row = 0; row < count; ++row)
            sql += (row == 0 ? "" : ",") + marks;
        const auto begin = cells_.begin() + std::ptrdiff_t(first * width_);
        server_.execute(sql + tail_, std::vector<Cell>(begin, begin + std::ptrdiff_t(count * width_)));
        // Strict mode makes most bad values errors here, but blanks past a text's width are still cut with a note,
        // as they are in a load. The server counts the statement's rows from 1.
        check_warnings([&](qint64 row) {
            // The server's row number starts anew with each statement, so `first` is added. With
            // first 300 and width 10, row 2 begins at cell 3010.
            const size_t place = (first + size_t(row - 1)) * width_ + recno_place;
            return row >= 1 && size_t(row) <= count && cells_[place] ? std::string_view(*cells_[place])
                                                                     : std::string_view();
        });
    }
}

} // namespace qal::transfer
