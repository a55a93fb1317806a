#pragma once

#include "shell/settlement_marks.h"

namespace qal {

/// The two lists of an account under settlement.
enum class List { charges, payments };

/// The other list.
constexpr List other_list(List list)
{
    return list == List::charges ? List::payments : List::charges;
}

/// The list that a role fixed by hand puts a line on; nothing when its side and symbol decide.
constexpr std::optional<List> forced_list(SettlementRole role)
{
    if (const auto fixed = role.fixed())
        return *fixed == SettlementRole::charge ? List::charges : List::payments;
    return std::nullopt;
}

/// The role that keeps a line on a list.
constexpr SettlementRole role_of(List list)
{
    return list == List::charges ? SettlementRole::charge : SettlementRole::payment;
}

} // namespace qal
