/*
 * Prints VAT registers, either the entries of one register or the sums of all registers of a kind.
 * Both ways make a report with the same headings, fill it with one table and send it to the
 * printer. The tables share AmountColumns, which first has to see all amounts, because the rates
 * that occur decide the columns; only then can it give heads and rows that match.
 */
#include "vat/ui/printouts.h"

#include "platform/ui/messages.h"
#include "shell/dates.h"
#include "shell/numbers.h"
#include "shell/ui/letterhead.h"

namespace qal {
namespace {

/// The amount columns of a printout: the gross, the rates that occur in it, and the totals.
class AmountColumns {
public:
    /// Gives columns to the rates that these amounts use.
    void note(const VatAmounts& amounts)
    {
        // A rate gets its columns as soon as one entry has a net or a VAT amount in it. All
        // amounts must be noted before the first head or row is made, or the columns would differ.
        for (Rate rate : all_rates)
            if (amounts[rate] != NetAndVat())
                used_.set(rate);
    }

    // Must keep the same order as row(). With one taxed and one untaxed rate in use there are six
    // columns: the gross, net and VAT, net alone, and the two totals.
    void append_heads(std::vector<print::Column>& columns) const
    {
        columns.push_back(print::amount("Brutto"));
        for (Rate rate : used_.list()) {
            columns.push_back(print::amount("Netto").under(rate_caption(rate)).without_zeros());
            if (is_taxed(rate))
                columns.push_back(print::amount("VAT").under(rate_caption(rate)).without_zeros());
        }
        columns.push_back(print::amount("Netto").under("Razem"));
        columns.push_back(print::amount("VAT").under("Razem"));
    }

    // Puts the amounts behind the leading cells that the caller gives, one cell for each head of
    // append_heads. A row without an amount in some used rate still gets that cell, so that the
    // columns line up.
    print::Row row(print::Cells cells, const VatAmounts& amounts) const
    {
        cells.push_back(amounts.gross);
        for (Rate rate : used_.list()) {
            cells.push_back(amounts[rate].net);
            if (is_taxed(rate))
                cells.push_back(amounts[rate].vat);
        }
        cells.push_back(amounts.net());
        cells.push_back(amounts.vat());
        return {std::move(cells)};
    }

private:
    RateSet used_;
};

// A single month takes precedence over the list. A list of twelve counts as the whole year; months
// 1 and 3 give "miesiące: 01, 03".
QString period_text(const EntrySelection& selection)
{
    if (selection.month)
        return mies(selection.month->month) + ' ' + QString::number(selection.month->year);
    if (selection.months.size() == 12)
        return "wszystkie miesiące";
    QStringList numbers;
    for (int month : selection.months)
        numbers << strzero(month, 2);
    return "miesiące: " + numbers.join(", ");
}

// An open start leaves out "od", so that only "do" and the last day remain.
QString range_text(const DayRange& range)
{
    return (range.from.is_empty() ? "" : "od " + range.from.text() + ' ') + "do " + range.to.text();
}

/// A printout still without its table.
print::Report report(const PrintedBy& printer, const QString& layout, const QString& title, RegisterKind kind,
                     const EntrySelection& selection)
{
    const QString register_dates = kind == RegisterKind::sales ? "daty sprzedaży " : "daty wpływu ";
    // The third subtitle stays empty unless the selection is limited to one NIP.
    return {.layout = layout,
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead(printer),
            .title = title,
            .subtitles = {period_text(selection),
                          "daty dokumentów " + range_text(selection.document_dates) + ", " + register_dates +
                              range_text(selection.register_dates),
                          selection.nip.isEmpty() ? "" : "tylko kontrahent o numerze NIP " + selection.nip}};
}

print::Table entries_table(const std::vector<PrintedEntry>& entries, RegisterKind kind)
{
    AmountColumns amounts;
    for (const PrintedEntry& printed : entries)
        amounts.note(printed.entry.amounts);

    // The lambda takes a copy of the columns, so it has to be made after the loop above has noted
    // every entry.
    const auto to_row = [amounts](const PrintedEntry& printed) {
        const VatEntry& entry = printed.entry;
        const QString document =
            printed.jpk_codes.isEmpty() ? entry.dokument : entry.dokument + '\n' + printed.jpk_codes;
        // These seven cells answer to the seven columns listed below; a column added in one place
        // needs its counterpart in the other. An entry whose licz_porz is 0 gets no ordinal
        // number.
        return amounts.row({print::only_if(entry.licz_porz != 0, entry.licz_porz), entry.key.pozycja,
                            entry.register_date, entry.data, document, printed.contractor, printed.nip},
                           entry.amounts);
    };
    print::Table table{
        .columns = {print::number("Lp."), print::number("Poz."),
                    print::label(kind == RegisterKind::sales ? "sprzedaży" : "wpływu").under("Data"),
                    print::label("dokumentu").under("Data"), print::text("Dokument, oznaczenia"),
                    print::text("Kontrahent"), print::label("NIP")},
        .rows = print::rows_of(entries, to_row),
        .carry_over = true,
        .total = "Razem rejestr",
    };
    // The amount heads go behind the fixed columns, as the amounts do in each row.
    amounts.append_heads(table.columns);
    return table;
}

print::Table sums_table(const std::vector<RegisterSum>& sums)
{
    // Works like entries_table: note all sums, then copy the columns into the lambda, then append
    // the heads. Only two cells, number and name, stand before the amounts.
    AmountColumns amounts;
    for (const RegisterSum& sum : sums)
        amounts.note(sum.amounts);

    const auto to_row = [amounts](const RegisterSum& sum) {
        return amounts.row({sum.summed.number, sum.summed.name}, sum.amounts);
    };
    print::Table table{.columns = {print::number("Nr"), print::text("Rejestr")},
                       .rows = print::rows_of(sums, to_row),
                       .total = "Razem rejestry"};
    amounts.append_heads(table.columns);
    return table;
}

void print_detail(const Book& book, const PrintedBy& printer, int number, const EntrySelection& selection)
{
    // The register is read anew by its number, and its stored kind decides the wording and the
    // layout. If it is no longer found, nothing is printed and no message appears.
    const auto printed = find_register(book, number);
    if (!printed)
        return;
    const auto entries = select_entries(book, *printed, selection);
    // An empty selection ends in a message instead of a page without rows.
    if (entries.empty())
        return ui::message(nic_z_tego("Nie znaleziono żadnych zapisów spełniających podane przez Ciebie warunki..."));

    const bool sales = printed->kind == RegisterKind::sales;
    // Both values go into one call of arg, so that a "%1" within a register's name is not taken
    // for a placeholder.
    const QString title = QString(sales ? "Rejestr sprzedaży VAT nr %1 - %2" : "Rejestr zakupów VAT nr %1 - %2")
                              .arg(QString::number(number), rej_naz(book, number));
    print::Report detail = report(printer, sales ? "rej_vats" : "rej_vatz", title, printed->kind, selection);
    detail.blocks = {entries_table(entries, printed->kind)};
    print::to_printer(detail);
}

// Takes in the registers of the whole kind, so it needs no number. The result goes to the printer
// without a check for an empty list.
void print_summary(const Book& book, const PrintedBy& printer, RegisterKind kind, const EntrySelection& selection)
{
    const auto sums = sum_registers(book, kind, selection);
    print::Report summary =
        report(printer, "rej_zbi", "Zestawienie rejestrów VAT - " + kind_title(kind), kind, selection);
    summary.blocks = {sums_table(sums)};
    print::to_printer(summary);
}

} // namespace

// Of the active register the detail uses only the number, the summary only the kind. A summary
// therefore covers all registers of that kind, not just the active one.
void drk_rejestr(const Book& book, const PrintedBy& printer, const VatRegister& active, const EntrySelection& selection,
                 RegisterPrintout printout)
{
    if (printout == RegisterPrintout::detail)
        print_detail(book, printer, active.number, selection);
    else
        print_summary(book, printer, active.kind, selection);
}

} // namespace qal
