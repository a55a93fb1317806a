#include "reports/revenue_book.h"

#include "ledger/journal.h"
#include "platform/values/picture.h"
#include "platform/values/text.h"
#include "shell/numbers.h"
#include "shell/settings/report_settings.h"
#include "shell/tables/chart.h"
#include "shell/tables/registers.h"
#include "shell/texts.h"

#include <algorithm>

namespace qal {
namespace {

constexpr auto no_contractor = "brak_konta";

/// A column that is fed from the journal.
struct FedColumn {
    QString accounts;
    Amount KspRow::*amount;
    Side adding_side;
};

const QString& list_of(const RevenueLedgerAccounts& lists, int column)
{
    return lists.ksp[column - RevenueLedgerAccounts::first_column];
}

/// A list is free text, so any occurrence of the three digits counts.
bool is_listed(const QString& list, const QString& synthetic)
{
    return !is_blank(synthetic) && list.contains(pad_right(synthetic, 3));
}

/// Makes one row for each document that touches a column; the lines come in journal-number order.
class RowGatherer {
public:
    /// Told of each row once its document has ended.
    using Sink = std::function<void(KspRow)>;

    RowGatherer(const RevenueLedgerAccounts& lists, Sink sink)
        : contractors_(lists.ksp_odb + '|' + lists.ksp_dst),
          columns_{{list_of(lists, 7), &KspRow::kwota_07, Side::ma},  {list_of(lists, 8), &KspRow::kwota_08, Side::ma},
                   {list_of(lists, 10), &KspRow::kwota_10, Side::wn}, {list_of(lists, 11), &KspRow::kwota_11, Side::wn},
                   {list_of(lists, 12), &KspRow::kwota_12, Side::wn}, {list_of(lists, 13), &KspRow::kwota_13, Side::wn},
                   {list_of(lists, 14), &KspRow::kwota_14, Side::wn}},
          sink_(std::move(sink))
    {
    }

    void take(const Zapis& line)
    {
        if (const JournalKey key = JournalKey::of(line); key != document_) {
            finish();
            document_ = key;
            contractor_ = no_contractor;
        }
        const QString synthetic = line.konto.synthetic();
        if (is_listed(contractors_, synthetic))
            contractor_ = line.konto.text();

        const auto column =
            std::ranges::find_if(columns_, [&](const FedColumn& each) { return is_listed(each.accounts, synthetic); });
        if (column != columns_.end()) {
            if (!row_)
                row_ = opened_by(line);
            (*row_).*column->amount += line.strona.counted() == column->adding_side ? line.kwota : -line.kwota;
        }
        if (row_)
            row_->konto_ktr = contractor_;
    }

    /// Hands on the last document's row.
    void finish()
    {
        if (row_)
            sink_(*std::exchange(row_, std::nullopt));
    }

private:
    static KspRow opened_by(const Zapis& line)
    {
        KspRow row = copy_by_name<KspRow>(line);
        row.dokument = fill_space(line.dokument.trimmed());
        return row;
    }

    const QString contractors_;
    const std::vector<FedColumn> columns_;
    const Sink sink_;
    std::optional<KspRow> row_;
    std::optional<JournalKey> document_;
    QString contractor_;
};

/// Reads the book's lines through the month, handing on each row as its document ends.
void gather_rows(const Book& book, const RevenueLedgerAccounts& lists, Month month, const Progress& progress,
                 RowGatherer::Sink sink)
{
    RowGatherer gatherer(lists, std::move(sink));
    walk_journal(book.rows(zapisy1)
                     .until(month.year, month.month)
                     .only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::zapis,
                           &Zapis::data, &Zapis::symbol, &Zapis::dokument, &Zapis::z_dnia, &Zapis::opis, &Zapis::konto,
                           &Zapis::strona, &Zapis::kwota),
                 progress, [&](const Zapis& line) { gatherer.take(line); });
    gatherer.finish();
}

/// Takes the name and address from a contractor card or a register's contractor; false when it has neither.
template <class Card>
bool name_contractor(KspRow& row, const std::optional<Card>& card)
{
    if (!card)
        return false;
    constexpr int width = 100;
    row.nazwa_ktr = fit(card->nazwa_1.trimmed() + ' ' + card->nazwa_2.trimmed(), width);
    row.adres_ktr = fit(card->nazwa_3.trimmed() + ' ' + card->nazwa_4.trimmed() + ' ' + card->nip.trimmed(), width);
    return !row.nazwa_ktr.isEmpty() || !row.adres_ktr.isEmpty();
}

/// False when no entry of these registers is linked to the row's document.
template <class Entry>
bool name_from_register(const Book& book, const Tag<Entry>& by_document, KspRow& row)
{
    const auto entry = book.rows(by_document).key(row.rok, row.miesiac, row.stanowisko, row.pozycja).first();
    if (entry)
        name_contractor(row, book.rows(adresy).key(entry->rejestr, entry->pozycja).first());
    return entry.has_value();
}

void describe(const Book& book, KspRow& row)
{
    row.uwagi = '.' + str(row.rok - 2000, 2) + '/' + strzero(row.miesiac, 2) + '/' + strzero(row.stanowisko, 2) + '/' +
                strzero(row.pozycja, 6);
    if (!name_contractor(row, book.rows(adr_knt1).key(row.konto_ktr).first()) &&
        !name_from_register(book, r_zakup2, row))
        name_from_register(book, r_sprz2, row);
}

void add(KspAmounts& sums, const KspRow& row)
{
    std::ranges::transform(sums, amounts_of(row), sums.begin(), std::plus());
}

} // namespace

KspAmounts amounts_of(const KspRow& row)
{
    return {row.kwota_07, row.kwota_08, row.kwota_09, row.kwota_10, row.kwota_11,
            row.kwota_12, row.kwota_13, row.kwota_14, row.kwota_15};
}

RevenueBook revenue_book(const Book& book, const RevenueLedgerAccounts& lists, Month month,
                         const DocumentFilter& filter, const Progress& progress)
{
    // The months before count only in the sums and the numbering, so a year's rows are never held.
    RevenueBook result;
    int earlier_rows = 0;
    std::vector<KspRow> month_rows;
    gather_rows(book, lists, month, progress, [&](KspRow row) {
        row.kwota_09 = row.kwota_07 + row.kwota_08;
        row.kwota_15 = row.kwota_13 + row.kwota_14;
        add(result.to_date, row);
        if (Month{row.rok, row.miesiac} < month) {
            add(result.earlier, row);
            ++earlier_rows;
        } else {
            month_rows.push_back(std::move(row));
        }
    });

    // The numbers run on from the months before, by date within the month.
    std::ranges::stable_sort(month_rows, {}, &KspRow::z_dnia);
    int number = earlier_rows;
    for (KspRow& row : month_rows) {
        row.numer = ++number;
        if (filter.accepts(row.stanowisko, row.symbol))
            result.rows.push_back(std::move(row));
    }

    const Transaction reading = book.read();
    for (KspRow& row : result.rows)
        describe(book, row);
    return result;
}

QString revenue_copy_name(Month month)
{
    return "KSP_" + strzero(month.year, 4) + '_' + strzero(month.month, 2);
}

} // namespace qal
