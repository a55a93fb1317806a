#include "settlement/operations.h"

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
    key.put_into(item.line);
    item.key = SettlementKey::of(item.line, with_date);
}

} // namespace

std::vector<size_t> ChosenRows::of(List list) const
{
    const auto& marked = list == List::charges ? marked_charges : marked_payments;
    const auto& current = list == List::charges ? current_charge : current_payment;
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
        return !rows.empty() && std::ranges::all_of(rows, [&](size_t row) { return row < list.size(); });
    };
    if (!fits(lists.charges, charges) || !fits(lists.payments, payments))
        return Refusal{"Nie bardzo mam co połączyć...", "Nic z tego...", {}, 5};
    return ConnectionSums{sum_of_rows(lists.charges, charges), sum_of_rows(lists.payments, payments)};
}

SettlementKey key_to_offer(const AccountSettlement& lists, const ChosenRows& chosen)
{
    const std::vector<size_t> charges = chosen.of(List::charges);
    if (charges.empty() || charges.front() >= lists.charges.size())
        return {};
    return SettlementKey::of(lists.charges[charges.front()].line, true);
}

bool connect(Book& book, const Stamp& stamp, AccountSettlement& lists, const ChosenRows& chosen,
             const SettlementKey& key)
{
    if (key.symbol_k.isEmpty() || !check_connection(lists, chosen))
        return false;
    Transaction transaction = book.write();
    for (const List list : {List::charges, List::payments})
        for (const size_t row : chosen.of(list)) {
            SettlementItem& item = lists.list(list).at(row);
            rekey(item, key, lists.with_date);
            write_key(book, item, stamp);
        }
    pair(book, stamp, lists);
    transaction.commit();
    return true;
}

bool move_to_other_list(Book& book, const Stamp& stamp, AccountSettlement& lists, List from, size_t row)
{
    std::vector<SettlementItem>& source_list = lists.list(from);
    if (row >= source_list.size() || !source_list[row].is_movable())
        return false;
    Transaction transaction = book.write();
    SettlementItem item = std::move(source_list[row]);
    source_list.erase(source_list.begin() + std::ptrdiff_t(row));

    const List to = other_list(from);
    item.list = to;
    item.line.kwota = -item.line.kwota;
    item.line.strona = opposite(item.line.strona);
    item.turned = !item.turned;
    item.sequence = lists.arrivals++;
    Zapis source = item.line;
    source.stat_roz = role_of(to);
    book.update(item.table(), source, &Zapis::stat_roz);
    item.line.stat_roz = source.stat_roz;
    lists.list(to).push_back(std::move(item));

    pair(book, stamp, lists);
    transaction.commit();
    return true;
}

std::optional<size_t> change_key(Book& book, AccountSettlement& lists, List list, size_t row, const SettlementKey& key)
{
    std::vector<SettlementItem>& items = lists.list(list);
    if (row >= items.size())
        return std::nullopt;
    Transaction transaction = book.write();
    rekey(items[row], key, lists.with_date);
    write_key(book, items[row], std::nullopt);
    transaction.commit();

    const qint64 sequence = items[row].sequence;
    std::ranges::sort(items, {}, [](const SettlementItem& item) { return std::tie(item.key, item.sequence); });
    return size_t(std::ranges::find(items, sequence, &SettlementItem::sequence) - items.begin());
}

} // namespace qal
