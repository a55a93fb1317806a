/*
 * Builds the list of source types, holding one entry, numbered 1.
 */
#include "exchange/ui/source_types.h"

#include "exchange/ui/invoice_sheet_panel.h"

namespace qal {

std::vector<SourceType> source_types()
{
    return {
        {1, invoice_sheet_panel, {2}},
    };
}

} // namespace qal
