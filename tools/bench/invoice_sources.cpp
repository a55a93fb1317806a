/*
 * Times the way from exported invoice workbooks to daily posting files. A Python script first
 * writes both workbooks into a subfolder of their own, outside the timing; the timed part then
 * reads that subfolder and converts what it found by fixed account rules. Days, buyers, goods and
 * amounts follow from the invoice's number, so equal counts give equal invoices.
 */
#include "bench/invoice_sources.h"

#include "exchange/sources/invoice_exports.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/program.h"

namespace qal::bench {
namespace {

/// Writes the two workbooks with another program's library, in Excel 97 as the exporting program writes them: a
/// row an invoice to a thousand contractors, and an item an invoice at one of the five rates.
const char* const sheets_script = R"(
import datetime, sys, xlwt
folder, count = sys.argv[1], int(sys.argv[2])
dated = xlwt.easyxf(num_format_str="YYYY-MM-DD")
invoices, items = xlwt.Workbook(encoding="utf-8"), xlwt.Workbook(encoding="utf-8")
rows, lines = invoices.add_sheet("Faktury"), items.add_sheet("Pozycje")
for column, title in enumerate(["Id", "Numer", "Data2", "Data", "", "Nabywca"] + [""] * 10 +
                               ["Nazwa", "Ulica", "Kod", "Miasto", "NIP"]):
    rows.write(0, column, title)
for column, title in enumerate(["Id", "Towar", "Ilość", "Brutto"]):
    lines.write(0, column, title)
goods = ["Towar 23%", "Usługa 8%", "Książka 5%", "Eksport 0%", "Zwolnione zw."]
for number in range(1, count + 1):
    day, buyer = datetime.date(2025, 3, number % 28 + 1), number % 1000
    for column, value in [(0, number), (1, number), (5, "Spółdzielnia Źródło nr %d" % buyer),
                          (16, "Spółdzielnia Handlowa Źródło nr %d w Katowicach" % buyer),
                          (17, "ul. Śląska %d" % buyer), (18, "40-001"), (19, "Katowice"),
                          (20, "634-%03d-00-00" % buyer)]:
        rows.write(number, column, value)
    rows.write(number, 2, day, dated)
    rows.write(number, 3, day, dated)
    for column, value in enumerate([number, goods[number % 5], 1, (10000 + number % 9000 * 7) / 100]):
        lines.write(number, column, value)
invoices.save(folder + "/faktury.xls")
items.save(folder + "/sprzedaz.xls")
)";

} // namespace

Duration workbook_to_posting_files(Book& book, const QString& folder, int invoices)
{
    const QString sources = path_in(folder, "faktury");
    make_folder(sources);
    // After -c the script finds the folder in sys.argv[1] and the count in sys.argv[2]. An Excel
    // 97 sheet holds 65,536 rows and the titles take the first, so more than 65,535 invoices make
    // xlwt fail, which ends in the exception below, as does a Python without xlwt.
    const ProgramRun written = run_program(
        {"/usr/bin/python3", {"-c", sheets_script, sources, QString::number(invoices)}}, std::chrono::minutes(2));
    if (!written.succeeded())
        throw std::runtime_error("the invoice workbooks could not be written: " + written.errors.toStdString());
    const InvoiceRules rules{.contractors = "201",
                             .net = Account("702-0000-000000"),
                             .vat = Account("222-0000-000000"),
                             .carries_contractor = true};
    // The first run has the extra work of creating accounts; if that makes it the slowest, the
    // median leaves it out.
    return median_of(3, [&] {
        return timed([&] {
            // The script uses only 1 to 28 March, so every invoice falls within this period:
            // number 1000 is dated the 21st, with 170.00 in its Brutto column.
            const auto read = read_exported_sheets(sources, {Date(2025, 3, 1), Date(2025, 3, 31)}).or_throw();
            const auto made = convert_invoices(book, read, rules, folder, as_852_with_contractors);
            // The count must match exactly, or a run that skipped invoices would look faster than
            // it was.
            if (!made || made->invoices != invoices)
                throw std::runtime_error("the workbook gave no posting files");
        });
    });
}

} // namespace qal::bench
