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

/// Gathers one row for each document that touches a column; the lines come in journal-number order.
class RowGatherer {
public:
    explicit RowGatherer(const RevenueLedgerAccounts& lists)
        : contractors_(lists.ksp_odb + '|' + lists.ksp_dst), columns_{{list_of(lists, 7), &KspRow::kwota_07, Side::ma},
                                                                      {list_of(lists, 8), &KspRow::kwota_08, Side::ma},
                                                                      {list_of(lists, 10), &KspRow::kwota_10, Side::wn},
                                                                      {list_of(lists, 11), &KspRow::kwota_11, Side::wn},
                                                                      {list_of(lists, 12), &KspRow::kwota_12, Side::wn},
                                                                      {list_of(lists, 13), &KspRow::kwota_13, Side::wn},
                                                                      {list_of(lists, 14), &KspRow::kwota_14, Side::wn}}
    {
    }

    void take(const Zapis& line)
    {
        if (const JournalKey key = JournalKey::of(line); key != document_) {
            document_ = key;
            contractor_ = no_contractor;
            has_row_ = false;
        }
        const QString synthetic = line.konto.synthetic();
        if (is_listed(contractors_, synthetic))
            contractor_ = line.konto.text();

        const auto column =
            std::ranges::find_if(columns_, [&](const FedColumn& each) { return is_listed(each.accounts, synthetic); });
        if (column != columns_.end()) {
            if (!std::exchange(has_row_, true))
                rows_.push_back(opened_by(line));
            rows_.back().*column->amount += line.strona == column->adding_side ? line.kwota : -line.kwota;
        }
        if (has_row_)
            rows_.back().konto_ktr = contractor_;
    }

    std::vector<KspRow> rows() && { return std::move(rows_); }

private:
    static KspRow opened_by(const Zapis& line)
    {
        KspRow row = copy_by_name<KspRow>(line);
        row.dokument = fill_space(line.dokument.trimmed());
        return row;
    }

    const QString contractors_;
    const std::vector<FedColumn> columns_;
    std::vector<KspRow> rows_;
    std::optional<JournalKey> document_;
    QString contractor_;
    bool has_row_ = false;
};

std::vector<KspRow> rows_through(const Book& book, const RevenueLedgerAccounts& lists, Month month,
                                 const Progress& progress)
{
    RowGatherer gatherer(lists);
    walk_journal(book.rows(zapisy1)
                     .until(month.year, month.month)
                     .only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::zapis,
                           &Zapis::data, &Zapis::symbol, &Zapis::dokument, &Zapis::z_dnia, &Zapis::opis, &Zapis::konto,
                           &Zapis::strona, &Zapis::kwota),
                 progress, [&](const Zapis& line) { gatherer.take(line); });

    std::vector<KspRow> rows = std::move(gatherer).rows();
    std::ranges::stable_sort(rows, {}, [](const KspRow& row) { return std::tuple(row.rok, row.miesiac, row.z_dnia); });
    return rows;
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
    RevenueBook result;
    int number = 0;
    for (KspRow& row : rows_through(book, lists, month, progress)) {
        row.numer = ++number;
        row.kwota_09 = row.kwota_07 + row.kwota_08;
        row.kwota_15 = row.kwota_13 + row.kwota_14;
        add(result.to_date, row);
        if (Month{row.rok, row.miesiac} < month)
            add(result.earlier, row);
        else if (filter.accepts(row.stanowisko, row.symbol))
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
