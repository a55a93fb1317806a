/*
 * Sums a stock-count sheet by marking and writes two posting lines for each group.
 * `read_stock_count` takes date, letter and kind from the file name before it opens the workbook,
 * then `stock_count_posting` collects the items, sorts them and walks the groups. `marking_number`
 * and `accounts_of` turn a group's marking into its two accounts. Both lines are debits of
 * opposite sign, so each pair adds up to 0.
 */
#include "exchange/sources/stock_count.h"

#include "platform/files/paths.h"
#include "platform/values/text.h"

#include <algorithm>
#include <cmath>

namespace qal {
namespace {

using Value4 = Decimal<4>;

struct Item {
    QString marking;
    Value4 value;
};

/// The first and the second account of a marking's two lines.
std::pair<Account, Account> accounts_of(const StockCountName& name, int number)
{
    const bool materials = name.kind == u"02";
    const bool w = name.letter == u'W';
    const char* first = materials ? (w ? "735-1000" : "735-1001") : (w ? "735-2000" : "735-2001");
    const char* second = materials ? (w ? "311-1000" : "311-1001") : (w ? "332-1000" : "332-2001");
    // Six digits with leading zeros: number 42 with "02" and W gives 735-1000-000042 and
    // 311-1000-000042.
    const QString analytic = QString("-%1").arg(number, 6, 10, QChar('0'));
    return {Account(first + analytic), Account(second + analytic)};
}

Value4 value_of(const SheetRow& row)
{
    const double value = cell_number(row, column("O"));
    // A value of 1e14 or more either way counts as 0 and does not refuse the sheet.
    return std::abs(value) < 1e14 ? Value4(round_double(value, 4)) : Value4();
}

} // namespace

std::optional<StockCountName> stock_count_name(const QString& file_name)
{
    const Date date = Date::parse(file_name.mid(4, 8));
    // The length is tested before the fixed positions are read: in "rem_20240331_W_02.xls" the
    // letter is at 13 and the kind at 15 and 16.
    if (date.is_empty() || file_name.size() < 17 || file_name.mid(4, 8).size() != 8)
        return std::nullopt;
    return StockCountName{date, file_name.at(13).toUpper(), file_name.mid(15, 2)};
}

int marking_number(const MarkingsMap& map, const QString& marking)
{
    const QString sought = marking.trimmed();
    // `iw_n` and `iw_k` run in parallel, slot by slot; of equal texts the first slot wins.
    for (size_t slot = 0; slot < map.iw_n.size(); ++slot)
        if (map.iw_n[slot].trimmed() == sought)
            return map.iw_k[slot];
    return 0;
}

SourcePostingFile stock_count_posting(const StockCountName& name, const std::vector<SheetRow>& rows,
                                      const MarkingsMap& map)
{
    std::vector<Item> items;
    for (const SheetRow& row : rows)
        if (cell_number(row, column("A")) != 0)
            items.push_back({fit(cell_text(row, column("C")), 20), value_of(row)});
    // In the order of the markings as they stand, so that markings with leading blanks sort apart.
    std::ranges::stable_sort(items, {}, &Item::marking);

    const int month = name.date.month();
    // A count of March, W and "02", makes "rem_3_W02.QAL"; the document number pads the month with
    // a blank, "REM. 3".
    SourcePostingFile file{QString("rem_%1_%2%3.QAL").arg(month).arg(name.letter).arg(name.kind), {}};
    const QString document = QString("REM.%1").arg(month, 2);
    for (auto group = items.begin(); group != items.end();) {
        const QString marking = group->marking.trimmed();
        Value4 sum;
        auto next = group;
        // Only neighbours with the same trimmed marking are joined, so the sort above decides the
        // groups. The sum keeps four places and becomes an `Amount` once, after the last item.
        for (; next != items.end() && next->marking.trimmed() == marking; ++next)
            sum += next->value;
        const auto [first, second] = accounts_of(name, marking_number(map, marking));
        const Amount amount(sum);
        const SourceLine line{.symbol = "PK",
                              .dokument = document,
                              .z_dnia = name.date,
                              .strona = Side(Side::wn),
                              .opis = fit("REM." + marking, 50)};
        file.lines.push_back(line);
        file.lines.back().konto = first;
        file.lines.back().kwota = -amount;
        file.lines.push_back(line);
        file.lines.back().konto = second;
        file.lines.back().kwota = amount;
        group = next;
    }
    return file;
}

Read<SourcePostingFile> read_stock_count(const QString& folder, const QString& file_name, const MarkingsMap& map)
{
    const QString path = path_in(folder, file_name);
    const auto name = stock_count_name(file_name);
    if (!name)
        return Unreadable::at({path, {}}, FilePart::file, 0,
                              "Nazwa arkusza nie zawiera daty spisu (rem_rrrrmmdd_L_RR.xls) - nic nie zapisano.");
    const auto rows = read_source_workbook(path);
    if (!rows)
        return rows.refusal();
    return stock_count_posting(*name, *rows, map);
}

} // namespace qal
