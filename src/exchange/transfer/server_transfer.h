#pragma once

#include "ledger/figures.h"
#include "platform/files/paths.h"
#include "platform/system/program.h"
#include "platform/values/progress.h"
#include "platform/values/result.h"
#include "shell/settings/exchange_settings.h"

namespace qal {

class Book;
class UserSecrets;

/// The companion program that carries a book to and from the server database.
inline constexpr auto transfer_program_name = "qal_transfer.exe";

/// The kinds of transfer, as `trans_typ` names them.
enum class TransferKind { import, export_, collection, analysis };
std::optional<TransferKind> transfer_kind(const QString& trans_typ);

/// Whether "Transfer danych" can be pressed: a known kind, a server, a database and a password.
bool transfer_ready(const TransferSettings& settings);

/// "przyrostowy" or "pełny".
enum class TransferScope { incremental, full };

/// The companion's 18 arguments, the last four the seconds that the server may stay silent, the encryption and the
/// files of the server's authority and key (resolved by `paths`, "X" when not set). The password's place holds "-": it
/// goes to the companion's standard input, since every user of the computer can read a command line. Refuses groups of
/// accounts with a blank, and an encryption that the companion does not know.
Result<QStringList> transfer_arguments(const TransferSettings& settings, const QString& year_folder,
                                       TransferScope scope, const Paths& paths);

/// Starts the companion with the arguments and the revealed password, and waits for it however long it takes.
ProgramRun run_transfer(const QString& program, const QStringList& arguments, const QString& password,
                        const QString& folder);

/// Whether a receipt's run left new rows in the book, from which the ledger is to be rebuilt: a complete one, or one
/// whose rows the book holds although the server did not note the receipt (the companion's end 3).
bool receipt_reached_book(const ProgramRun& run);

/// What the page's result box shows after the companion's run: what the companion said, or why it did not run. The
/// box keeps what it `shown` when a companion that succeeded said nothing.
QString transfer_report(const ProgramRun& run, const QString& shown = {});

/// The outcome of the check that precedes an export: 0 when every document balances, else the record number of the
/// last line of the first one that does not, with its lines listed.
struct JournalCheck {
    RecordNo fault = 0;
    QString listing;
};

/// Walks the journal document by document, numbers each document's lines 1, 2, 3 where they are not, and stops at
/// the first document whose debit and credit differ. Needs the book for itself. `progress` is told the lines left.
JournalCheck check_journal_for_transfer(Book& book, const Progress& progress = {});

/// The totals of the verification before a transfer for analysis.
struct JournalTotals {
    Sides totals;
    qint64 lines = 0; ///< those whose amount or quantity is not 0
};

/// Drops the deleted lines for good, numbers each document's lines afresh and adds the journal up.
JournalTotals verify_journal_for_analysis(Book& book);

/// "WN: ... MA: ... ilość dekretów: ..."
QString journal_totals_text(const JournalTotals& totals);

/// The count of lines of each month, whatever their year, and their sum.
QString journal_statistics(const Book& book);

} // namespace qal
