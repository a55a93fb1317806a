/*
 * Turns an account's lines into charges and payments and finds the keys under which the two are
 * equal. `gather_account` reads the journal, then the additional entries, and `add_item` shapes
 * each row; `pair_lists` sorts row indexes, walks both lists side by side, writes settled marks
 * and rebuilds the lists from the rows that stay. The public functions put a transaction around
 * these steps: `pair` works on lists already at hand, while the analysing functions gather first.
 * Sequence numbers drawn from `arrivals` give the rows of one key a fixed order throughout.
 */
#include "settlement/pairing.h"

#include "platform/store/connection.h"
#include "shell/currency.h"
#include "shell/user.h"

#include <numeric>
#include <span>

namespace qal {
namespace {

QString currency_of(const Zapis& line)
{
    return line.waluta.isEmpty() ? zloty.toString() : line.waluta;
}

bool takes_currency(const PairingOptions& options, const Zapis& line)
{
    // An empty choice takes every line, whatever its currency.
    return options.currency.isEmpty() || currency_of(line) == options.currency;
}

void add_item(AccountSettlement& lists, const SettlementRules& rules, const Zapis& line, Source source)
{
    const PairingOptions& options = lists.options;
    SettlementItem item{.line = line, .source = source, .list = rules.list_of(options.kind, line)};
    // The foreign amount comes from `ilosc`. This must happen before the negation below, which it
    // would otherwise overwrite.
    if (!options.currency.isEmpty() && !is_zloty(options.currency) && !options.book_amounts)
        item.line.kwota = Amount(line.ilosc);
    // A line of 100 standing off its natural list is held as -100 with the opposite side. Amounts
    // and sides in the lists can therefore differ from the source, and code that writes back must
    // leave them out.
    if (item.list != natural_list(options.kind, line.strona)) {
        item.turned = true;
        item.line.kwota = -item.line.kwota;
        item.line.strona = opposite(line.strona);
    }
    // Changes the copy only: a blank key shown as hashes stays blank in the source.
    key_as_listed(options, line).put_into(item.line);
    item.key = SettlementKey::of(item.line, lists.with_date);
    // Both sources draw on the same counter, so additional entries follow the journal lines within
    // a key.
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
    // Column names come from the field descriptions, so the statement follows the table
    // definition.
    static const auto text = [](const Table<Zapis>& table) {
        const auto column = [](auto member) { return quoted(field_of(member).name); };
        return "UPDATE " + std::string(table.name) + " SET " + column(&Zapis::rozlicz) + "=?1," +
               column(&Zapis::time_upd) + "=?2," + column(&Zapis::prac_upd) + "=?3 WHERE recno=?4 AND " +
               column(&Zapis::rozlicz) + "=''";
    };
    // The two texts are built once, on first use, as this runs for each row of a balanced key.
    static const std::string journal = text(ZAPISY);
    static const std::string additional = text(ZAP_DOD);
    // The condition on an empty mark repeats the test above in the database itself, so a mark set
    // since the row was gathered also keeps its stamp.
    book.sql(item.source == Source::journal ? journal : additional, SettledMark(SettledMark::settled).text(),
             stamp.time, param(&Zapis::prac_upd, stamp.prac_upd), whole(item.line.recno))
        .run();
}

Amount sum_of(const std::vector<SettlementItem>& list, std::span<const size_t> rows)
{
    Amount total;
    for (const size_t row : rows)
        total += list[row].line.kwota;
    return total;
}

/// The rows of a list in key order, equal keys in the order of their arrival.
std::vector<size_t> key_order(const std::vector<SettlementItem>& list)
{
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Sequence numbers differ between rows, so no two compare equal and the unstable sort still
    // gives one definite order.
    std::ranges::sort(order, [&](size_t left, size_t right) { return in_list_order(list[left], list[right]); });
    return order;
}

/// A payment whose key has no charge: it never settles.
void without_charge(SettlementItem& payment)
{
    payment.has_charge = false;
    payment.balanced = false;
    // An earlier pairing may have left values in all three fields, so each is set anew.
    payment.open.reset();
}

/// Loads the rest of a row's source, keeping what the list made of it.
void complete(const Book& book, SettlementItem& item)
{
    Zapis whole = book.record(item.table(), item.line.recno).value();
    // The list's own amount, side and key go over the loaded ones. A turned row held as -100 stays
    // -100 though its source says 100, and a key shown as hashes stays so.
    whole.kwota = item.line.kwota;
    whole.strona = item.line.strona;
    whole.symbol_k = item.line.symbol_k;
    whole.dokument_k = item.line.dokument_k;
    whole.z_dnia_k = item.line.z_dnia_k;
    item.line = std::move(whole);
    item.complete = true;
}

/// How far an analysis of one or of many accounts has come.
struct Steps {
    // A reference, so the steps must not outlive the caller's `progress`.
    const Progress& progress;
    qint64 done = 0;
    qint64 total = 0;

    void operator()(const QString& text) const { progress(text, done, total); }
};

AccountSettlement gather_account(const Book& book, const SettlementRules& rules, const PairingOptions& options,
                                 const Account& account, const Steps& steps)
{
    AccountSettlement lists{.konto = account, .options = options, .with_date = rules.with_date};
    steps("Analiza konta " + account.text() + ", czekaj...");
    // Room for every line on either list, taken before the rows arrive: an account of many thousand lines would
    // otherwise move its rows from block to block as the lists grow. Room not filled costs no memory.
    const qint64 lines =
        lines_for_lists(book, ZAPISY, account).count() + lines_for_lists(book, ZAP_DOD, account).count();
    lists.charges.reserve(size_t(lines));
    lists.payments.reserve(size_t(lines));
    lines_for_lists(book, ZAPISY, account).for_each([&](const Zapis& line) {
        // A line posted on the as-of day itself still counts; only later ones are left out.
        if (!options.as_of.is_empty() && line.data > options.as_of)
            return;
        // Collected before the currency filter, so the account's other currencies are listed even
        // when one is analysed. Lines after the as-of date add none.
        if (const QString currency = currency_of(line);
            !is_zloty(currency) && std::ranges::find(lists.currencies, currency) == lists.currencies.end())
            lists.currencies.push_back(currency);
        if (takes_currency(options, line) && (!options.takes_line || options.takes_line(line)))
            add_item(lists, rules, line, Source::journal);
    });
    // They carry no posting date, so no as-of date holds them back.
    steps("Zapisy dodatkowe, czekaj...");
    lines_for_lists(book, ZAP_DOD, account).for_each([&](const Zapis& line) {
        if (takes_currency(options, line))
            add_item(lists, rules, line, Source::additional);
    });
    return lists;
}

/// Pairs inside the caller's transaction.
void pair_lists(Book& book, const Stamp& stamp, AccountSettlement& lists)
{
    const PairingOptions& options = lists.options;
    std::vector<SettlementItem>& charges = lists.charges;
    std::vector<SettlementItem>& payments = lists.payments;
    const std::vector<size_t> charge_order = key_order(charges);
    const std::vector<size_t> payment_order = key_order(payments);
    // All start as false; each index is then decided once, either by `alone` or in the run of its
    // key.
    std::vector<bool> kept_charges(charges.size());
    std::vector<bool> kept_payments(payments.size());
    // Payments without a charge are kept whatever `hide` says.
    const auto alone = [&](size_t index) {
        without_charge(payments[index]);
        kept_payments[index] = true;
    };

    size_t payment = 0;
    // A merge of two sorted sequences. With charges under A and C and payments under A, B and C, A
    // pairs, B is passed over as alone, and C pairs. Both orders must come from the same
    // comparison, or matching keys would be missed.
    for (size_t charge = 0; charge < charge_order.size();) {
        const SettlementKey key = charges[charge_order[charge]].key;
        while (payment < payment_order.size() && payments[payment_order[payment]].key < key)
            alone(payment_order[payment++]);
        const auto run_of = [&](std::vector<SettlementItem>& list, const std::vector<size_t>& order, size_t first) {
            size_t end = first;
            while (end < order.size() && list[order[end]].key == key)
                ++end;
            return std::span(order).subspan(first, end - first);
        };
        const auto key_charges = run_of(charges, charge_order, charge);
        const auto key_payments = run_of(payments, payment_order, payment);
        // Charges of 100 and 50 against a payment of 120 leave 30 open. A payment above the
        // charges leaves a negative amount, which also counts as unbalanced.
        const Amount open = sum_of(charges, key_charges) - sum_of(payments, key_payments);
        const bool balanced = open.is_zero();
        // `Hide::settled` drops the keys that balance and `Hide::unsettled` those that do not;
        // `Hide::nothing` matches neither case.
        const bool hidden = balanced ? options.hide == Hide::settled : options.hide == Hide::unsettled;
        for (auto [list, run, kept] :
             {std::tuple(&charges, key_charges, &kept_charges), std::tuple(&payments, key_payments, &kept_payments)})
            for (const size_t index : run) {
                SettlementItem& item = (*list)[index];
                item.balanced = balanced;
                item.has_charge = true;
                // Clears what an earlier pairing left; the first charge gets its new amount after
                // the loop.
                item.open.reset();
                // Stamping goes with `Hide::settled` alone, so the rows marked here are also the
                // ones dropped from the lists.
                if (balanced && options.stamps())
                    mark_settled(book, stamp, item);
                (*kept)[index] = !hidden;
            }
        if (!balanced)
            charges[key_charges.front()].open = open;
        // The run holds at least the charge that gave the key, so the loop always advances. The
        // payments' run may be empty, and then the whole charge sum stays open.
        charge += key_charges.size();
        payment += key_payments.size();
    }
    // What remains sorts after the last charge key, or is every payment when there are no charges.
    for (; payment < payment_order.size(); ++payment)
        alone(payment_order[payment]);

    const auto in_order = [&](std::vector<SettlementItem>& list, const std::vector<size_t>& order,
                              const std::vector<bool>& kept) {
        std::vector<SettlementItem> shown;
        shown.reserve(size_t(std::ranges::count(kept, true)));
        for (const size_t index : order)
            if (kept[index]) {
                // Loading waits until here so that hidden rows cost no further read; rows
                // completed by an earlier pairing are not read again.
                if (options.whole_rows && !list[index].complete)
                    complete(book, list[index]);
                // Each index occurs once in `order`, so no row is used after being moved from.
                shown.push_back(std::move(list[index]));
            }
        list = std::move(shown);
    };
    in_order(charges, charge_order, kept_charges);
    in_order(payments, payment_order, kept_payments);
}

AccountSettlement analyse_in(Book& book, const Stamp& stamp, const SettlementRules& rules,
                             const PairingOptions& options, const Account& account, const Steps& steps)
{
    AccountSettlement lists = gather_account(book, rules, options, account, steps);
    steps("Parowanie zapisów, czekaj...");
    pair_lists(book, stamp, lists);
    return lists;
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

SettlementKey key_as_listed(const PairingOptions& options, const Zapis& source)
{
    // Only the symbol is tested: a line with a document or a date but no symbol also stands under
    // the hashes, with both left out.
    if (options.blank_key_as_hashes && source.symbol_k.isEmpty())
        return {"##", "##", {}};
    return SettlementKey::of(source, true);
}

Query<Zapis> lines_for_lists(const Book& book, const Table<Zapis>& table, const Account& account)
{
    // Tables are told apart by address, so pass `ZAPISY` itself; anything else is read through
    // `zap_d3`.
    return book.rows(&table == &ZAPISY ? zapisy3 : zap_d3).key(account).from_index();
}

void pair(Book& book, const Stamp& stamp, AccountSettlement& lists)
{
    // The write lock is taken only when marks may be written. Called from an action on the lists,
    // this opens within that action's own transaction.
    Transaction transaction = lists.options.stamps() ? book.write() : book.read();
    pair_lists(book, stamp, lists);
    transaction.commit();
}

AccountSettlement analyse_account(Book& book, const Stamp& stamp, const SettlementRules& rules,
                                  const PairingOptions& options, const Account& account, const Progress& progress)
{
    // Covers gathering as well as pairing, so the marks rest on the same state of the book that
    // the lists were read from.
    Transaction transaction = options.stamps() ? book.write() : book.read();
    AccountSettlement lists = analyse_in(book, stamp, rules, options, account, {progress});
    transaction.commit();
    return lists;
}

void analyse_accounts(Book& book, const Stamp& stamp, const SettlementRules& rules, const PairingOptions& options,
                      const std::vector<Account>& accounts, const std::function<void(const AccountSettlement&)>& visit,
                      const Progress& progress)
{
    // One transaction spans all accounts, so the marks of every account are committed together at
    // the end.
    Transaction transaction = options.stamps() ? book.write() : book.read();
    Steps steps{progress, 0, qint64(accounts.size())};
    for (const Account& account : accounts) {
        // The visitor runs while the transaction is open and receives a temporary, so it must copy
        // whatever it wants to keep.
        visit(analyse_in(book, stamp, rules, options, account, steps));
        // Counted after the visit: during the first of three accounts `progress` hears 0 of 3.
        ++steps.done;
    }
    transaction.commit();
}

Amount total_of(const std::vector<SettlementItem>& list, const std::function<bool(const SettlementItem&)>& which)
{
    Amount total;
    // Turned rows count with their negated amounts, as they do in pairing.
    for (const SettlementItem& item : list)
        if (!which || which(item))
            total += item.line.kwota;
    return total;
}

} // namespace qal
