#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// "Typ - 10": an XML file of invoices, posted as sales or, when ticked, as purchases.
SourcePanel* invoice_xml_panel(SourceWork& work);

} // namespace qal
