#pragma once

#include "exchange/bank/bank_settings.h"
#include "exchange/bank/statement_line.h"
#include "platform/files/reading.h"
#include "platform/values/code_page.h"
#include "platform/values/result.h"

#include <QStringList>

namespace qal {

/// The code page of an MT940 file. Banks write this dialect in ISO-8859-2, which puts Ą, Ś and Ź elsewhere than
/// code page 1250 does and has control characters where 1250 has letters; a file that shows no such byte is 1250.
CodePage mt940_code_page(QByteArrayView bytes);

/// The lines of an MT940 file as text, for a look at the file before it is analysed.
QStringList mt940_lines(const InputFile& file);

/// The statement lines of an MT940 file, one a transaction, with the postings that the settings propose for them.
///
/// A statement begins at a line that starts with the byte 0x01; its head follows in the order :20: (the date as
/// yymmdd at characters 7 to 12), :25: (the account, after an optional "/" and the country's two letters), :28C:
/// (the number), :60F: (the opening balance), its transactions are :61: lines with their :86: descriptions, and
/// :62F: closes it with its balance. Text before the first transaction is dropped; a statement that the file ends
/// before :62F: keeps its last transaction. A statement of a skipped own account is left out, but still counts in
/// the ordinal that numbers the statements. Every other :61: line becomes a transaction or makes the file unreadable
/// at its line, and so does a head out of order, a statement without a valid date, a balance without its currency or
/// an amount that is not one: a statement half read is money missing from the books. A file without a statement's
/// start is unreadable as a whole.
Read<std::vector<StatementLine>> read_mt940(const InputFile& file, const BankSettings& settings);
static_assert(is_file_reader(read_mt940));

/// How a ":61:" text books its amount.
struct TransactionAmount {
    Side bank_side; ///< "WN" for money in: the marks C and RD (a reversed debit); "MA" for D and RC
    Amount kwota;
};

/// Reads a ":61:" text: the value date (6 digits), the entry date (4, which may be missing), the mark C, D, RC or
/// RD, an optional letter, the amount (digits with at most one decimal comma and two digits after it) and the code
/// of the transaction's type (N, S or F and three letters or digits). Why not, in words, when the text does not go
/// so.
Result<TransactionAmount, QString> transaction_amount(QStringView text);

} // namespace qal
