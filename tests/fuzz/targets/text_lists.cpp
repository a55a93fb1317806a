#include "exchange/bank/bank_postings.h"
#include "exchange/bank/posting_lists.h"
#include "exchange/sources/document_texts.h"
#include "exchange/sources/invoice_lists.h"
#include "exchange/sources/invoice_postings.h"
#include "exchange/sources/invoice_tab_list.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/csv.h"
#include "shell/account_mask.h"
#include "shell/book.h"

using namespace qal;

namespace {

BankSettings list_settings()
{
    BankSettings settings;
    settings.bnk_b[0] = "61109010140000071219812874";
    settings.bnk_k[0] = "201-0009-000000";
    return settings;
}

/// The postings of the invoices, as the import makes them before it writes their files.
void post(const Read<std::vector<Invoice>>& invoices, const InvoiceRules& rules)
{
    if (invoices)
        (void)invoice_postings(fuzz::book(), *invoices, rules);
}

} // namespace

// Text lists of other programs, tab-separated or comma-separated, each given to every reader of such lists: a bank's
// posting list, the invoices of a tab list, of a purchase and of a sales register, and a pair of document and
// contractor texts, whose second file follows a line "=====".
QAL_FUZZ_TARGET(text_lists)
{
    static const BankSettings settings = list_settings();
    const InputFile file{fuzz::scratch() + "/lista.txt", input};
    if (const auto lines = read_tab_list(file, settings))
        (void)bank_posting_files(*lines);

    const Transaction undone = fuzz::book().write();
    const InvoiceRules rules{
        .contractors = "201", .net = fill_knt("700"), .vat = fill_knt("222"), .carries_contractor = true};
    post(tab_list_invoices(file), rules);
    post(purchase_list_invoices(file), purchase_list_rules("202", fill_knt("400"), fill_knt("221")));
    post(sales_list_invoices(file, "202-0001"), sales_list_rules(fill_knt("700"), fill_knt("222")));
    (void)quoted_fields(QString::fromLatin1(input.left(400)), ';');

    const auto parts = fuzz::pieces(input, 2);
    const InputFile documents{fuzz::scratch() + "/e_dokum.txt", parts[0]};
    const InputFile contractors{fuzz::scratch() + "/e_kontr.txt", parts[1]};
    (void)read_document_texts(documents, contractors);
    (void)converted_copy(documents, DocumentTextFile::documents);
    (void)converted_copy(contractors, DocumentTextFile::contractors);
}
