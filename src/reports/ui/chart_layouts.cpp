/*
 * Turns chart-of-accounts data into three reports: the plan of accounts, the trial balance and the
 * yearly statement. Shared helpers build the account columns and the matching cells, so the number
 * of leading cells depends on the same label setting in both places. Sums are requested only when
 * there is something to count, and synthetic accounts are set in bold only when analytic ones
 * appear in the same list. Cells and headings are added separately, so their order has to be kept
 * equal by hand.
 */
#include "reports/ui/chart_layouts.h"

#include "reports/ui/layout_parts.h"
#include "shell/dates.h"

#include <algorithm>

namespace qal {
namespace {

using print::Row;

// A page of the yearly statement covers this many months from first_month. Starting at 1 it reads
// months[0] to months[5], starting at 7 months[6] to months[11]; a start beyond 7 would run past
// December.
constexpr int months_to_a_page = 6;

QString measure_text(Measure measure)
{
    return measure == Measure::money ? "(PLN)" : "(konta dewizowe i materiałowe)";
}

QString scope_text(const ChartStyle& style)
{
    // Level 1 is the general ledger, and analytic levels are counted from the one below it: a
    // deepest_level of 3 prints "analityka - poziom 2".
    const QString level = style.deepest_level == 1 ? "księga główna - konta syntetyczne"
                                                   : QString("analityka - poziom %1").arg(style.deepest_level - 1);
    return level + "   " + measure_text(style.measure);
}

std::vector<print::Column> account_columns(const AccountCaption& labels)
{
    // The name column exists only with ops_drk set. account_cells() tests the same flag, and the
    // two must change together or the later figures would slip by one column.
    std::vector<print::Column> columns{print::label("Konto")};
    if (labels.ops_drk)
        columns.push_back(print::text("Nazwa konta"));
    return columns;
}

/// The account's label, its description in a cell of its own.
print::Cells account_cells(const Konto& account, const AccountCaption& labels)
{
    // The label is made twice, without and with the description, and the description is what
    // follows the length of the shorter one. This relies on the full label beginning with exactly
    // the number-only label.
    AccountCaption number_only = labels;
    number_only.ops_drk = false;
    const QString number = fun_ko(account, number_only);
    print::Cells cells{number};
    if (labels.ops_drk)
        cells.emplace_back(fun_ko(account, labels).mid(number.size()));
    return cells;
}

/// Synthetic accounts stand out only where analytic ones stand between them.
template <class Lines, class ToAccount>
bool has_analytic(const Lines& lines, ToAccount account_of)
{
    // std::invoke lets callers pass either a lambda or a pointer to a member, as drk_plkont() does
    // with &Konto::konto.
    return std::ranges::any_of(lines, [&](const auto& line) { return std::invoke(account_of, line).level() > 1; });
}

QString address_text(const AdrKnt& card)
{
    // Each pair of name parts shares a line. Trimming comes before the removal of empty lines,
    // because two blank parts joined by a space are not yet an empty string.
    QStringList lines{card.nazwa_1 + ' ' + card.nazwa_2, card.nazwa_3 + ' ' + card.nazwa_4};
    if (!card.nip.isEmpty())
        lines << "NIP " + card.nip;
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines.join('\n');
}

print::Cells with_figures(print::Cells cells, const TrialFigures& figures)
{
    // Opening, month, to date and balance: drk_salobr() adds its headings in this same order, and
    // the total rows depend on it too.
    for (const Sides sides : {figures.opening, figures.month, figures.to_date, figures.balance})
        add_sides(cells, sides);
    return cells;
}

/// The accounts, each group followed by its total.
std::vector<Row> trial_rows(const TrialBalance& balance, const AccountCaption& labels)
{
    std::vector<Row> rows;
    // The digit lives outside the lambda and only moves forward, so a group is closed once at
    // most. This needs the lines in ascending order of their first character.
    size_t digit = 0;
    // Closes the groups below the account's first digit. Going from account 131 to 401 closes
    // groups 1, 2 and 3 and stops at 4; a group with neither unlisted figures nor the shown flag
    // adds no row.
    const auto close_groups_before = [&](const QString& account) {
        for (; digit < balance.groups.size() && QString::number(digit) < account.left(1); ++digit) {
            const TrialBalance::Group& group = balance.groups[digit];
            // Without this line the rows above would not add up to the total below.
            if (!group.unlisted.is_zero()) {
                // The caption has as many cells as there are account columns and its text goes
                // into the last, so the figures start in the right column with or without names.
                print::Cells caption(account_columns(labels).size());
                caption.back() = "konta niewykazane";
                rows.push_back({with_figures(caption, group.unlisted)});
            }
            if (group.shown)
                rows.push_back(Row::total(QString("Razem zespół %1").arg(digit), with_figures({}, group.total)));
        }
    };

    const bool nested = has_analytic(balance.lines, [](const TrialBalance::Line& line) { return line.account.konto; });
    for (const auto& [account, figures] : balance.lines) {
        close_groups_before(account.konto.text());
        // Bold and counted are set by different rules: bold depends on the mix of levels in the
        // list, while counted asks counting_group() about the account alone.
        rows.push_back({.cells = with_figures(account_cells(account, labels), figures),
                        .bold = nested && account.konto.level() == 1,
                        .counted = counting_group(account.konto).has_value()});
    }
    // "A" sorts after the digits, so this call closes the groups that remain after the last
    // account. With no lines at all it goes through all the groups.
    close_groups_before("A");
    return rows;
}

} // namespace

print::Report drk_plkont(const ChartStyle& style, const std::vector<Konto>& accounts,
                         const std::optional<std::vector<AdrKnt>>& cards)
{
    print::Table table{.columns = account_columns(style.labels), .groups = {.heading = "Zespół %1"}};
    table.columns.insert(table.columns.end(), {print::label("Rodzaj").centred(), print::label("Typ").centred()});
    // An absent list of cards drops the address column; a list that is present but empty keeps the
    // column with no addresses in it.
    if (cards)
        table.columns.push_back(print::text("Dane adresowe"));

    std::vector<Row> rows;
    const bool nested = has_analytic(accounts, &Konto::konto);
    for (const Konto& account : accounts) {
        // The first character of the account is the group, so account 201 is printed under "Zespół
        // 2".
        Row row{.cells = account_cells(account, style.labels),
                .bold = nested && account.konto.level() == 1,
                .group = account.konto.text().left(1)};
        row.cells.insert(row.cells.end(), {account.rodzaj, account.rodzaj_2});
        if (cards) {
            // The binary search needs the cards sorted by account. For an account without a card
            // it stops at the next higher one, so equality must be checked or a neighbour's
            // address would be printed; such a row simply gets no address cell.
            const auto card = std::ranges::lower_bound(*cards, account.konto, {}, &AdrKnt::konto);
            if (card != cards->end() && card->konto == account.konto)
                row.cells.emplace_back(address_text(*card));
        }
        rows.push_back(std::move(row));
    }
    table.rows = std::move(rows);
    return {.layout = "drk_plkont",
            .letterhead = style.letterhead,
            .title = "Plan kont",
            .subtitles = {scope_text(style)},
            .blocks = {table}};
}

print::Report drk_salobr(const ChartStyle& style, Month month, const TrialBalance& balance)
{
    // Only synthetic accounts are summed; a selection without any would end in a row of misleading zeros.
    const bool with_sums = std::ranges::any_of(balance.groups, &TrialBalance::Group::shown);
    print::Table table{.columns = account_columns(style.labels),
                       .rows = trial_rows(balance, style.labels),
                       .carry_over = with_sums,
                       .total = with_sums ? "Ogółem" : ""};
    // These headings must stay in the order in which with_figures() adds the sides.
    for (const char* head : {"Bilans otwarcia", "Obroty miesiąca", "Obroty narastająco", "Saldo"})
        add_sides(table.columns, head);

    // An invalid month prints no period, and the subtitle then begins with the scope.
    const QString period = month.is_valid() ? month_title(month) + "   " : QString();
    return {.layout = "drk_salobr",
            .orientation = print::Orientation::landscape,
            .letterhead = style.letterhead,
            .title = "Zestawienie sald i obrotów",
            .subtitles = {period + scope_text(style)},
            .blocks = {table, signatures(style.letterhead)}};
}

print::Report drk_so_rok(const ChartStyle& style, const YearlyStatement& statement, int first_month)
{
    std::vector<Row> rows;
    const bool nested = has_analytic(statement.lines, &YearlyStatement::Line::konto);
    for (const YearlyStatement::Line& line : statement.lines) {
        const bool synthetic = line.konto.level() == 1;
        // Only level 1 accounts are counted, since adding analytic ones to the accounts above them
        // would count the same amounts twice.
        Row row{.cells = {line.konto.short_form(), line.opis}, .bold = nested && synthetic, .counted = synthetic};
        for (int month = first_month; month < first_month + months_to_a_page; ++month)
            add_sides(row.cells, line.months[month - 1]);
        rows.push_back(std::move(row));
    }

    // This must be read before the rows are moved into the table. A statement without synthetic
    // accounts gets neither a carry-over nor a closing total.
    const bool with_sums = std::ranges::any_of(rows, &Row::counted);
    print::Table table{.columns = {print::label("Konto"), print::text("Nazwa konta")},
                       .rows = std::move(rows),
                       .carry_over = with_sums,
                       .total = with_sums ? "Ogółem konta syntetyczne" : ""};
    // The same range of months as in the rows, so that each heading stands over its own figures.
    for (int month = first_month; month < first_month + months_to_a_page; ++month)
        add_sides(table.columns, mies(month));

    const bool balances = statement.content == YearlyStatement::Content::balances;
    return {.layout = "drk_so_rok",
            .orientation = print::Orientation::landscape,
            .letterhead = style.letterhead,
            .title = balances ? "Roczne zestawienie sald" : "Roczne zestawienie obrotów",
            .subtitles = {QString("%1   %2   %3")
                              .arg(statement.year)
                              .arg(balances ? "SALDA" : "OBROTY", measure_text(style.measure))},
            .blocks = {table, signatures(style.letterhead)}};
}

} // namespace qal
