#pragma once

#include "ledger/sibling_register.h"
#include "shell/account.h"

// How accounts of the chart answer to cards of the sibling systems' registers.

namespace qal {

struct GeneralSettings;

/// The register that an account belongs to, and its card there.
struct ContractorLink {
    SiblingTable table;
    int number = 0; ///< 0 for an account that only shares the synthetic segment with the register's group

    bool operator==(const ContractorLink&) const = default;
};

/// Places an account by the groups of customers, suppliers and employees; nothing when it is in none.
std::optional<ContractorLink> classify_contractor(const GeneralSettings& settings, const Account& account);

/// The folder of a register, as typed.
const QString& register_folder(const GeneralSettings& settings, SiblingTable table);

/// "odbiorców", "dostawców" or "pracowników".
QString register_owners(SiblingTable table);

/// The account that stands for a card, in place of `typed`. A number too long for its segment is refused.
Result<Account> account_of_card(const GeneralSettings& settings, const ContractorLink& card, const Account& typed);

/// Finds a card by the beginning of its short name, else by its tax number, else by its own number, and leaves the
/// cards in the order of the last try.
std::optional<size_t> seek_card(std::vector<SiblingCard>& cards, const QString& typed);

/// The first card from `start` on whose names, notes or tax number hold the text, in any letter case.
std::optional<size_t> scan_cards(const std::vector<SiblingCard>& cards, const QString& typed, size_t start);

} // namespace qal
