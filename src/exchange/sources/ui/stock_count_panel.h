#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// "Typ - 3": the stock-count sheets of a folder, one at a time, and the map of their markings to accounts.
SourcePanel* stock_count_panel(SourceWork& work);

/// `iw_opc`, "Konta przypisane do oznaczeń": edits the 120 slots of the map; "zapisz" writes `IW.MEM`.
void iw_opc(MarkingsMap& map, const QString& year_folder);

} // namespace qal
