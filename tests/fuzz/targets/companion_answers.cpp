#include "exchange/rates/rate_table.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/keyed_lines.h"
#include "platform/files/sheet_stream.h"
#include "platform/files/workbook.h"
#include "platform/system/program.h"
#include "shell/book.h"
#include "shell/settings/root_settings.h"

using namespace qal;

// What the companion programs answer: the workbook reader's rows on its output, the exchange rates, and the keyed
// lines of the VAT return's completion.
QAL_FUZZ_TARGET(companion_answers)
{
    (void)rows_of_sheet_stream(input);
    const ProgramRun run{.end = ProgramRun::End::exited, .exit_code = 0, .output = input};
    (void)rows_of_reader_run(InputFile{fuzz::scratch() + "/lista.xls", {}}, run);
    {
        const Transaction undone = fuzz::book().write();
        BankCurrencies names;
        if (const auto lines = read_rate_answer(InputFile{fuzz::scratch() + "/qv_nbp.txt", input}))
            store_rates(fuzz::book(), *lines, names);
    }
    (void)read_keyed_lines(InputFile{fuzz::as_file("qv_jpk.txt", input), input});
}
