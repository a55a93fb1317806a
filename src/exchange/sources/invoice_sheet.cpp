/*
 * Walks the rows of a sheet once and pairs each header row with the row right below it to build an
 * `Invoice`. `read_invoice_sheet` loads the workbook and passes its rows to
 * `invoice_sheet_invoices`, which takes texts and date from the header and the money from the
 * amounts row. The first refusal ends the run, so a caller gets the invoices of the whole sheet or
 * none.
 */
#include "exchange/sources/invoice_sheet.h"

#include "platform/values/text.h"

#include <map>

namespace qal {
namespace {

bool is_header(const SheetRow& row)
{
    const QString kind = cell_text(row, column("A")).left(3);
    return kind == u"FV#" || kind == u"FVK";
}

/// The contractor of the text, which names the tax number after "NIP:" when there is one.
InvoiceContractor contractor_of(const QString& text)
{
    InvoiceContractor contractor{.opis = text, .nazwa = {text.left(50), text.mid(50, 50)}};
    // The first "NIP:" counts, and the 4 skips its own length: "Firma NIP: 123" gives "123".
    // Without it `nip` stays unset.
    if (const qsizetype at = text.indexOf(u"NIP:"); at >= 0)
        contractor.nip = text.mid(at + 4, 20).trimmed();
    return contractor;
}

} // namespace

Read<std::vector<Invoice>> invoice_sheet_invoices(const QString& path, const std::vector<SheetRow>& rows)
{
    const InputFile source{path, {}};
    std::vector<Invoice> invoices;
    for (size_t at = 0; at < rows.size(); ++at) {
        const SheetRow& header = rows[at];
        if (!is_header(header))
            continue;
        if (at + 1 == rows.size())
            return Unreadable::at(source, FilePart::line, qint64(at) + 1, "faktura nie ma pod sobą wiersza kwot");
        // Moves `at` on to the amounts row, so the loop does not test that row as a header, and
        // `at + 1` below names its line in a refusal.
        const SheetRow& amounts = rows[++at];
        std::map<int, Amount> read;
        for (const char* letters : {"B", "F", "R", "W", "AD", "AF", "AM", "AO", "AQ"}) {
            const auto amount = sheet_amount(source, amounts, qint64(at) + 1, column(letters));
            if (!amount)
                return amount.refusal();
            read[column(letters)] = *amount;
        }
        // A column missing from the list above would come out here as a silent 0, so both must
        // change together.
        const auto amount = [&read](const char* letters) { return read[column(letters)]; };
        invoices.push_back({
            .dokument = fit(cell_text(header, column("C")).trimmed(), 20),
            .data = cell_date(header, column("H")),
            .netto_23 = amount("B"),
            .vat_23 = amount("F"),
            .netto_8 = amount("R"),
            .vat_8 = amount("W"),
            // The 5 % and 0 % columns and the exempt one belong to the revenue and VAT too, or the invoice
            // would not balance.
            .netto_5 = amount("AD"),
            .vat_5 = amount("AF"),
            .netto_0 = amount("AM") + amount("AO"),
            .brutto = amount("AQ"),
            .contractor = contractor_of(fit(cell_text(header, column("O")), 100)),
        });
    }
    return invoices;
}

Read<std::vector<Invoice>> read_invoice_sheet(const QString& path)
{
    const auto rows = read_source_workbook(path);
    if (!rows)
        return rows.refusal();
    return invoice_sheet_invoices(path, *rows);
}

} // namespace qal
