/*
 * Builds the settlement state and the ageing of open items by running the pairing engine over a
 * list of accounts and turning what it reports into rows. Both reports go through analyse, which
 * translates the shared choices into engine options and hands each account's lists to a callback;
 * the callbacks append rows to one result. state_copy and firm_list work afterwards on finished
 * rows and do not pair anything again. Blocked accounts are merely noted by state_report and
 * dropped by state_copy, while ageing_report skips them at once.
 */
#include "settlement/settlement_reports.h"

#include "shell/account_mask.h"
#include "shell/currency.h"
#include "shell/tables/chart.h"
#include "shell/tables/settlements.h"

#include <algorithm>
#include <map>
#include <set>

namespace qal {
namespace {

constexpr auto unassigned = "płatn.niezb.";

/// What the engine is asked for the reports' choices: the currency view, the filters of journal lines, the pairing.
PairingOptions pairing_options(const ReportChoice& choice, bool whole_rows)
{
    PairingOptions options{
        .kind = choice.kind,
        .as_of = choice.as_of,
        .blank_key_as_hashes = true,
        .hide = choice.unpaired ? Hide::nothing : Hide::settled,
        .whole_rows = whole_rows,
    };
    // Złoty with foreign amounts included sets no currency at all, so the engine is not narrowed
    // to one. Złoty alone, or a foreign currency, is named to the engine; for a foreign one,
    // with_foreign then asks for book amounts.
    if (choice.currency_mode && !(is_zloty(choice.currency) && choice.with_foreign)) {
        options.currency = choice.currency;
        options.book_amounts = choice.with_foreign;
    }
    // Local copies, so that the filter captures values and does not depend on the choice outliving
    // it.
    const Date today = choice.today;
    const std::optional<int> overdue = choice.overdue_days;
    const bool skip_instalments = choice.skip_instalments;
    if (overdue || skip_instalments)
        options.takes_line = [=](const Zapis& line) {
            // With 10 days and a due date of 1 March a line is left out until 11 March, when the
            // sum no longer lies after today. A line without a due date passes this test.
            if (overdue && !line.data_plat.is_empty() && line.data_plat.plus_days(*overdue) > today)
                return false;
            return !(skip_instalments && line.wskaznik.is_instalments());
        };
    return options;
}

/// With a demand asked for, only the keys of which a charge stands in a payment demand stay, with their payments.
void keep_demanded(const Book& book, AccountSettlement& lists)
{
    // The keys are gathered before anything is erased, because a payment is kept for its key's
    // sake and not for a demand of its own. One demanded charge keeps all the lines of its key.
    std::set<SettlementKey> demanded;
    for (const SettlementItem& charge : lists.charges)
        if (charge.source == Source::journal && book.rows(wez_par2)
                                                    .key(charge.line.rok, charge.line.miesiac, charge.line.stanowisko,
                                                         charge.line.pozycja, charge.line.zapis)
                                                    .exists())
            demanded.insert(charge.key);
    for (List list : {List::charges, List::payments})
        std::erase_if(lists.list(list), [&](const SettlementItem& item) { return !demanded.contains(item.key); });
}

/// Runs the engine over the accounts and hands over each account's lists, filtered as the choice says.
void analyse(Book& book, const Stamp& stamp, const SettlementRules& rules, const ReportChoice& choice, bool whole_rows,
             const std::vector<Account>& accounts, const std::function<void(const AccountSettlement&)>& visit,
             const Progress& progress)
{
    analyse_accounts(
        book, stamp, rules, pairing_options(choice, whole_rows), accounts,
        [&](const AccountSettlement& analysed) {
            if (!choice.demanded_only)
                return visit(analysed);
            AccountSettlement lists = analysed;
            keep_demanded(book, lists);
            visit(lists);
        },
        progress);
}

StateRow state_row(const SettlementItem& item)
{
    StateRow row = item.line;
    const bool charge = item.list == List::charges;
    if (charge || item.has_charge)
        row.rodzaj = charge ? "F" : "Z";
    row.rozlicz = item.has_charge ? "T" : item.source == Source::journal ? "N" : "";
    row.cena = item.open ? Decimal<3>(*item.open) : Decimal<3>();
    row.rekord = int(item.line.recno);
    row.wskaznik = item.wskaznik();
    return row;
}

bool blocked(const Book& book, const Account& account)
{
    const auto row = book.rows(konta).key(account).first();
    // An account missing from the chart counts as not blocked.
    return row && row->blokada.is_yes();
}

/// The chart's description and the contractor card of an account, for the copies.
struct AccountDetails {
    QString opis;
    AdrKnt card;
};

AccountDetails details_of(const Book& book, const Account& account)
{
    // Either lookup may find nothing; its fields then stay blank and the account is reported all
    // the same.
    AccountDetails details;
    if (const auto row = book.rows(konta).key(account).first())
        details.opis = row->opis;
    if (const auto card = book.rows(adr_knt1).key(account).first())
        details.card = *card;
    return details;
}

template <class Row>
void put_details(Row& row, const Account& account, const AccountDetails& details)
{
    row.konto = account.text();
    row.opis = details.opis;
    row.nazwa_1 = details.card.nazwa_1;
    row.nazwa_2 = details.card.nazwa_2;
    row.nazwa_3 = details.card.nazwa_3;
    row.nazwa_4 = details.card.nazwa_4;
    row.nip = details.card.nip;
}

/// A line's document and settlement key, as a report row holds them.
template <class Row>
void copy_document(Row& row, const Zapis& line)
{
    row.symbol = line.symbol;
    row.dokument = line.dokument;
    row.z_dnia = line.z_dnia;
    row.symbol_k = line.symbol_k;
    row.dokument_k = line.dokument_k;
    row.z_dnia_k = line.z_dnia_k;
}

bool holds_amount(const auto& row)
{
    // The ranges are tested as well as kwota, because sub-totals and unassigned payments fill the
    // ranges and leave kwota at zero.
    return !(row.kwota.is_zero() && row.dni_1.is_zero() && row.dni_2.is_zero() && row.dni_3.is_zero() &&
             row.dni_4.is_zero() && row.dni_x.is_zero());
}

/// The age of a charge and the range that holds its open amount.
AgeingRow ageing_row(const SettlementItem& item, SettlementKind kind, const AgeingChoice& ageing)
{
    const Zapis& line = item.line;
    AgeingRow row;
    row.rodzaj = AgeingRowKind::open_charge;
    copy_document(row, line);
    row.termin = line.data_plat.is_empty() ? line.z_dnia : line.data_plat;
    row.opis_1 = line.opis;
    row.opis_2 = line.opis_2;
    const Amount open = item.open.value_or(Amount());
    (line.strona.counted() == Side::wn ? row.kwota_wn : row.kwota_ma) = open;
    // One of the two sides is zero here. A payable credited with 500 gives 0 - 500 = -500, turned
    // to 500, so what is owed is positive for both kinds.
    const Amount debit_less_credit = row.kwota_wn - row.kwota_ma;
    row.kwota = kind == SettlementKind::receivables ? debit_less_credit : -debit_less_credit;
    // A charge not yet due, or one with no date at all, counts as age 0.
    const int age = row.termin.is_empty() ? 0 : std::max(0, row.termin.days_to(ageing.reference));
    row.dni = age;
    // A negative amount goes to the first range whatever its age; a positive one goes by age, so
    // with bounds 30, 60 and 90 an age of 45 lands in dni_2. Zero fills no range, and
    // ageing_report then drops the row.
    if (row.kwota.is_negative())
        row.dni_1 = row.kwota;
    else if (row.kwota.is_positive())
        *std::array{&row.dni_1, &row.dni_2, &row.dni_3, &row.dni_4}[ageing.ranges.of(age)] = row.kwota;
    return row;
}

/// Rows whose count is known only when the last has come, gathered in blocks of about a megabyte: a list that grew
/// as they came would copy itself whole at each doubling, and for that moment hold its rows twice over. At the end they
/// move into one list of their exact size, each block freed as soon as it is emptied.
template <class Row>
class Arrivals {
public:
    void push_back(Row row)
    {
        if (blocks_.empty() || blocks_.back().size() == block_rows)
            blocks_.emplace_back().reserve(block_rows);
        blocks_.back().push_back(std::move(row));
        ++count_;
    }

    std::vector<Row> take() &&
    {
        std::vector<Row> rows;
        rows.reserve(count_);
        for (std::vector<Row>& block : blocks_) {
            std::ranges::move(block, std::back_inserter(rows));
            // Swapping with an empty vector gives the memory back; clear() would keep the capacity
            // until the end.
            std::vector<Row>().swap(block);
        }
        return rows;
    }

private:
    // At least one row a block, even for a row larger than a megabyte; rows of 1024 bytes come
    // 1024 to a block.
    static constexpr size_t block_rows = std::max<size_t>(1, (size_t(1) << 20) / sizeof(Row));
    std::vector<std::vector<Row>> blocks_;
    size_t count_ = 0;
};

} // namespace

std::vector<StateRow> StateReport::in_order(StateOrder order) const
{
    std::vector<StateRow> sorted = rows;
    const auto key = [order](const StateRow& row) {
        // For by_key_date the second element is the same empty date in each row, so it decides
        // nothing and the key's date comes next. The account leads in both orders, which keeps an
        // account's rows together.
        return std::tuple(row.konto.text(), order == StateOrder::by_due_date ? row.data_plat : Date(), row.z_dnia_k,
                          QString(row.symbol_k), QString(row.dokument_k), row.rodzaj.text());
    };
    // Stable, so rows with equal keys keep the order in which they were gathered.
    std::ranges::stable_sort(sorted, [&](const StateRow& a, const StateRow& b) { return key(a) < key(b); });
    return sorted;
}

std::vector<Account> state_accounts(const std::vector<SettledAccount>& accounts, const StateScope& scope)
{
    using Range = StateScope::Range;
    std::vector<Account> taken;
    for (const SettledAccount& account : accounts) {
        const QString number = account.konto.text();
        if (scope.range == Range::current && account.konto != scope.current)
            continue;
        if (scope.nonzero_only && account.kwota.is_zero())
            continue;
        // The group's analytic characters choose accounts only when a group is asked for: a report headed "all
        // receivables" must hold them all.
        if (scope.range == Range::group &&
            (number.left(3) != scope.group.left(3) || !comp_str(number.mid(4, 4), scope.group.mid(4, 4), 4)))
            continue;
        taken.push_back(account.konto);
    }
    return taken;
}

StateReport state_report(Book& book, const Stamp& stamp, const SettlementRules& rules, const ReportChoice& choice,
                         const std::vector<Account>& accounts, const Progress& progress)
{
    StateReport report;
    analyse(
        book, stamp, rules, choice, true, accounts,
        [&](const AccountSettlement& lists) {
            for (List list : {List::charges, List::payments})
                for (const SettlementItem& item : lists.list(list))
                    report.rows.push_back(state_row(item));
            // The rows of a blocked account stay in the report; its number is noted so that
            // state_copy can pass over it.
            if (blocked(book, lists.konto))
                report.blocked.push_back(lists.konto);
        },
        progress);
    return report;
}

std::vector<StateCopyRow> state_copy(const Book& book, const StateReport& report)
{
    const Transaction reading = book.read();
    std::map<Account, AccountDetails> details;
    std::vector<StateCopyRow> copy;
    for (const StateRow& line : report.in_order(StateOrder::by_due_date)) {
        if (std::ranges::count(report.blocked, line.konto))
            continue;
        auto found = details.find(line.konto);
        if (found == details.end())
            found = details.emplace(line.konto, details_of(book, line.konto)).first;
        StateCopyRow row;
        row.rodzaj = line.stat_roz;
        copy_document(row, line);
        row.termin = line.data_plat;
        (line.strona.counted() == Side::wn ? row.kwota_wn : row.kwota_ma) = line.kwota;
        put_details(row, line.konto, found->second);
        row.opis_1 = line.opis;
        row.opis_2 = line.opis_2;
        copy.push_back(std::move(row));
    }
    return copy;
}

int AgeRanges::of(int age) const
{
    // Bounds are inclusive and must rise: with 30, 60 and 90, age 30 is range 0, 31 is range 1 and
    // 91 falls through to 3.
    for (int range = 0; range < 3; ++range)
        if (age <= upper[range])
            return range;
    return 3;
}

QString AgeRanges::heading(int range) const
{
    switch (range) {
    case 0:
        return "poniżej " + QString::number(upper[0]);
    case 3:
        return "powyżej: " + QString::number(upper[2]);
    default:
        return QString("od: %1 do: %2").arg(upper[range - 1] + 1).arg(upper[range]);
    }
}

std::vector<AgeingRow> ageing_report(Book& book, const Stamp& stamp, const SettlementRules& rules,
                                     const ReportChoice& choice, const AgeingChoice& ageing,
                                     const std::vector<SettledAccount>& accounts, const Progress& progress)
{
    // Accounts are sifted before the engine runs, so those outside the mask, or at zero when
    // nonzero_only is set, are not paired.
    std::vector<Account> taken;
    for (const SettledAccount& account : accounts)
        if (!(ageing.nonzero_only && account.kwota.is_zero()) && test_zgod(account.konto, ageing.mask))
            taken.push_back(account.konto);

    Arrivals<AgeingRow> rows;
    analyse(
        book, stamp, rules, choice, false, taken,
        [&](const AccountSettlement& lists) {
            if (blocked(book, lists.konto))
                return;
            const AccountDetails details = details_of(book, lists.konto);
            AgeingRow subtotal;
            // Charges and the unassigned payment share this path: details are filled in, the
            // ranges added to the sub-total, and a row without amounts dropped. The sub-total's
            // kwota, kwota_wn and kwota_ma stay zero.
            const auto add = [&](AgeingRow row) {
                put_details(row, lists.konto, details);
                for (auto [total, each] : {std::pair{&subtotal.dni_1, row.dni_1},
                                           {&subtotal.dni_2, row.dni_2},
                                           {&subtotal.dni_3, row.dni_3},
                                           {&subtotal.dni_4, row.dni_4},
                                           {&subtotal.dni_x, row.dni_x}})
                    *total += each;
                if (holds_amount(row))
                    rows.push_back(std::move(row));
            };
            for (const SettlementItem& charge : lists.charges)
                add(ageing_row(charge, choice.kind, ageing));
            // Whatever was paid under no charge, compensating entries included, is the account's unassigned payment.
            const Amount paid = total_of(lists.payments, [](const SettlementItem& item) { return !item.has_charge; });
            if (!paid.is_zero()) {
                AgeingRow row;
                row.rodzaj = AgeingRowKind::unassigned_payments;
                row.dokument = row.dokument_k = unassigned;
                // The payment stands in dni_x alone; its kwota stays zero, so it does not lower
                // the account's kwota in firm_list.
                row.dni_x = paid;
                add(std::move(row));
            }
            // The sub-total goes in after its account's rows and without a konto, which is how
            // firm_list tells it apart.
            if (ageing.with_subtotals && holds_amount(subtotal))
                rows.push_back(subtotal);
        },
        progress);
    return std::move(rows).take();
}

std::vector<FirmRow> firm_list(const std::vector<AgeingRow>& rows)
{
    std::vector<FirmRow> firms;
    for (const AgeingRow& row : rows) {
        // Sub-totals have no konto; counting them would double the ranges.
        if (row.konto.isEmpty())
            continue;
        // Compares with the last firm only, so the rows must come grouped by account, as
        // ageing_report gathers them; a scattered account would give several firms.
        if (firms.empty() || firms.back().konto != row.konto) {
            FirmRow& firm = firms.emplace_back();
            firm.konto = row.konto;
            firm.opis = row.opis;
            firm.nazwa_1 = row.nazwa_1;
            firm.nazwa_2 = row.nazwa_2;
            firm.nazwa_3 = row.nazwa_3;
            firm.nazwa_4 = row.nazwa_4;
        }
        // Fetched after the possible emplace_back, as growth would invalidate an earlier
        // reference.
        FirmRow& firm = firms.back();
        firm.kwota_wn += row.kwota_wn;
        firm.kwota_ma += row.kwota_ma;
        firm.kwota += row.kwota;
        firm.dni_1 += row.dni_1;
        firm.dni_2 += row.dni_2;
        firm.dni_3 += row.dni_3;
        firm.dni_4 += row.dni_4;
        firm.dni_x += row.dni_x;
    }
    // Tested after the sums, since amounts can cancel: 100 and -100 in dni_1 leave nothing there.
    std::erase_if(firms, [](const FirmRow& firm) { return !holds_amount(firm); });
    return firms;
}

} // namespace qal
