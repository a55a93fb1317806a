/*
 * Turns the lines of a TAB-separated text into invoices and supplies the step that enters each of
 * them into the books. `tab_list_invoices` decodes and splits a line, drops what is no invoice,
 * reads its amounts and sorts them into the rate fields of `Invoice`. `tab_list_rules` adds a
 * callback to the given rules; called with an invoice and its account, it fills a nameless
 * contractor card and, when a register is set, inserts the register row and its address row. The
 * two halves share only the `Invoice`, whose contractor lines the callback cuts to the width of
 * the stored fields.
 */
#include "exchange/sources/invoice_tab_list.h"

#include "platform/values/code_page.h"
#include "platform/values/text.h"
#include "shell/contractor_cards.h"
#include "shell/tables/chart.h"
#include "shell/tables/registers.h"
#include "vat/contractors.h"
#include "vat/entries.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace qal {
namespace {

/// The columns, counted from 1 as the exporting program documents them.
enum TabColumn {
    data = 2,
    dokument = 3,
    nazwa = 4,
    ulica = 5,
    kod_p = 6,
    miasto = 7,
    nip = 8,
    brutto = 11,
    netto_22 = 13,
    vat_22 = 14,
    netto_23 = 16,
    vat_23 = 17,
    netto_0 = 19,
    netto_ue = 22,
    vat_ue = 23,
    netto_5 = 25,
    vat_5 = 26,
};

struct Columns {
    QStringList cells;

    // The enum counts from 1 and the list from 0. `value` gives an empty text beyond the last
    // cell, so a short line reads as one with empty columns.
    QString text(TabColumn column) const { return cells.value(column - 1); }
};

// The columns read as money, with the names that a refusal shows. A column used as an amount in
// `tab_list_invoices` must stand here, or it would count as 0 there without a word.
constexpr std::pair<TabColumn, const char*> amount_columns[] = {
    {brutto, "brutto"},    {netto_22, "netto 22%"}, {vat_22, "VAT 22%"}, {netto_23, "netto 23%"}, {vat_23, "VAT 23%"},
    {netto_0, "netto 0%"}, {netto_ue, "netto UE"},  {vat_ue, "VAT UE"},  {netto_5, "netto 5%"},   {vat_5, "VAT 5%"},
};

} // namespace

Read<std::vector<Invoice>> tab_list_invoices(const InputFile& source)
{
    std::vector<Invoice> invoices;
    for (const InputLine& line : lines_of(source)) {
        QString text = decode(line.bytes, CodePage::windows_1250);
        // Quotes go before the split, so a quoted field reads like a bare one; a TAB between
        // quotes still parts two columns.
        text.remove(u'"').remove(u'\'');
        const Columns row{text.split(u'\t')};
        const Date date = Date::parse(row.text(data).trimmed());
        // A line without a date or a document is a total or an empty line, and one without a date that has words for
        // its gross is the header or a title.
        if (date.is_empty() && (row.text(dokument).trimmed().isEmpty() ||
                                std::ranges::none_of(row.text(brutto), [](QChar c) { return c.isDigit(); })))
            continue;
        std::map<TabColumn, Amount> amounts;
        // All amounts are read before the gross is looked at, so a line with a gross of 0 still
        // refuses the file when another of its amounts is no number.
        for (const auto& [column, name] : amount_columns) {
            const auto amount = field_amount(row.text(column));
            if (!amount)
                return Unreadable::at(source, FilePart::line, line.number,
                                      QString("kwota %1 \"%2\" nie jest liczbą").arg(name, row.text(column).trimmed()));
            amounts[column] = *amount;
        }
        const auto amount = [&amounts](TabColumn column) { return amounts[column]; };
        const Amount gross = amount(brutto);
        if (gross.is_zero())
            continue;
        // The 22 % and 23 % columns share one pair of fields: net 100 at 22 % and 200 at 23 % give
        // a `netto_23` of 300.
        Invoice invoice{.dokument = fit(row.text(dokument).trimmed(), 20),
                        .data = date,
                        .netto_23 = amount(netto_22) + amount(netto_23),
                        .vat_23 = amount(vat_22) + amount(vat_23),
                        .brutto = gross};
        // The 5 % columns count as well, or an invoice with amounts there would not balance.
        invoice.netto_5 = amount(netto_5);
        invoice.vat_5 = amount(vat_5);
        // The ue net goes where its VAT puts it. With net 100 and VAT 5 it joins the 5 % fields;
        // with net 100 and VAT 0 it joins `netto_0`. Either way it is counted once.
        if (!amount(vat_ue).is_zero()) {
            invoice.netto_5 += amount(netto_ue);
            invoice.vat_5 += amount(vat_ue);
            invoice.netto_0 = amount(netto_0);
        } else {
            invoice.netto_0 = amount(netto_0) + amount(netto_ue);
        }
        const QString name = fit(row.text(nazwa), 100);
        // The name is split over two lines of 50. The postal code is padded to 6, so the town
        // starts at the eighth character even when the code is missing. That line can reach 57
        // characters and is cut to 50 when stored.
        invoice.contractor = {.opis = name.left(30),
                              .nazwa = {name.left(50), name.mid(50, 50),
                                        pad_right(fit(row.text(kod_p), 6), 6) + ' ' + fit(row.text(miasto), 50),
                                        fit(row.text(ulica), 50)},
                              .nip = fit(row.text(nip), 20).trimmed()};
        invoices.push_back(std::move(invoice));
    }
    return invoices;
}

InvoiceRules tab_list_rules(Book& book, InvoiceRules rules, const RegisterEntries& entries)
{
    // The count of register rows is shared, so copies of the callback go on with one sequence: the
    // first row is stamped one second after `started`, the second two seconds after.
    auto entered = std::make_shared<int>(0);
    // `book` is held by reference and must outlive the returned rules; `entries` is copied.
    rules.also = [&book, entries, entered](const Invoice& invoice, const Account& account) {
        // Only an existing card with an empty first name is filled, and then all four lines are
        // replaced. This comes before the register test, so it happens without a register too.
        if (auto card = book.rows(adr_knt1).key(account).first(); card && card->nazwa_1.isEmpty()) {
            card->nazwa_1 = fit(invoice.contractor.nazwa[0], 50);
            card->nazwa_2 = fit(invoice.contractor.nazwa[1], 50);
            card->nazwa_3 = fit(invoice.contractor.nazwa[2], 50);
            card->nazwa_4 = fit(invoice.contractor.nazwa[3], 50);
            store_card(book, *card);
        }
        if (entries.rejestr == 0)
            return;
        // Asked anew for each invoice, and used for both rows below: register and position
        // together tie the contractor row to its entry.
        const int pozycja = next_entry_position(book, RegisterKind::sales, entries.rejestr);
        const DateTime time_rej = entries.started.plus_seconds(++*entered);
        // Month and year come from the invoice's date, not from the time of the run. There are no
        // 8 % fields here because `tab_list_invoices` never fills them.
        book.insert(R_SPRZED, {.rejestr = entries.rejestr,
                               .pozycja = pozycja,
                               .data_sp = invoice.data,
                               .data = invoice.data,
                               .dokument = invoice.dokument,
                               .brutto = invoice.brutto,
                               .netto_0 = invoice.netto_0,
                               .netto_5 = invoice.netto_5,
                               .netto_23 = invoice.netto_23,
                               .vat_5 = invoice.vat_5,
                               .vat_23 = invoice.vat_23,
                               .miesiac = invoice.data.month(),
                               .rok = invoice.data.year(),
                               .user = entries.login,
                               .time_rej = time_rej});
        book.insert(ADRESY, {.rejestr = entries.rejestr,
                             .pozycja = pozycja,
                             .nazwa_1 = fit(invoice.contractor.nazwa[0], 50),
                             .nazwa_2 = fit(invoice.contractor.nazwa[1], 50),
                             .nazwa_3 = fit(invoice.contractor.nazwa[2], 50),
                             .nazwa_4 = fit(invoice.contractor.nazwa[3], 50),
                             // As the register's own entries keep it: cut, it would lose its last digit.
                             .nip = fitted_for_storing({.nip = invoice.contractor.nip.value_or(QString())}).nip,
                             .time_rej = time_rej});
    };
    return rules;
}

} // namespace qal
