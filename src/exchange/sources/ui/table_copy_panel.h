#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// "Typ - 9": the tables of a folder copied into workbooks beside them; the window stays open.
SourcePanel* table_copy_panel(SourceWork& work);

} // namespace qal
