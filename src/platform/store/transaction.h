#pragma once

#include "platform/store/connection.h"

namespace qal {

/// All or nothing: what was written is undone unless `commit` is reached. One begun inside another is a part of it
/// that can be undone alone. It must not last across a message, a dialog or the event loop.
class [[nodiscard]] Transaction {
public:
    enum class Kind { read, write };

    Transaction(Connection& connection, Kind kind);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    /// Makes the writes durable. A reading transaction needs none; there it only lets go early.
    void commit();

private:
    void finish();

    Connection& connection_;
    const bool outermost_;
    const Kind kind_;
    std::optional<OpenWork> open_;
};

} // namespace qal
