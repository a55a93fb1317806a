#include "exchange/year_end/opening_balance.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "settlement/pairing.h"
#include "shell/account_mask.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"

#include <algorithm>
#include <functional>

namespace qal {
namespace {

const QString opening_document = "BO.1";
const QString opening_description = "Bilans otwarcia";

bool is_among(const std::array<QString, 6>& prefixes, const QString& synthetic)
{
    return std::ranges::find(prefixes, synthetic) != prefixes.end();
}

/// Whether the account gives its open items, and as which kind; a prefix in both lists is a receivable.
std::optional<SettlementKind> specified_kind(const OpeningBalanceOrder& order, const Account& account)
{
    const QString synthetic = account.synthetic();
    if (!order.specified || synthetic == u"000")
        return std::nullopt;
    if (is_among(order.receivables, synthetic))
        return SettlementKind::receivables;
    if (is_among(order.payables, synthetic))
        return SettlementKind::payables;
    return std::nullopt;
}

bool passes(const OpeningBalanceOrder& order, const Account& account)
{
    const auto& [a, b, c, d] = order.masks;
    return test_zgod4(account, a, b, c, d);
}

OpeningLine line_of(const Account& account, Date today)
{
    return {.symbol = opening_balance_symbol.toString(),
            .dokument = opening_document,
            .z_dnia = today,
            .konto = account,
            .opis = opening_description};
}

/// Where the lines go as they are made, and the sums of their sides so far.
struct Lines {
    const std::function<void(OpeningLine&&)>& take;
    Sides totals;

    /// A line that moves neither money nor quantity counts in the sums, but the file does without it.
    void add(OpeningLine&& line, Side counted)
    {
        totals += Sides::on(counted, line.kwota);
        if (!line.kwota.is_zero() || !line.ilosc.is_zero())
            take(std::move(line));
    }
};

/// The balance after the next month's turnover, on the side that holds it.
void add_balance(Lines& lines, const Konto& row, Date today)
{
    const bool debit = !row.sal_new_wn.is_zero();
    OpeningLine line = line_of(row.konto, today);
    line.strona = debit ? Side::wn : Side::ma;
    line.kwota = debit ? row.sal_new_wn : row.sal_new_ma;
    line.ilosc = Quantity(debit ? row.sli_new_wn - row.sli_new_ma : row.sli_new_ma - row.sli_new_wn);
    const Side side = line.strona;
    lines.add(std::move(line), side);
}

/// "FV / 12/2025, z dn.2025.03.14", for a person reading the new year's journal.
QString key_description(const Zapis& item)
{
    return (item.symbol_k + " / " + item.dokument_k.trimmed() + ", z dn." + item.z_dnia_k.text()).left(50);
}

/// An item that stands off its natural list carries its quantity negated too, so that the new year's quantity
/// balance agrees with the old one.
void add_item(Lines& lines, const SettlementItem& item, Date today)
{
    const Zapis& source = item.line;
    OpeningLine line = line_of(source.konto, today);
    line.data_plat = source.data_plat.is_empty() ? source.z_dnia_k : source.data_plat;
    line.symbol_k = source.symbol_k;
    line.dokument_k = source.dokument_k;
    line.z_dnia_k = source.z_dnia_k;
    line.kwota = source.kwota;
    line.ilosc = Quantity(item.turned ? -source.ilosc : source.ilosc);
    line.waluta = source.waluta;
    line.strona = source.strona;
    line.opis_2 = key_description(source);
    const Side side = line.strona.counted();
    lines.add(std::move(line), side);
}

void add_items(Lines& lines, Book& book, const SettlementRules& rules, SettlementKind kind, const Account& account,
               Date today, const Progress& progress)
{
    const AccountSettlement lists =
        analyse_account(book, {}, rules, {.kind = kind, .hide = Hide::settled, .stamp = false}, account, progress);
    for (const auto* list : {&lists.charges, &lists.payments})
        for (const SettlementItem& item : *list)
            add_item(lines, item, today);
}

/// The accounts without sub-accounts, in the order of the chart, where a parent stands just before its own.
std::vector<Konto> leaves_of(const Book& book)
{
    std::vector<Konto> leaves;
    book.rows(konta)
        .only(&Konto::konto, &Konto::sal_new_wn, &Konto::sal_new_ma, &Konto::sli_new_wn, &Konto::sli_new_ma)
        .for_each([&](const Konto& row) {
            if (!leaves.empty() && leaves.back().konto.is_parent_of(row.konto))
                leaves.pop_back();
            leaves.push_back(row);
        });
    return leaves;
}

/// Hands each line over in the order of the file, all read in one transaction, and returns the sums of their sides.
Sides each_line(Book& book, const SettlementRules& rules, const OpeningBalanceOrder& order, Date today,
                const Progress& progress, const std::function<void(OpeningLine&&)>& take)
{
    Lines lines{take, {}};
    const Transaction reading = book.read();
    for (const Konto& leaf : leaves_of(book)) {
        if (!passes(order, leaf.konto))
            continue;
        if (const auto kind = specified_kind(order, leaf.konto))
            add_items(lines, book, rules, *kind, leaf.konto, today, progress);
        else
            add_balance(lines, leaf, today);
    }
    return lines.totals;
}

} // namespace

OpeningBalance opening_balance(Book& book, const SettlementRules& rules, const OpeningBalanceOrder& order, Date today,
                               const Progress& progress)
{
    OpeningBalance balance;
    balance.totals = each_line(book, rules, order, today, progress,
                               [&](OpeningLine&& line) { balance.lines.push_back(std::move(line)); });
    return balance;
}

QString opening_balance_path(const QString& folder, const QString& stem)
{
    return path_in(folder, stem.trimmed() + ".QAL");
}

Result<OpeningBalanceFile> make_opening_balance(Book& book, const SettlementRules& rules,
                                                const OpeningBalanceOrder& order, const QString& folder,
                                                const QString& stem, Date today, const Progress& progress)
{
    if (stem.trimmed().isEmpty())
        return nic_z_tego("Podaj nazwę pliku...", OpeningBalancePart::file_name);
    if (!try_make_folder(folder))
        return nic_z_tego("Nie jestem w stanie utworzyć foldera: " + folder);
    // A year of a large firm has some hundred thousand open items: they go to the file in batches as they come.
    constexpr size_t batch_size = 4096;
    DbfWriter file(opening_balance_path(folder, stem), OpeningLine::row_type().specs(), unmarked_dbf);
    std::vector<OpeningLine> batch;
    batch.reserve(batch_size);
    const auto write_batch = [&] {
        file.add(batch);
        batch.clear();
    };
    const Sides totals = each_line(book, rules, order, today, progress, [&](OpeningLine&& line) {
        batch.push_back(std::move(line));
        if (batch.size() == batch_size)
            write_batch();
    });
    write_batch();
    file.commit();
    return OpeningBalanceFile{totals};
}

} // namespace qal
