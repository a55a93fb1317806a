#include "companions/qv_qal_convert/invoice_register.h"
#include "exchange/sources/converted_exports.h"
#include "exchange/sources/invoice_postings.h"
#include "fuzz/fuzz_target.h"
#include "shell/account_mask.h"
#include "shell/book.h"

using namespace qal;

// The invoice converter's two readings: the register that it is given, and its fixed-width answer as the window
// reads it and posts it.
QAL_FUZZ_TARGET(converter_answer)
{
    const InputFile file{fuzz::scratch() + "/plik.txt", input};
    (void)qv_qal_convert::answer_lines(file);
    const auto rows = converted_rows(file);
    if (!rows)
        return;
    const std::vector<Invoice> invoices = converted_invoices(*rows);
    const Transaction undone = fuzz::book().write();
    (void)invoice_postings(fuzz::book(), invoices, converted_rules("201", fill_knt("700"), fill_knt("222")));
}
