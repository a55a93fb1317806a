/*
 * Works out sums, texts and stamped copies from the lines of a document, using only its arguments
 * and leaving the book alone.
 */
#include "posting/document_summary.h"

#include "posting/post_document.h"

#include <QStringList>
#include <map>
#include <ranges>

namespace qal {

Balancing balancing(Sides totals)
{
    // The side with less gets the difference: 100 debit and 80 credit give 20 on the credit side.
    return {totals.wn > totals.ma ? Side::ma : Side::wn, totals.difference().abs()};
}

std::vector<AccountTurnover> turnover_by_account(const std::vector<Dokum>& lines)
{
    // The map adds up repeated accounts and also puts the result in account order.
    std::map<Account, Sides> sums;
    for (const Dokum& line : lines)
        sums[line.konto] += Sides::on(line.strona.counted(), line.kwota);

    std::vector<AccountTurnover> rows;
    for (const auto& [account, sum] : sums)
        rows.push_back({account, sum});
    return rows;
}

std::vector<Dokum> as_if_posted(std::vector<Dokum> lines, const DocumentHeader& header, const JournalKey& key)
{
    int number = 0;
    for (Dokum& line : lines) {
        // Numbers start at 1 and follow the order of the lines given.
        key.place(line, ++number);
        line.symbol = header.symbol;
        line.dokument = header.dokument;
        line.z_dnia = header.z_dnia;
        line.data = header.data;
    }
    return lines;
}

QString first_lines_text(const std::vector<Dokum>& lines)
{
    constexpr std::size_t listed = 5;
    QStringList text;
    for (const Dokum& line : lines | std::views::take(listed))
        text << line.konto.text() + "  " + line.strona + "  " + line.kwota.text();
    // Six lines give five entries and the closing mark, exactly five give no mark.
    if (lines.size() > listed)
        text << "itd.....";
    return text.join('\n');
}

} // namespace qal
