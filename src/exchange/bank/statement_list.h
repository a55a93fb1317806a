#pragma once

#include "exchange/bank/bank_settings.h"
#include "exchange/bank/statement_line.h"
#include "platform/files/files.h"
#include "platform/files/reading.h"

namespace qal {

class Paths;

/// How the window comes to list the bank folder: on opening, a change of kind or of folders, or by "odśwież".
enum class BankListing { shown, refreshed };

/// The bank files of a kind in a folder, by name: MT940 statements and tab lists are "*.txt", workbooks "*.xls".
/// "odśwież" also lists a tab list's "*.xxx", as some banks name it.
std::vector<FileEntry> list_bank_files(const QString& folder, StatementKind kind,
                                       BankListing listing = BankListing::shown);

/// A file whose name holds a blank cannot be loaded.
std::optional<Refusal> refuse_bank_file_name(const QString& name);

/// The folder that the posting files go to, made when it is missing. An empty setting is refused, so that no
/// statement is analysed before its files have somewhere to go.
Result<QString> bank_postings_folder(const Paths& paths, const QString& year_folder, const BankSettings& settings);

/// The statement lines of a bank file of a kind: an MT940 statement analysed, or a posting list.
Read<std::vector<StatementLine>> read_bank_file(const QString& path, StatementKind kind, const BankSettings& settings);
static_assert(is_file_reader(read_bank_file));

/// What the user may change on a statement line before the posting files are made: the descriptions, the
/// counter-account and the document that the payment settles. The amounts, the sides, the dates and the bank's
/// account stay as the file gave them.
struct LineCorrection {
    QString opis_1;
    QString opis_2;
    Account konto;
    QString symbol_k;
    QString dokument_k;
    Date z_dnia_k;
};

/// `ROB`: the lines of the loaded bank file under review, from one load to the next.
class StatementList {
public:
    StatementList() = default;
    explicit StatementList(std::vector<StatementLine> lines) : lines_(std::move(lines)) {}

    const std::vector<StatementLine>& lines() const { return lines_; }
    const StatementLine& line(size_t index) const { return lines_.at(index); }

    /// Stores a correction into a line, each text cut to its field.
    void correct(size_t index, const LineCorrection& correction);

    /// Gives a new number to the line and to every line that carries the same number, so that a whole statement,
    /// or a whole list, is renumbered at once. False when the text, trimmed, is the number it had.
    bool renumber(size_t index, const QString& numer);

private:
    std::vector<StatementLine> lines_;
};

} // namespace qal
