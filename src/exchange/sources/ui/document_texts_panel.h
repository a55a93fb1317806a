#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// "Typ - 5": the document and contractor text files of another accounting program, sales and purchases together.
SourcePanel* document_texts_panel(SourceWork& work);

} // namespace qal
