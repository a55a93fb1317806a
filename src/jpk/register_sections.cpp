/*
 * Writes the sales half and then the purchase half of the VAT records, each as numbered rows
 * followed by a control element with the row count and the tax total. The layout is settled once
 * from the job and passed down to the figures, the descriptions and the control elements. A
 * refusal in the sales half ends the work before purchases are read.
 */
#include "jpk/register_sections.h"

#include "jpk/register_rows.h"

#include <QStringList>

namespace qal {

namespace {

/// What tells the sales half of the records from the purchase half.
struct Half {
    const char* row;
    const char* row_number;
    const char* control;
    const char* row_count;
    const char* tax;
    const char* count_caption;
};

constexpr Half sales{"SprzedazWiersz",         "LpSprzedazy",    "SprzedazCtrl",
                     "LiczbaWierszySprzedazy", "PodatekNalezny", "Ilość faktur sprzedaży: "};
constexpr Half purchases{"ZakupWiersz",          "LpZakupu",         "ZakupCtrl",
                         "LiczbaWierszyZakupow", "PodatekNaliczony", "Ilość faktur zakupu: "};

RowLayout layout_of(const JpkJob& job)
{
    if (!is_v7(job.kind))
        return RowLayout::vat_3;
    // December 2021 still gives v7_1, January 2022 gives v7_2.
    return job.v7_variant() == 1 ? RowLayout::v7_1 : RowLayout::v7_2;
}

template <class Row>
QString entry_name(const Row& row)
{
    return QString("rejestr %1, pozycja %2, dokument %3").arg(row.rejestr).arg(row.pozycja).arg(or_else(row.dokument));
}

void write_control(XmlText& xml, const Half& half, int count, Amount tax, RowLayout layout)
{
    // JPK_V7 demands both control elements whatever it holds; JPK_VAT allows one only after a row.
    if (count == 0 && layout == RowLayout::vat_3)
        return;
    xml.open(half.control);
    xml.element(half.row_count, QString::number(count));
    xml.element(half.tax, tax.text());
    xml.close();
}

template <class Row>
Result<> write_half(JpkDocument& document, const Half& half, const std::vector<ReportedEntry<Row>>& entries,
                    RowLayout layout)
{
    XmlText& xml = document.xml;
    int count = 0;
    Amount net;
    Amount tax;
    QStringList warnings;
    for (const ReportedEntry<Row>& entry : entries) {
        // The check comes before the row is opened, but earlier rows are already written by then,
        // so a refusal leaves the document incomplete.
        if (entry.issued.is_empty())
            return nic_z_tego("Zapis w rejestrze VAT nie ma daty (" + entry_name(entry.row) + ") - popraw...");

        const RowFigures figures = row_figures(entry, layout);
        xml.open(half.row);
        xml.element(half.row_number, QString::number(++count));
        describe_entry(xml, entry, layout);
        for (const auto& [number, amount] : figures.k)
            xml.element("K_" + QString::number(number), amount.text());
        xml.close();
        document.spill();

        // The net total goes only to the report; the control element takes the tax total alone.
        net += figures.net;
        tax += figures.control_tax;
        // The tax shown in the row is held against that of the register entry, not against
        // control_tax, which feeds the total. An entry with 23.00 in the register and 22.99 in the
        // file gives a warning.
        if (figures.shown_tax != figures.entry_tax) {
            warnings << QString("Uwaga: %1 - VAT w rejestrze %2, w pliku %3")
                            .arg(entry_name(entry.row), figures.entry_tax.text(), figures.shown_tax.text());
        }
    }
    write_control(xml, half, count, tax, layout);

    document.report(half.count_caption + QString::number(count));
    document.report("Wartość netto: " + net.text() + ", kwota VAT: " + tax.text());
    // Warnings wait until the rows are done, so they follow the count and the totals in the
    // report.
    for (const QString& warning : warnings)
        document.report(warning);
    return {};
}

} // namespace

Result<> write_register_sections(const Book& book, const JpkJob& job, JpkDocument& document)
{
    const RowLayout layout = layout_of(job);
    const auto write = [&](const Half& half, bool wanted, auto reported) -> Result<> {
        if (wanted)
            return write_half(document, half, reported(book, job.month, job.company.foa_lista), layout);
        // A half left out is not the same as a half without entries: nothing is read or reported
        // for it, yet JPK_V7 still gets its control element with a count of 0.
        write_control(document.xml, half, 0, {}, layout);
        return {};
    };

    if (is_v7(job.kind))
        document.xml.open_at_margin("Ewidencja");
    if (const auto written = write(sales, job.sales, reported_sales); !written)
        return written;
    if (const auto written = write(purchases, job.purchases, reported_purchases); !written)
        return written;
    if (is_v7(job.kind))
        document.xml.close();
    return {};
}

} // namespace qal
