#include "companions/qal_workbook/excel5_numbers.h"
#include "companions/qal_workbook/first_sheet.h"
#include "exchange/sources/invoice_exports.h"
#include "exchange/sources/invoice_sheet.h"
#include "exchange/sources/stock_count.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/sheet_stream.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef QAL_LIBFUZZER
#include <sanitizer/common_interface_defs.h>
#endif

using namespace qal;

namespace {

/// Whether the library reads the workbook in a process of its own without a fault. It has faults of its own on
/// damaged files, which is why the program reads workbooks so too and survives them. What of the reading is ours
/// alone runs in this process before, so that a fault of ours is found rather than passed over with the library's.
bool library_survives(const QString& path)
{
    const pid_t child = fork();
    if (child == 0) {
#ifdef QAL_LIBFUZZER
        // The fuzzer would take the child's fault for one of the input.
        __sanitizer_set_death_callback(nullptr);
#endif
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        // The library throws nothing: an exception is ours, which the reading in this process meets again and the
        // target judges there. Let out of the child, it would run the rest of the caller in a copy of it.
        try {
            (void)workbook::first_sheet(path);
        } catch (...) {
        }
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// An Excel 5 or Excel 97 workbook as the reader program reads it with its library, and its first sheet given to the
// readers of the sheets of invoices and of a stock count.
QAL_FUZZ_TARGET(workbook)
{
    const QString path = fuzz::as_file("lista.xls", input);
    // Our own reading of the workbook's records, as the reader does it beside the library and without it.
    (void)workbook::stored_rows(path, input);
    (void)workbook::excel5_numbers(input);
    (void)workbook::quick_dates(input);
    if (!library_survives(path))
        return;
    const auto rows = workbook::first_sheet(path);
    if (!rows)
        return;
    // What the reader program hands over.
    (void)sheet_stream(*rows);
    (void)invoice_sheet_invoices(path, *rows);
    (void)exported_sheet_invoices(*rows, *rows, {Date::parse(u"2025.01.01"), Date::parse(u"2025.12.31")},
                                  "sprzedaz.xls");
    if (const auto name = stock_count_name("rem_20250314_w_02.xls"))
        (void)stock_count_posting(*name, *rows, {});
}
