#pragma once

#include "shell/tables/fields.h"

// The categories by which the family's invoicing system groups its contractors.

namespace qal {

#define KTRG_FIELDS(FIELD)                           \
    FIELD(rodzaj, C<1>) /* the kind of contractor */ \
    FIELD(kod, N<6>)                                 \
    FIELD(opis, C<60>)
/// A contractor category.
QAL_ROW(ContractorCategory, KTRG_FIELDS);
inline constexpr Table<ContractorCategory> KTRG{"ktrg"};
inline constexpr Tag<ContractorCategory> ktrg1{
    KTRG, "ktrg1", {by<&ContractorCategory::rodzaj>, by<&ContractorCategory::kod>}};

/// The tables of this header, for the family's catalogue to join.
inline constexpr auto contractor_category_tables = std::to_array<AnyTable>({KTRG});
/// Its tags, in building order.
inline constexpr auto contractor_category_tags = std::to_array<AnyTag>({ktrg1});

} // namespace qal
