#pragma once

#include "reports/report_book.h"
#include "support/outside.h"
#include "support/printout.h"
#include "support/ui/program_test.h"

namespace qal {

/// The running program on the small year of `fill_report_book`.
class ReportWindowTest : public ProgramTest {
protected:
    ReportWindowTest()
    {
        install([](Installation& installation) {
            installation.line_adr = {"Żółw i Gęś sp. z o.o.", "ul. Źródlana 5", "90-001 Łódź"};
        });
        fill_report_book(book());
        open_main_window();
    }

    /// Answers the print dialog of that layout with a PDF named after it and the test.
    Printout printed(const QString& layout)
    {
        expect_window(layout);
        const QString name =
            QString("reports/%1_%2").arg(layout, testing::UnitTest::GetInstance()->current_test_info()->name());
        print_to_pdf(name);
        return Printout(artifact_path(name + ".pdf"));
    }

    /// The named fields of a copy in the usual folder as an outside reader sees them: "a,b;a,b".
    QString copied(const QString& file, const QStringList& fields)
    {
        return run_python(R"(
import sys, dbfread, xlrd
path, names = sys.argv[1], sys.argv[2:]
if path.lower().endswith('.dbf'):
    rows = list(dbfread.DBF(path, lowernames=True))
else:
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    heads = [head.lower() for head in sheet.row_values(0)]
    rows = [dict(zip(heads, sheet.row_values(row))) for row in range(1, sheet.nrows)]
print(';'.join(','.join(str(row[name]) for name in names) for row in rows), end='')
)",
                          QStringList{drive_c("raporty/" + file)} + fields);
    }
};

} // namespace qal
