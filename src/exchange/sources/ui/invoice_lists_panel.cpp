/*
 * Posts two kinds of invoice list, which differ in their use of the contractor field: purchases
 * take its three-character prefix, sales the whole of it.
 */
#include "exchange/sources/ui/invoice_lists_panel.h"

#include "exchange/sources/invoice_lists.h"
#include "platform/files/reading.h"

namespace qal {

AfterConversion convert_purchase_list(SourcePanel& panel, SourceWork& work, const PanelAccounts& accounts,
                                      const QString& path)
{
    const InvoiceRules rules = purchase_list_rules(accounts.prefix(), accounts.net_account(), accounts.vat_account());
    return post_invoices(panel, work, purchase_list_invoices(InputFile::read(path)), rules, as_852_purchase_list);
}

AfterConversion convert_sales_list(SourcePanel& panel, SourceWork& work, const PanelAccounts& accounts,
                                   const QString& path)
{
    const QString prefix = accounts.contractors->value();
    // Tested before the file is read; the refusal is tied to the contractor field.
    if (const auto refused = sales_list_prefix_refused(prefix)) {
        panel.refuse(*refused, accounts.contractors);
        return AfterConversion::stays_open;
    }
    // The prefix goes in with the invoices themselves, which is why these rules are made from the
    // net and VAT accounts alone.
    return post_invoices(panel, work, sales_list_invoices(InputFile::read(path), prefix),
                         sales_list_rules(accounts.net_account(), accounts.vat_account()), as_marked_1250_sales_list);
}

} // namespace qal
