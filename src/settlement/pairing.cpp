#include "settlement/pairing.h"

#include "platform/store/connection.h"
#include "shell/user.h"

#include <ranges>
#include <span>

namespace qal {
namespace {

const QString pln = "PLN";

QString currency_of(const Zapis& line)
{
    return line.waluta.isEmpty() ? pln : line.waluta;
}

bool takes_currency(const PairingOptions& options, const Zapis& line)
{
    return options.currency.isEmpty() || currency_of(line) == options.currency;
}

/// Whether the pairing writes settled marks, and so needs the book's write lock.
bool stamps(const PairingOptions& options)
{
    return options.stamp && options.hide == Hide::settled;
}

void add_item(AccountSettlement& lists, const SettlementRules& rules, const Zapis& line, Source source)
{
    const PairingOptions& options = lists.options;
    SettlementItem item{.line = line, .source = source, .list = rules.list_of(options.kind, line)};
    if (!options.currency.isEmpty() && options.currency != pln && !options.book_amounts)
        item.line.kwota = Amount(line.ilosc);
    if (item.list != natural_list(options.kind, line.strona)) {
        item.line.kwota = -item.line.kwota;
        item.line.strona = opposite(line.strona);
    }
    if (options.blank_key_as_hashes && line.symbol_k.isEmpty())
        SettlementKey{"##", "##", {}}.put_into(item.line);
    item.key = SettlementKey::of(item.line, lists.with_date);
    item.sequence = lists.arrivals++;
    lists.list(item.list).push_back(std::move(item));
}

bool in_list_order(const SettlementItem& left, const SettlementItem& right)
{
    if (const auto by_key = left.key <=> right.key; by_key != 0)
        return by_key < 0;
    return left.sequence < right.sequence;
}

/// Writes the settled mark on a source that has none yet; one already marked keeps its first stamp.
void mark_settled(Book& book, const Stamp& stamp, const SettlementItem& item)
{
    if (!item.line.rozlicz.is_empty())
        return;
    static const auto text = [](const Table<Zapis>& table) {
        const auto column = [](auto member) { return quoted(field_of(member).name); };
        return "UPDATE " + std::string(table.name) + " SET " + column(&Zapis::rozlicz) + "=?1," +
               column(&Zapis::time_upd) + "=?2," + column(&Zapis::prac_upd) + "=?3 WHERE recno=?4 AND " +
               column(&Zapis::rozlicz) + "=''";
    };
    static const std::string journal = text(ZAPISY);
    static const std::string additional = text(ZAP_DOD);
    book.sql(item.source == Source::journal ? journal : additional, SettledMark(SettledMark::settled).text(),
             stamp.time, param(&Zapis::prac_upd, stamp.prac_upd), whole(item.line.recno))
        .run();
}

Amount sum_of(std::span<const SettlementItem> items)
{
    Amount total;
    for (const SettlementItem& item : items)
        total += item.line.kwota;
    return total;
}

/// A payment whose key has no charge: it never settles.
void without_charge(SettlementItem& payment)
{
    payment.has_charge = false;
    payment.balanced = false;
    payment.open.reset();
}

/// One key's rows of a sorted list, from `first` on.
size_t end_of_key(const std::vector<SettlementItem>& list, size_t first, const SettlementKey& key)
{
    size_t end = first;
    while (end < list.size() && list[end].key == key)
        ++end;
    return end;
}

} // namespace

Stamp Stamp::of(const User& user, const Clock& clock)
{
    return {clock.now(), user.has_prac};
}

const Table<Zapis>& SettlementItem::table() const
{
    return source == Source::journal ? ZAPISY : ZAP_DOD;
}

AccountSettlement gather_account(const Book& book, const SettlementRules& rules, const PairingOptions& options,
                                 const Account& account)
{
    AccountSettlement lists{.konto = account, .options = options, .with_date = rules.with_date};
    const Transaction reading = book.read();
    book.rows(zapisy3).key(account).for_each([&](const Zapis& line) {
        if (!options.as_of.is_empty() && line.data > options.as_of)
            return;
        if (const QString currency = currency_of(line);
            currency != pln && std::ranges::find(lists.currencies, currency) == lists.currencies.end())
            lists.currencies.push_back(currency);
        if (takes_currency(options, line) && (!options.takes_line || options.takes_line(line)))
            add_item(lists, rules, line, Source::journal);
    });
    // They carry no posting date, so no as-of date holds them back.
    book.rows(zap_d3).key(account).for_each([&](const Zapis& line) {
        if (takes_currency(options, line))
            add_item(lists, rules, line, Source::additional);
    });
    return lists;
}

void pair(Book& book, const Stamp& stamp, AccountSettlement& lists)
{
    const PairingOptions& options = lists.options;
    Transaction transaction = stamps(options) ? book.write() : book.read();
    std::ranges::sort(lists.charges, in_list_order);
    std::ranges::sort(lists.payments, in_list_order);

    std::vector<SettlementItem> charges;
    std::vector<SettlementItem> payments;
    const auto keep = [](std::vector<SettlementItem>& kept, auto first, auto last) {
        kept.insert(kept.end(), std::make_move_iterator(first), std::make_move_iterator(last));
    };
    size_t payment = 0;
    for (size_t charge = 0; charge < lists.charges.size();) {
        const SettlementKey key = lists.charges[charge].key;
        const size_t charges_end = end_of_key(lists.charges, charge, key);
        while (payment < lists.payments.size() && lists.payments[payment].key < key)
            without_charge(lists.payments[payment++]);
        const size_t payments_end = end_of_key(lists.payments, payment, key);

        const auto run_of = [](std::vector<SettlementItem>& list, size_t first, size_t end) {
            return std::span(list).subspan(first, end - first);
        };
        const auto key_charges = run_of(lists.charges, charge, charges_end);
        const auto key_payments = run_of(lists.payments, payment, payments_end);
        const Amount open = sum_of(key_charges) - sum_of(key_payments);
        const bool balanced = open.is_zero();
        for (auto run : {key_charges, key_payments})
            for (SettlementItem& item : run) {
                item.balanced = balanced;
                item.has_charge = true;
                item.open.reset();
                if (balanced && stamps(options))
                    mark_settled(book, stamp, item);
            }
        if (!balanced)
            key_charges.front().open = open;

        const bool hidden = balanced ? options.hide == Hide::settled : options.hide == Hide::unsettled;
        if (!hidden) {
            keep(charges, key_charges.begin(), key_charges.end());
            keep(payments, key_payments.begin(), key_payments.end());
        }
        charge = charges_end;
        payment = payments_end;
    }
    for (; payment < lists.payments.size(); ++payment)
        without_charge(lists.payments[payment]);

    // A payment without a charge stays wherever it stands in the key order.
    std::vector<SettlementItem> all_payments;
    std::ranges::merge(std::move(payments),
                       lists.payments | std::views::filter([](const SettlementItem& item) { return !item.has_charge; }),
                       std::back_inserter(all_payments), in_list_order);
    lists.charges = std::move(charges);
    lists.payments = std::move(all_payments);
    transaction.commit();
}

AccountSettlement analyse_account(Book& book, const Stamp& stamp, const SettlementRules& rules,
                                  const PairingOptions& options, const Account& account)
{
    Transaction transaction = stamps(options) ? book.write() : book.read();
    AccountSettlement lists = gather_account(book, rules, options, account);
    pair(book, stamp, lists);
    transaction.commit();
    return lists;
}

void analyse_accounts(Book& book, const Stamp& stamp, const SettlementRules& rules, const PairingOptions& options,
                      const std::vector<Account>& accounts, const std::function<void(const AccountSettlement&)>& visit)
{
    Transaction transaction = stamps(options) ? book.write() : book.read();
    for (const Account& account : accounts)
        visit(analyse_account(book, stamp, rules, options, account));
    transaction.commit();
}

Amount total_of(const std::vector<SettlementItem>& list, const std::function<bool(const SettlementItem&)>& which)
{
    Amount total;
    for (const SettlementItem& item : list)
        if (!which || which(item))
            total += item.line.kwota;
    return total;
}

} // namespace qal
