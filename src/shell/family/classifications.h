#pragma once

#include "shell/tables/fields.h"
#include "shell/yes_no.h"

// What the family's invoicing and warehouse systems pick from: cost classifications, their copy of the chart of
// accounts, contract categories and the stock rows that carry them.

namespace qal {

#define TPK_FIELDS(FIELD) \
    FIELD(kod, C<10>)     \
    FIELD(nazwa, C<100>)
/// A cost classification.
QAL_ROW(CostClass, TPK_FIELDS);
inline constexpr Table<CostClass> TPK{"TPK"};
inline constexpr Tag<CostClass> tpk1{TPK, "tpk1", {by<&CostClass::kod>}};

#define KNTS_FIELDS(FIELD)                        \
    FIELD(konto, C<15>) /* 999-9999-999999 */     \
    FIELD(opis, C<50>)                            \
    FIELD(lev, C<1>)             /* "1" to "3" */ \
    FIELD(last_lev, C<1, YesNo>) /* yes for an account without any below */
/// An account of the invoicing system's copy of the chart.
QAL_ROW(ChartCopy, KNTS_FIELDS);
inline constexpr Table<ChartCopy> KNTS{"KNTS"};
inline constexpr Tag<ChartCopy> knts1{KNTS, "knts1", {by<&ChartCopy::konto>}};

#define KNOT_FIELDS(FIELD)                           \
    FIELD(kontr_kat, C<7>) /* the category's code */ \
    FIELD(kontr_opis, C<50>)                         \
    FIELD(kontr_nr, N<6>)   /* running number */     \
    FIELD(kontr_dt, D)      /* made on */            \
    FIELD(kontrahent, N<6>) /* 0 none */             \
    FIELD(ktr_opis, C<50>)                           \
    FIELD(nasz_kod, C<10>)                           \
    FIELD(konto_k, C<15>)
/// A contract category.
QAL_ROW(ContractCategory, KNOT_FIELDS);
inline constexpr Table<ContractCategory> KNOT{"KNOT"};
inline constexpr Tag<ContractCategory> knot1{
    KNOT, "knot1", {by<&ContractCategory::kontr_nr>, by<&ContractCategory::kontr_dt>}};
inline constexpr Tag<ContractCategory> knot2{KNOT, "knot2", {by<&ContractCategory::kontr_kat>}};
inline constexpr Tag<ContractCategory> knot3{KNOT, "knot3", {by<&ContractCategory::kontrahent>}};

#define DSP_FIELDS(FIELD) \
    FIELD(indeks, N<8>)   \
    FIELD(stan, N<12, 3>) \
    FIELD(kontr_kat, C<7>)
/// A stock row of the warehouse system, under a contract category.
QAL_ROW(CategoryStock, DSP_FIELDS);
inline constexpr Table<CategoryStock> DSP{"DSP"};
inline constexpr Tag<CategoryStock> dsp1{DSP, "dsp1", {by<&CategoryStock::indeks>}};

/// The tables of this header, for the family's catalogue to join.
inline constexpr auto classification_tables = std::to_array<AnyTable>({TPK, KNTS, KNOT, DSP});
/// Its tags, in building order.
inline constexpr auto classification_tags = std::to_array<AnyTag>({tpk1, knts1, knot1, knot2, knot3, dsp1});

} // namespace qal
