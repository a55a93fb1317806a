#pragma once

#include "exchange/bank/bank_settings.h"

namespace qal {

/// `cnv_bnk`: the digits of a text, in their order.
QString bank_digits(QStringView text);

/// What the own bank accounts say of a statement's account.
struct OwnAccount {
    Account konto = Account::none(); ///< the ledger account of the bank side
    QString symbol = "WB";           ///< the document symbol of its statements
    bool skipped = false;            ///< its statements are left out
};

/// `fou_bnk` and `wrong_bnk`: the first own bank account whose digits are the statement account's; blanks, letters
/// and groups do not count, a digit more or less does. Without one, "000-0000-000000", "WB" and not skipped.
OwnAccount own_account(const BankSettings& settings, QStringView statement_account);

/// `fou_knt`: the counter-account of the first operation code with the code's digits; "000-0000-000000" without one.
Account counter_account(const BankSettings& settings, QStringView code);

/// `fou_ops`: the description with the fixed texts replaced, round after round, and trimmed. A replacement that
/// brings a searched text back would go round for ever, so the rounds stop after `most_rewriting_rounds`.
QString rewritten_description(const BankSettings& settings, QString text);
inline constexpr int most_rewriting_rounds = 100;

} // namespace qal
