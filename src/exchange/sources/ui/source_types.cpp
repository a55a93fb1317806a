/*
 * Lists the converter window's panels in the order they are offered, each entry pairing the number
 * of its caption with the factory of its page and the types whose fields are stored along with its
 * own. Types 6 to 8 come from a description passed to `listed_invoices` and need no panel named
 * here.
 */
#include "exchange/sources/ui/source_types.h"

#include "exchange/sources/ui/converted_exports_panel.h"
#include "exchange/sources/ui/document_texts_panel.h"
#include "exchange/sources/ui/invoice_exports_panel.h"
#include "exchange/sources/ui/invoice_lists_panel.h"
#include "exchange/sources/ui/invoice_sheet_panel.h"
#include "exchange/sources/ui/invoice_tab_list_panel.h"
#include "exchange/sources/ui/invoice_xml_panel.h"
#include "exchange/sources/ui/listed_invoice_panel.h"
#include "exchange/sources/ui/stock_count_panel.h"
#include "exchange/sources/ui/table_copy_panel.h"

namespace qal {

std::vector<SourceType> source_types()
{
    // Storing together need not be mutual: 4 names 1 and 2, but neither of them names 4.
    return {
        {1, invoice_sheet_panel, {2}},
        {2, invoice_exports_panel, {1}},
        {3, stock_count_panel, {}},
        {4, invoice_tab_list_panel, {1, 2}},
        {5, document_texts_panel, {1, 2}},
        listed_invoices({6, "rep*.csv", &SourceSettings::type6, Contractors::suppliers, convert_purchase_list}),
        listed_invoices({7, "rej*.csv", &SourceSettings::type7, Contractors::customers, convert_sales_list}),
        listed_invoices({8, "*.txt", &SourceSettings::type8, Contractors::customers, convert_exports}),
        {9, table_copy_panel, {}},
        {10, invoice_xml_panel, {}},
    };
}

} // namespace qal
