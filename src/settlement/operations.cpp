/*
 * Carries out the user's manual changes to the two lists: connecting rows, moving one across and
 * re-keying one. Each action checks its row numbers, opens a write transaction, compares the rows
 * concerned with their sources and only then changes lists and book, so a refusal leaves both as
 * they were. `connect` and `move_to_other_list` end with `pair`, which rebuilds the lists, so row
 * numbers held from before no longer apply; `change_key` only re-sorts and returns the row's new
 * number.
 */
#include "settlement/operations.h"

#include <map>

namespace qal {
namespace {

Amount sum_of_rows(const std::vector<SettlementItem>& list, const std::vector<size_t>& rows)
{
    Amount total;
    for (const size_t row : rows)
        total += list.at(row).line.kwota;
    return total;
}

/// Writes the row's key into its source, and the stamp when one is given.
void write_key(Book& book, const SettlementItem& item, const std::optional<Stamp>& stamp)
{
    // The row may carry a negated or foreign-currency `kwota` and a turned `strona`. Naming the
    // columns in `update` keeps those list-only values out of the source, so a new column must not
    // be added here without regard to that.
    Zapis source = item.line;
    if (stamp) {
        source.time_upd = stamp->time;
        source.prac_upd = stamp->prac_upd;
        book.update(item.table(), source, &Zapis::symbol_k, &Zapis::dokument_k, &Zapis::z_dnia_k, &Zapis::time_upd,
                    &Zapis::prac_upd);
    } else {
        book.update(item.table(), source, &Zapis::symbol_k, &Zapis::dokument_k, &Zapis::z_dnia_k);
    }
}

void rekey(SettlementItem& item, const SettlementKey& key, bool with_date)
{
    // The line takes the whole key, date included, while `item.key` drops the date when the lists
    // pair without it. Two rows typed with different dates then still fall under one key.
    key.put_into(item.line);
    item.key = SettlementKey::of(item.line, with_date);
}

Refusal nothing_to_connect()
{
    return {"Nie bardzo mam co połączyć...", "Nic z tego...", {}, 5};
}

Refusal changed_meanwhile()
{
    return nic_z_tego("Zapisy zmienił w międzyczasie inny użytkownik - odświeżam listy, sprawdź je i spróbuj "
                      "ponownie...");
}

/// Whether the row's source still holds the key and the settled mark that the lists show, and is not deleted.
bool as_listed(const Book& book, const PairingOptions& options, const SettlementItem& item)
{
    // The source goes through `key_as_listed` first, so a blank key that the lists show as "##" /
    // "##" does not count as a change. The date is compared even where the lists pair without it.
    const std::optional<Zapis> source = book.record(item.table(), item.line.recno);
    return source && !source->deleted && source->rozlicz == item.line.rozlicz &&
           key_as_listed(options, *source) == SettlementKey::of(item.line, true);
}

/// The keys whose charges already equal their payments in the lists. A key typed with "T" is not paired at once, so
/// the pairing that follows the next action stamps the rows of such a key too.
std::vector<SettlementKey> balanced_keys(const AccountSettlement& lists)
{
    // Without stamping the pairing writes nothing to the sources, so no further keys need
    // checking.
    if (!lists.options.stamps())
        return {};
    // Holds charges less payments for each key: charges of 100 and 50 against a payment of 150
    // leave zero, and the key is reported.
    std::map<SettlementKey, Amount> open;
    for (const SettlementItem& charge : lists.charges)
        open[charge.key] += charge.line.kwota;
    // A payment without a charge of its key never settles.
    for (const SettlementItem& payment : lists.payments)
        if (const auto key = open.find(payment.key); key != open.end())
            key->second -= payment.line.kwota;
    std::vector<SettlementKey> balanced;
    for (const auto& [key, amount] : open)
        if (amount.is_zero())
            balanced.push_back(key);
    return balanced;
}

/// Refuses unless the rows, and every row of the lists that stands under one of their keys, under `new_key` or under a
/// key that already balances, are as the lists show them: the pairing that follows an action stamps the rows of those
/// keys when they balance.
Result<> check_as_listed(const Book& book, const AccountSettlement& lists, const std::vector<SettlementItem*>& rows,
                         const std::optional<SettlementKey>& new_key)
{
    std::vector<SettlementKey> keys = balanced_keys(lists);
    for (const SettlementItem* item : rows)
        keys.push_back(item->key);
    // Reduced to the key form of the lists, since it is compared with `item.key`; a date left in
    // would match no row where the lists pair without dates.
    if (new_key)
        keys.push_back({new_key->symbol_k, new_key->dokument_k, lists.with_date ? new_key->z_dnia_k : Date()});
    // Rows are also matched by address, so `rows` must point into these very lists and not at
    // copies.
    const auto concerned = [&](const SettlementItem& item) {
        return std::ranges::find(keys, item.key) != keys.end() || std::ranges::find(rows, &item) != rows.end();
    };
    for (const List list : {List::charges, List::payments})
        for (const SettlementItem& item : lists.list(list))
            if (concerned(item) && !as_listed(book, lists.options, item))
                return changed_meanwhile();
    return {};
}

} // namespace

std::vector<size_t> ChosenRows::of(List list) const
{
    const auto& marked = list == List::charges ? marked_charges : marked_payments;
    const auto& current = list == List::charges ? current_charge : current_payment;
    // Marked rows win outright: with rows 2 and 5 marked and row 7 current, the result is 2 and 5.
    if (!marked.empty())
        return marked;
    if (current)
        return {*current};
    return {};
}

QString ConnectionSums::question_title() const
{
    QString title = "Jesteś pewien?!...  ";
    if (!agree())
        title += "Róźnica wynosi: " + difference().text();
    return title;
}

Result<ConnectionSums> check_connection(const AccountSettlement& lists, const ChosenRows& chosen)
{
    const std::vector<size_t> charges = chosen.of(List::charges);
    const std::vector<size_t> payments = chosen.of(List::payments);
    const auto fits = [](const std::vector<SettlementItem>& list, const std::vector<size_t>& rows) {
        // `all_of` is true for an empty range, hence the separate test for no rows.
        return !rows.empty() && std::ranges::all_of(rows, [&](size_t row) { return row < list.size(); });
    };
    if (!fits(lists.charges, charges) || !fits(lists.payments, payments))
        return nothing_to_connect();
    return ConnectionSums{sum_of_rows(lists.charges, charges), sum_of_rows(lists.payments, payments)};
}

SettlementKey key_to_offer(const AccountSettlement& lists, const ChosenRows& chosen)
{
    const std::vector<size_t> charges = chosen.of(List::charges);
    if (charges.empty() || charges.front() >= lists.charges.size())
        return {};
    // The date is included even where the lists pair without it, so the dialog offers the line's
    // full key.
    return SettlementKey::of(lists.charges[charges.front()].line, true);
}

Result<> connect(Book& book, const Stamp& stamp, AccountSettlement& lists, const ChosenRows& chosen,
                 const SettlementKey& key)
{
    // This also proves every chosen row number to be within its list, which the `at` calls below
    // rely on.
    if (key.symbol_k.isEmpty() || !check_connection(lists, chosen))
        return nothing_to_connect();
    // Opened before the comparison, so that no other writer can change a source between the check
    // and the updates.
    Transaction transaction = book.write();
    // These pointers hold only while neither list grows, shrinks or is sorted; `pair` does rebuild
    // the lists, so they are not used after it.
    std::vector<SettlementItem*> rows;
    for (const List list : {List::charges, List::payments})
        for (const size_t row : chosen.of(list))
            rows.push_back(&lists.list(list).at(row));
    // Has to precede `rekey`, which overwrites the listed keys that the sources are compared with.
    if (auto unchanged = check_as_listed(book, lists, rows, key); !unchanged)
        return unchanged;
    for (SettlementItem* item : rows) {
        rekey(*item, key, lists.with_date);
        write_key(book, *item, stamp);
    }
    pair(book, stamp, lists);
    transaction.commit();
    return {};
}

Result<> move_to_other_list(Book& book, const Stamp& stamp, AccountSettlement& lists, List from, size_t row)
{
    std::vector<SettlementItem>& source_list = lists.list(from);
    if (row >= source_list.size() || !source_list[row].is_movable())
        return nic_z_tego("Ten zapis nie należy do żadnego miesiąca, więc nie przeniosę go na drugą listę...");
    Transaction transaction = book.write();
    if (auto unchanged = check_as_listed(book, lists, {&source_list[row]}, std::nullopt); !unchanged)
        return unchanged;
    SettlementItem item = std::move(source_list[row]);
    // From here `row` names the following row, or none, so the rest works on `item` alone.
    source_list.erase(source_list.begin() + std::ptrdiff_t(row));

    const List to = other_list(from);
    item.list = to;
    // A charge of 100 becomes a payment of -100: charges less payments stays the same for the key.
    // Moving the row back negates it again and clears `turned`.
    item.line.kwota = -item.line.kwota;
    item.line.strona = opposite(item.line.strona);
    item.turned = !item.turned;
    // A fresh number places the row after those already under its key.
    item.sequence = lists.arrivals++;
    Zapis source = item.line;
    // Only the forced role reaches the source, whose amount and side stay as they were.
    source.stat_roz = role_of(to);
    book.update(item.table(), source, &Zapis::stat_roz);
    item.line.stat_roz = source.stat_roz;
    lists.list(to).push_back(std::move(item));

    pair(book, stamp, lists);
    transaction.commit();
    return {};
}

Result<size_t> change_key(Book& book, AccountSettlement& lists, List list, size_t row, const SettlementKey& key)
{
    std::vector<SettlementItem>& items = lists.list(list);
    if (row >= items.size())
        return nic_z_tego("Nie wskazano zapisu...");
    Transaction transaction = book.write();
    // No pairing follows, so only the row itself counts.
    if (!as_listed(book, lists.options, items[row]))
        return changed_meanwhile();
    // `rekey` leaves the row out of order until the sort below.
    rekey(items[row], key, lists.with_date);
    write_key(book, items[row], std::nullopt);
    transaction.commit();

    // Taken before the sort, which makes `row` stale. Numbers come from one counter for both
    // lists, so this one finds exactly this row again, even among equal keys.
    const qint64 sequence = items[row].sequence;
    std::ranges::sort(items, {}, [](const SettlementItem& item) { return std::tie(item.key, item.sequence); });
    return size_t(std::ranges::find(items, sequence, &SettlementItem::sequence) - items.begin());
}

} // namespace qal
