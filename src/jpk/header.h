#pragma once

#include "jpk/document.h"
#include "jpk/job.h"

namespace qal {

/// What JPK_V7, which must name an e-mail address, gets when the company has none.
inline constexpr const char* placeholder_email = "brak@example.com";

/// Begins a document: the open root with its namespaces, then `Naglowek` and `Podmiot1`.
JpkDocument pole_head(const JpkJob& job);

/// The address lines of `AdresPodmiotu` in their order: each element's name with its value, escaped.
std::vector<std::pair<QString, QString>> address_elements(const ServedCompany& company);

} // namespace qal
