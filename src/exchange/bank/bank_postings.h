#pragma once

#include "exchange/bank/statement_line.h"
#include "platform/values/result.h"
#include "shell/tables/posting_files.h"

#include <QStringList>

#include <span>

namespace qal {

/// A posting file that the statement lines of one date make: "WB" + yymmdd + ".QAL".
struct BankPostingFile {
    QString name;
    std::vector<Dekret> rows;
};

/// The posting files of the statement lines, by date. A line without a statement account is left out. Each line
/// gives two rows, the counter-account's and then the bank's, and the lines of a date go by statement number (as
/// text), lines of one number in their order; so each statement is one balanced document. A line without a date
/// would give a file without one, and is refused.
Result<std::vector<BankPostingFile>> bank_posting_files(std::span<const StatementLine> lines);

/// The files that already lie in the folder with rows other than those that would replace them, perhaps another
/// statement's of the same date, or written at another workstation: the window asks before they are replaced.
QStringList files_with_other_rows(const QString& folder, const std::vector<BankPostingFile>& files);

/// `gen_bdeks_2`: writes the files into the folder, each replacing one of its name at once, and returns their
/// paths. With no file to write it refuses, so that nobody is told of a success or offered to delete the source;
/// a write that fails throws, naming its path.
Result<QStringList> write_bank_postings(const QString& folder, const std::vector<BankPostingFile>& files);

} // namespace qal
