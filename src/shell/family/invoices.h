#pragma once

#include "shell/tables/fields.h"

// The lines of the invoice that the family's invoicing system has in hand.

namespace qal {

#define FAK_FIELDS(FIELD)                  \
    FIELD(nazwa_1, C<60>)                  \
    FIELD(nazwa_2, C<60>)                  \
    FIELD(nazwa_3, C<60>)                  \
    FIELD(nazwa_4, C<60>)                  \
    FIELD(ilosc, N<12, 3>) /* quantity */  \
    FIELD(cenar, N<12, 3>) /* net price */ \
    FIELD(vat, N<2>)       /* VAT rate */  \
    FIELD(kontr_kat, C<7>) /* cost centre, category or registration number */
/// A line of an invoice.
QAL_ROW(InvoiceLine, FAK_FIELDS);
inline constexpr Table<InvoiceLine> FAK{"FAK"};

/// The tables of this header, for the family's catalogue to join.
inline constexpr auto invoice_tables = std::to_array<AnyTable>({FAK});
/// Its tags, in building order.
inline constexpr auto invoice_tags = std::array<AnyTag, 0>{};

} // namespace qal
