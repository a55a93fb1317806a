/*
 * Decides which accounts are settled as receivables or payables and whether a journal line counts
 * as a charge or a payment. The constructor trims the settings' slots into lists once, and settles
 * and list_of then look symbols up in those lists.
 */
#include "settlement/rules.h"

#include "shell/tables/journal.h"

namespace qal {
namespace {

template <size_t Count>
std::vector<QString> in_use(const std::array<QString, Count>& slots, const QString& empty)
{
    std::vector<QString> used;
    for (QString slot : slots) {
        // Trailing spaces go first, so that a padded slot such as "000 " is still recognised as
        // unused.
        while (slot.endsWith(u' '))
            slot.chop(1);
        if (!slot.isEmpty() && slot != empty)
            used.push_back(slot);
    }
    return used;
}

bool is_among(const std::vector<QString>& symbols, const QString& symbol)
{
    return std::ranges::find(symbols, symbol) != symbols.end();
}

} // namespace

QString kind_letter(SettlementKind kind)
{
    return kind == SettlementKind::receivables ? "N" : "Z";
}

SettlementRules::SettlementRules(const SettlementSettings& settings)
    : receivables(in_use(settings.nal_n, "000")), payables(in_use(settings.nal_z, "000")),
      charge_symbols(in_use(settings.nal_fs, {})), payment_symbols(in_use(settings.nal_zs, {})),
      with_date(settings.nal_dat == 1)
{
}

const std::vector<QString>& SettlementRules::synthetics(SettlementKind kind) const
{
    return kind == SettlementKind::receivables ? receivables : payables;
}

bool SettlementRules::settles(SettlementKind kind, const Account& account) const
{
    return is_among(synthetics(kind), account.text().left(3));
}

List SettlementRules::list_of(SettlementKind kind, const Zapis& line) const
{
    if (const auto forced = forced_list(line.stat_roz))
        return *forced;
    const List natural = natural_list(kind, line.strona);
    // Each symbol list can only move a line away from its natural list; a symbol in both lists
    // therefore always changes sides.
    if (natural == List::charges && is_among(payment_symbols, line.symbol))
        return List::payments;
    if (natural == List::payments && is_among(charge_symbols, line.symbol))
        return List::charges;
    return natural;
}

List natural_list(SettlementKind kind, Side side)
{
    const bool debit = side.counted() == Side::wn;
    // For a payable's debit the comparison is true == false, so the line is a payment; a payable's
    // credit gives false == false, a charge.
    return debit == (kind == SettlementKind::receivables) ? List::charges : List::payments;
}

} // namespace qal
