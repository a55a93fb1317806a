/*
 * Compares the contractor cards of one account group with those of a central register and lists
 * the accounts where names or tax numbers disagree. The register is read first and indexed by
 * code; each account of the group then finds its counterpart through the number in one of its
 * analytic segments. Accounts whose code the register does not have are left out of the result.
 */
#include "ledger/contractor_differences.h"

#include "ledger/accounts.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shell/texts.h"

#include <map>

namespace qal {

namespace {

std::optional<ContractorDifference> compare(const Book& book, const Account& account, const SiblingCard& central)
{
    const auto card = find_card(book, account);
    const QString names = card ? name_line(*card) : QString();
    // Padded as the field is, so that a number is not taken for the beginning of a longer one.
    const QString nip = card ? pad_right(card->nip, field_of(&AdrKnt::nip).width) : QString();
    // The central names need only begin with the local ones, so a longer central name is no
    // difference.
    if (name_line(central).startsWith(names) && pad_right(central.nip, int(nip.size())) == nip)
        return std::nullopt;
    return ContractorDifference{
        central.kod, account, trim_right(names), trim_right(nip), trim_right(name_line(central)), central.nip};
}

} // namespace

Result<std::vector<ContractorDifference>> contractor_differences(const Book& book, const QString& group,
                                                                 SiblingTable table, const QString& folder,
                                                                 const QString& typed_folder)
{
    if (!has_sibling_container(folder)) {
        return Refusal{
            "Błędne parametry współpracy z kartoteką centralną...", upper(fun_pth(typed_folder)) + "JOX.DBC", {}, 4};
    }
    const auto read = read_sibling_cards(folder, table);
    if (!read)
        return read.refusal().refusal();
    // Reading can succeed and still bring no table, which is refused separately from a table that
    // cannot be read.
    if (!*read)
        return nic_z_tego("Brak dostępu do kartoteki centralnej...");
    std::map<int, SiblingCard> cards;
    // When a code occurs more than once, the first card read is kept.
    for (const SiblingCard& card : **read)
        cards.try_emplace(card.kod, card);

    const Account head(upper(group.trimmed()) + "-000000");
    std::vector<ContractorDifference> differences;
    const Transaction reading = book.read();
    for (const Konto& row : book.rows(konta).prefix(head.short_form()).only(&Konto::konto).all()) {
        // Under a first-level head the code is the first analytic segment, otherwise the second. A
        // segment "000123" is looked up as 123.
        const int code = leading_int(head.level() == 1 ? row.konto.first_analytic() : row.konto.second_analytic());
        if (const auto central = cards.find(code); central != cards.end()) {
            if (const auto difference = compare(book, row.konto, central->second))
                differences.push_back(*difference);
        }
    }
    return differences;
}

} // namespace qal
