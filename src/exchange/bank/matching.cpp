/*
 * Looks up accounts and operation codes in the bank settings by their digits alone, and rewrites
 * descriptions by the table of fixed texts.
 */
#include "exchange/bank/matching.h"

namespace qal {
namespace {

/// The first slot whose digits are those of `text`.
template <size_t Count>
std::optional<size_t> slot_of(const Texts<Count>& slots, QStringView text)
{
    // A text without digits matches the first slot that has none either.
    const QString digits = bank_digits(text);
    for (size_t slot = 0; slot < Count; ++slot)
        if (bank_digits(slots[slot]) == digits)
            return slot;
    return std::nullopt;
}

} // namespace

QString bank_digits(QStringView text)
{
    QString digits;
    // Only ASCII digits count: "PL 12-34" gives "1234".
    for (const QChar character : text)
        if (character >= u'0' && character <= u'9')
            digits += character;
    return digits;
}

OwnAccount own_account(const BankSettings& settings, QStringView statement_account)
{
    const auto slot = slot_of(settings.bnk_b, statement_account);
    if (!slot)
        return {};
    // One slot number indexes all three lists, so their entries must stay aligned; only the value
    // 1 means skipped.
    return {Account(settings.bnk_k[*slot]), settings.bnk_s[*slot], settings.bnk_z[*slot] == 1};
}

Account counter_account(const BankSettings& settings, QStringView code)
{
    const auto slot = slot_of(settings.bnk_on, code);
    return slot ? Account(settings.bnk_ok[*slot]) : Account::none();
}

QString rewritten_description(const BankSettings& settings, QString text)
{
    for (int round = 0; round < most_rewriting_rounds; ++round) {
        // Each round starts again at the first slot and replaces one occurrence: with "AB" to "C",
        // "AB AB" becomes "C AB", then "C C".
        const auto slot = std::ranges::find_if(settings.bnk_op, [&](const QString& sought) {
            const QString trimmed = sought.trimmed();
            return !trimmed.isEmpty() && text.contains(trimmed);
        });
        if (slot == settings.bnk_op.end())
            break;
        const QString replacement = settings.bnk_oz[size_t(slot - settings.bnk_op.begin())].trimmed();
        // Empties the whole description, earlier replacements included.
        if (replacement.toUpper() == "@WON@")
            return {};
        const QString sought = slot->trimmed();
        text.replace(text.indexOf(sought), sought.size(), replacement);
    }
    return text.trimmed();
}

} // namespace qal
