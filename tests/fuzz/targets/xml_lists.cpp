#include "exchange/sources/invoice_exports.h"
#include "exchange/sources/invoice_postings.h"
#include "exchange/sources/invoice_xml.h"
#include "fuzz/fuzz_target.h"
#include "ledger/sound_files.h"
#include "platform/files/xml_table.h"
#include "reports/contractor_lists.h"
#include "shell/account_mask.h"
#include "shell/book.h"

#include <QDir>

using namespace qal;

// An XML list of another program or of another book, given to every reader of such lists: the customers with their
// cards, a table by its field names, the maker's sounds, and the invoices of two invoicing programs, posted.
QAL_FUZZ_TARGET(xml_lists)
{
    const QString folder = fuzz::scratch() + "/xml";
    QDir().mkpath(folder);
    fuzz::as_file("xml/QAL_ODB.XML", input);
    {
        const Transaction undone = fuzz::book().write();
        (void)import_contractors(fuzz::book(), folder, ContractorList::customers);
    }
    const InputFile file{folder + "/QAL_ODB.XML", input};
    (void)read_xml_table(file, "p", {"a", "b"});
    (void)read_sound_list(input);

    const Transaction undone = fuzz::book().write();
    const InvoiceRules rules = xml_invoice_rules("201", fill_knt("700"), fill_knt("222"), false);
    if (const auto invoices = read_exported_xml(file, {Date::parse(u"2025.01.01"), Date::parse(u"2025.12.31")}))
        (void)invoice_postings(fuzz::book(), *invoices, rules);
    if (const auto invoices = xml_invoices(file))
        (void)invoice_postings(fuzz::book(), *invoices, rules);
}
