/*
 * Turns an account number into a register card and back, and finds cards in a list already in
 * memory. Where the card number sits depends on the group setting: in the second segment (four
 * digits) or in the third (six). Both directions take that from `card_level`, so they must change
 * together. `seek_card` reorders the caller's list and returns a position in the new order, from
 * which `scan_cards` can go on.
 */
#include "ledger/contractor_link.h"

#include "ledger/account_composer.h"
#include "ledger/account_helpers.h"
#include "platform/values/text.h"
#include "shell/settings/general_settings.h"
#include "shell/texts.h"

#include <QCollator>
#include <algorithm>

namespace qal {
namespace {

/// The level whose segment holds the card numbers of a group.
int card_level(const QString& group)
{
    // "201-0000" gives 2 and "201-0001" gives 3; a setting too short to have a second segment also
    // gives 3.
    return group.mid(4, 4) == u"0000" ? 2 : 3;
}

const QString& main_group(const GeneralSettings& settings, SiblingTable table)
{
    if (table == SiblingTable::customers)
        return settings.std_cent_odb;
    return table == SiblingTable::suppliers ? settings.std_cent_dst : settings.std_cent_prc;
}

// Clamping before the cast keeps a long number from wrapping round to another card's number. The
// upper bound is one more than six digits can hold.
int number_in(const QString& text)
{
    return static_cast<int>(std::clamp<qint64>(leading_number(text, 0).units, -1, 1'000'000));
}

// The position counts from the beginning of the list, not from `start`; a `start` past the end
// finds nothing.
template <class Matches>
std::optional<size_t> first_from(const std::vector<SiblingCard>& cards, size_t start, Matches matches)
{
    for (size_t index = start; index < cards.size(); ++index)
        if (matches(cards[index]))
            return index;
    return std::nullopt;
}

} // namespace

std::optional<ContractorLink> classify_contractor(const GeneralSettings& settings, const Account& account)
{
    const std::pair<QString, SiblingTable> groups[] = {{settings.std_cent_odb, SiblingTable::customers},
                                                       {settings.std_cent_odb2, SiblingTable::customers},
                                                       {settings.std_cent_dst, SiblingTable::suppliers},
                                                       {settings.std_cent_prc, SiblingTable::employees}};
    std::optional<ContractorLink> exact;
    std::optional<ContractorLink> by_synthetic;
    for (const auto& [group, table] : groups) {
        const int level = card_level(group);
        // A group with cards in the third segment takes only accounts of level 3, and the other
        // kind only accounts of other levels. In group 201-0000 the account 201-0015 is card 15.
        // When several groups match, the last one wins.
        if (is_in_group(account, group) && (level == 3) == (account.level() == 3))
            exact = {table, number_in(segment_of(account, level))};
        // Here the first match is kept, so the order of `groups` matters; the card number stays 0.
        if (!by_synthetic && account.synthetic() == group.left(3))
            by_synthetic = {table};
    }
    return exact ? exact : by_synthetic;
}

const QString& register_folder(const GeneralSettings& settings, SiblingTable table)
{
    return table == SiblingTable::employees ? settings.std_cent_pth2 : settings.std_cent_pth;
}

QString register_owners(SiblingTable table)
{
    constexpr std::array owners{"odbiorców", "dostawców", "pracowników"};
    // The enum value is the index, so the names must stand in the order of `SiblingTable`.
    return owners[static_cast<size_t>(table)];
}

Result<Account> account_of_card(const GeneralSettings& settings, const ContractorLink& card, const Account& typed)
{
    const QString& group = main_group(settings, card.table);
    const bool deep = card_level(group) == 3;
    const int width = deep ? 6 : 4;
    const QString segment = QString::number(card.number).rightJustified(width, u'0');
    // Padding never shortens: 42 becomes "0042", but 12345 keeps five characters and is refused at
    // width 4. A negative number needs its own test, since -5 would pad to "00-5" and fit.
    if (card.number < 0 || segment.size() > width)
        return nic_z_tego(QString("Numer kontrahenta (%1) nie mieści się w numerze konta...").arg(card.number));
    if (!deep)
        return Account::from_segments(group.left(3), segment);
    // The middle segment already typed is kept. For group 201-0001 and card 42, typed 201-0007
    // gives 201-0007-000042, while a typed "0000" falls back to 201-0001-000042.
    const QString first = typed.first_analytic() == u"0000" ? group.mid(4, 4) : typed.first_analytic();
    return Account::from_segments(group.left(3), first, segment);
}

std::optional<size_t> seek_card(std::vector<SiblingCard>& cards, const QString& typed)
{
    const QString wanted = upper(typed.trimmed());
    const auto named = [&](const SiblingCard& card) { return upper(card.nazwa).startsWith(wanted); };
    // Each try looks for a match before it sorts, so a failed one leaves the order alone. The
    // position is sought after sorting, as sorting moves the cards. Blank text begins any name and
    // so gives the first card by name.
    if (std::ranges::any_of(cards, named)) {
        std::ranges::stable_sort(cards, QCollator(QLocale(QLocale::Polish)), &SiblingCard::nazwa);
        return first_from(cards, 0, named);
    }

    const QString nip = cnv_nip(wanted);
    // Without the test for emptiness, text that yields no tax number would match cards that have
    // none.
    const auto taxed = [&](const SiblingCard& card) { return !nip.isEmpty() && upper(card.nip_0) == nip; };
    if (std::ranges::any_of(cards, taxed)) {
        std::ranges::stable_sort(cards, {}, &SiblingCard::nip_0);
        return first_from(cards, 0, taxed);
    }

    std::ranges::stable_sort(cards, {}, &SiblingCard::kod);
    return first_from(cards, 0, [number = number_in(wanted)](const SiblingCard& card) { return card.kod == number; });
}

std::optional<size_t> scan_cards(const std::vector<SiblingCard>& cards, const QString& typed, size_t start)
{
    return first_from(cards, start, [wanted = upper(typed.trimmed())](const SiblingCard& card) {
        // Joining with spaces lets the text run across neighbouring fields: "jan kowalski" is
        // found with "Jan" in `nazwa_1` and "Kowalski" in `nazwa_2`.
        const QStringList texts{card.nazwa,   card.nazwa_1, card.nazwa_2, card.nazwa_3,
                                card.nazwa_4, card.info,    card.nip,     card.nip_0};
        return upper(texts.join(u' ')).contains(wanted);
    });
}

} // namespace qal
