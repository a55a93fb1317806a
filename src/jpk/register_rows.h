#pragma once

#include "jpk/document.h"
#include "jpk/row_figures.h"

namespace qal {

/// The elements of a sales row between its number and its amounts: the buyer, the document and its markers.
void describe_entry(XmlText& xml, const ReportedEntry<Sprzedaz>& entry, RowLayout layout);
/// The same for a purchase row.
void describe_entry(XmlText& xml, const ReportedEntry<Zakup>& entry, RowLayout layout);

} // namespace qal
