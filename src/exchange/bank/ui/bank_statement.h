#pragma once

#include "exchange/bank/statement_list.h"

namespace qal {

struct BookFolder;

/// What the parts of the bank window agree on: the kind of file and its settings, the file in the content grid and
/// the statement lines read from it.
struct BankStatement {
    StatementKind kind = StatementKind::mt940;
    BankSettings settings;
    QString loaded; ///< the name of the file in the content grid
    StatementList lines;
    bool pok_deks = false; ///< the statement lines are under review

    /// The real folder of the bank's files.
    QString folder(const BookFolder& work) const;
    /// The real path of the loaded file.
    QString loaded_path(const BookFolder& work) const;
};

} // namespace qal
