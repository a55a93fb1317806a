#include "platform/store/transaction.h"

#include "platform/store/statement.h"
#include "platform/values/error.h"

#include <sqlite3.h>

namespace qal {

Transaction::Transaction(Connection& connection, Kind kind)
    : connection_(connection), outermost_(connection.depth_ == 0), kind_(kind)
{
    if (outermost_) {
        // A writer takes its lock at once, so nothing that it reads can change before it writes.
        Statement(connection, kind == Kind::write ? "BEGIN IMMEDIATE" : "BEGIN").run();
        connection.writing_ = kind == Kind::write;
    } else if (kind == Kind::write) {
        if (!connection.writing_)
            throw Error(ErrorKind::internal, "Próba zapisu wewnątrz transakcji odczytu.");
        Statement(connection, "SAVEPOINT part").run();
    }
    ++connection.depth_;
    open_.emplace();
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    // A failure here leaves the rollback journal behind, and the next reader finishes the job.
    if (outermost_ || kind_ == Kind::write)
        sqlite3_exec(connection_.handle(), outermost_ ? "ROLLBACK" : "ROLLBACK TO part; RELEASE part", nullptr, nullptr,
                     nullptr);
    finish();
}

void Transaction::commit()
{
    if (!open_)
        return;
    if (outermost_ || kind_ == Kind::write)
        Statement(connection_, outermost_ ? "COMMIT" : "RELEASE part").run();
    finish();
}

void Transaction::finish()
{
    --connection_.depth_;
    open_.reset();
}

} // namespace qal
