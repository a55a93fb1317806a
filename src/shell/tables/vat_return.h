/*
 * Describes the stored VAT return to the rest of the program at compile time: its row, its table
 * and the tag that orders it. One field list is the source of it all. QAL_ROW turns the list into
 * DecVat, the table is typed by that row, and the tag takes its key from pointers to the row's
 * members, so the declarations must stand in this order. The two arrays at the end hand the table
 * and the tag on to the catalogue as AnyTable and AnyTag. A table or tag declared here later has
 * to be added to its array as well.
 */
#pragma once

#include "shell/tables/fields.h"

namespace qal {

// The list takes the name of another macro and applies it to each field, so a field is added,
// renamed or retyped here only, and the member of DecVat follows. Each line but the last ends in a
// backslash; p_660 has none, so a field put after it needs one added there. Notes inside the list
// must be written between slash and star, because a double-slash comment would run on over the
// joined lines and swallow the fields below it. p_540, p_560 and p_660 are fields of their own,
// apart from p_54, p_56 and p_66.
#define DEC_VAT_FIELDS(FIELD)                                                \
    FIELD(rok, N<4>)                                                         \
    FIELD(miesiac, N<2>)                                                     \
    FIELD(typ, C<1>) /* "M" monthly, "K" quarterly */                        \
    FIELD(nazwa, C<50>)                                                      \
    FIELD(p_10, N<12, 2>)                                                    \
    FIELD(p_11, N<12, 2>)                                                    \
    FIELD(p_12, N<12, 2>)                                                    \
    FIELD(p_13, N<12, 2>)                                                    \
    FIELD(p_14, N<12, 2>)                                                    \
    FIELD(p_15, N<12, 2>)                                                    \
    FIELD(p_16, N<12, 2>)                                                    \
    FIELD(p_17, N<12, 2>)                                                    \
    FIELD(p_18, N<12, 2>)                                                    \
    FIELD(p_19, N<12, 2>)                                                    \
    FIELD(p_20, N<12, 2>)                                                    \
    FIELD(p_21, N<12, 2>)                                                    \
    FIELD(p_22, N<12, 2>)                                                    \
    FIELD(p_23, N<12, 2>)                                                    \
    FIELD(p_24, N<12, 2>)                                                    \
    FIELD(p_25, N<12, 2>)                                                    \
    FIELD(p_26, N<12, 2>)                                                    \
    FIELD(p_27, N<12, 2>)                                                    \
    FIELD(p_28, N<12, 2>)                                                    \
    FIELD(p_29, N<12, 2>)                                                    \
    FIELD(p_30, N<12, 2>)                                                    \
    FIELD(p_31, N<12, 2>)                                                    \
    FIELD(p_32, N<12, 2>)                                                    \
    FIELD(p_33, N<12, 2>)                                                    \
    FIELD(p_34, N<12, 2>)                                                    \
    FIELD(p_35, N<12, 2>)                                                    \
    FIELD(p_36, N<12, 2>)                                                    \
    FIELD(p_37, N<12, 2>)                                                    \
    FIELD(p_38, N<12, 2>)                                                    \
    FIELD(p_39, N<12, 2>)                                                    \
    FIELD(p_40, N<12, 2>)                                                    \
    FIELD(p_41, N<12, 2>)                                                    \
    FIELD(p_42, N<12, 2>)                                                    \
    FIELD(p_43, N<12, 2>)                                                    \
    FIELD(p_44, N<12, 2>)                                                    \
    FIELD(p_45, N<12, 2>)                                                    \
    FIELD(p_46, N<12, 2>)                                                    \
    FIELD(p_47, N<12, 2>)                                                    \
    FIELD(p_48, N<12, 2>)                                                    \
    FIELD(p_49, N<12, 2>)                                                    \
    FIELD(p_50, N<12, 2>)                                                    \
    FIELD(p_51, N<12, 2>)                                                    \
    FIELD(p_52, N<12, 2>)                                                    \
    FIELD(p_53, N<12, 2>)                                                    \
    FIELD(p_54, N<12, 2>)                                                    \
    FIELD(p_55, N<12, 2>)                                                    \
    FIELD(p_56, N<12, 2>)                                                    \
    FIELD(p_57, N<12, 2>)                                                    \
    FIELD(p_58, N<12, 2>)                                                    \
    FIELD(p_59, N<12, 2>)                                                    \
    FIELD(p_60, N<12, 2>)                                                    \
    FIELD(p_61, N<12, 2>)                                                    \
    FIELD(p_62, N<12, 2>)                                                    \
    FIELD(p_63, N<12, 2>)                                                    \
    FIELD(p_64, N<12, 2>)                                                    \
    FIELD(p_65, N<12, 2>)                                                    \
    FIELD(p_66, N<12, 2>)                                                    \
    FIELD(p_67, N<12, 2>)                                                    \
    FIELD(p_68, N<12, 2>)                                                    \
    FIELD(p_69, N<12, 2>)                                                    \
    FIELD(p_ordzu, N<12, 2>)                                                 \
    FIELD(nadplata, N<12, 2>) /* overpayment carried into the next return */ \
    FIELD(time_rej, T)                                                       \
    FIELD(time_upd, T)                                                       \
    FIELD(p_540, N<12, 2>)                                                   \
    FIELD(p_560, N<12, 2>)                                                   \
    FIELD(p_660, N<12, 2>)
/// The boxes of the VAT return of one month.
QAL_ROW(DecVat, DEC_VAT_FIELDS);
// Three names differ in little but case: DecVat is the row type, DEC_VAT the table and dec_vat the
// tag. The table must be declared before the tag, whose initialiser names it. Being inline, the
// constant is one and the same object in every source file that includes this header.
inline constexpr Table<DecVat> DEC_VAT{"DEC_VAT"};
// The key joins year, month and type, in that order, so 2023, 12, "M" comes before 2024, 1, "M".
// The type belongs to the key: for year 2024 and month 3, a return of type "M" and one of type "K"
// have different keys, and year and month alone do not tell them apart. The parts are pointers to
// members, so renaming a field in the list without changing it here stops the build instead of
// leaving a wrong key.
inline constexpr Tag<DecVat> dec_vat{DEC_VAT, "dec_vat", {by<&DecVat::rok>, by<&DecVat::miesiac>, by<&DecVat::typ>}};

/// The tables of this header, for the catalogue to join.
inline constexpr auto vat_return_tables = std::to_array<AnyTable>({DEC_VAT});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto vat_return_tags = std::to_array<AnyTag>({dec_vat});

} // namespace qal
