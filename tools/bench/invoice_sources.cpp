#include "bench/invoice_sources.h"

#include "exchange/sources/invoice_exports.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xls.h"
#include "shell/tables/fields.h"

namespace qal::bench {
namespace {

#define EXPORTED_INVOICE_FIELDS(FIELD) \
    FIELD(id, N<8>)                    \
    FIELD(numer, N<8>)                 \
    FIELD(data_2, D)                   \
    FIELD(data, D)                     \
    FIELD(e, C<1>)                     \
    FIELD(nabywca, C<60>)              \
    FIELD(g, C<1>)                     \
    FIELD(h, C<1>)                     \
    FIELD(i, C<1>)                     \
    FIELD(j, C<1>)                     \
    FIELD(k, C<1>)                     \
    FIELD(l, C<1>)                     \
    FIELD(m, C<1>)                     \
    FIELD(n, C<1>)                     \
    FIELD(o, C<1>)                     \
    FIELD(p, C<1>)                     \
    FIELD(nazwa, C<60>)                \
    FIELD(ulica, C<40>)                \
    FIELD(kod, C<6>)                   \
    FIELD(miasto, C<30>)               \
    FIELD(nip, C<13>)
/// A row of "faktury.xls", its columns A to U.
QAL_ROW(ExportedInvoice, EXPORTED_INVOICE_FIELDS);

#define EXPORTED_ITEM_FIELDS(FIELD) \
    FIELD(id, N<8>)                 \
    FIELD(towar, C<30>)             \
    FIELD(ilosc, N<4>)              \
    FIELD(brutto, N<12, 2>)
/// A row of "sprzedaz.xls".
QAL_ROW(ExportedItem, EXPORTED_ITEM_FIELDS);

constexpr int contractors = 1000;

std::vector<ExportedInvoice> invoice_rows(int count)
{
    std::vector<ExportedInvoice> rows;
    for (int number = 1; number <= count; ++number) {
        const Date day(2025, 3, number % 28 + 1);
        const int buyer = number % contractors;
        rows.push_back({.id = number,
                        .numer = number,
                        .data_2 = day,
                        .data = day,
                        .nabywca = QString("Spółdzielnia Źródło nr %1").arg(buyer),
                        .nazwa = QString("Spółdzielnia Handlowa Źródło nr %1 w Katowicach").arg(buyer),
                        .ulica = QString("ul. Śląska %1").arg(buyer),
                        .kod = "40-001",
                        .miasto = "Katowice",
                        .nip = QString("634-%1-00-00").arg(buyer, 3, 10, QChar('0'))});
    }
    return rows;
}

std::vector<ExportedItem> item_rows(int count)
{
    static const char* const goods[] = {"Towar 23%", "Usługa 8%", "Książka 5%", "Eksport 0%", "Zwolnione zw."};
    std::vector<ExportedItem> rows;
    for (int number = 1; number <= count; ++number)
        rows.push_back({.id = number,
                        .towar = goods[number % 5],
                        .ilosc = 1,
                        .brutto = Amount::from_units(10000 + number % 9000 * 7)});
    return rows;
}

} // namespace

Duration workbook_to_posting_files(Book& book, const QString& folder, int invoices)
{
    const QString sources = path_in(folder, "faktury");
    make_folder(sources);
    write_xls(path_in(sources, "faktury.xls"), invoice_rows(invoices));
    write_xls(path_in(sources, "sprzedaz.xls"), item_rows(invoices));
    const InvoiceRules rules{.contractors = "201",
                             .net = Account("702-0000-000000"),
                             .vat = Account("222-0000-000000"),
                             .carries_contractor = true};
    return median_of(3, [&] {
        return timed([&] {
            const auto read = read_exported_sheets(sources, {Date(2025, 3, 1), Date(2025, 3, 31)}).or_throw();
            const auto made = convert_invoices(book, read, rules, folder, as_852_with_contractors);
            if (!made || made->invoices != invoices)
                throw std::runtime_error("the workbook gave no posting files");
        });
    });
}

} // namespace qal::bench
