#pragma once

#include "shell/tables/fields.h"

// The work orders of the family's service system, with their service and material lines, and the goods of its
// warehouse with their stock.

namespace qal {

#define ZLC_FIELDS(FIELD) \
    FIELD(klient, N<6>)   \
    FIELD(zlecenie, N<6>) \
    FIELD(time_rej, T) /* registered */
/// A client's work order.
QAL_ROW(WorkOrder, ZLC_FIELDS);
inline constexpr Table<WorkOrder> ZLC{"ZLC"};
inline constexpr Tag<WorkOrder> zlc1{ZLC, "zlc1", {by<&WorkOrder::klient>, by<&WorkOrder::time_rej>}};

#define ZLO_FIELDS(FIELD)                   \
    FIELD(time_rej, T) /* of the order */   \
    FIELD(zlecenie, N<6>)                   \
    FIELD(nazwa, C<60>)                     \
    FIELD(pracownik, N<6>) /* who did it */ \
    FIELD(cenab, N<12, 2>) /* gross price */
/// A service line of a work order.
QAL_ROW(ServiceLine, ZLO_FIELDS);
inline constexpr Table<ServiceLine> ZLO{"ZLO"};
inline constexpr Tag<ServiceLine> zlo1{ZLO, "zlo1", {by<&ServiceLine::time_rej>, by<&ServiceLine::zlecenie>}};

#define ZLM_FIELDS(FIELD)                 \
    FIELD(time_rej, T) /* of the order */ \
    FIELD(zlecenie, N<6>)                 \
    FIELD(nazwa, C<60>)                   \
    FIELD(pracownik, N<6>)                \
    FIELD(ilosc2, N<12, 3>) /* quantity */
/// A material line of a work order.
QAL_ROW(MaterialLine, ZLM_FIELDS);
inline constexpr Table<MaterialLine> ZLM{"ZLM"};
inline constexpr Tag<MaterialLine> zlm1{ZLM, "zlm1", {by<&MaterialLine::time_rej>, by<&MaterialLine::zlecenie>}};

#define KAT_FIELDS(FIELD)                                  \
    FIELD(indeks, N<8>) /* the goods number */             \
    FIELD(nazwa, C<60>)                                    \
    FIELD(oznaczenie, C<30>)                               \
    FIELD(kod_ean, C<13>)                                  \
    FIELD(jedn_m1, C<5>)                                   \
    FIELD(przelicz, N<10, 3>) /* second units per first */ \
    FIELD(jedn_m2, C<5>)                                   \
    FIELD(cenab, N<12, 2>)                                 \
    FIELD(stat_tm, C<1>)
/// Goods of the catalogue.
QAL_ROW(Goods, KAT_FIELDS);
inline constexpr Table<Goods> KAT{"KAT"};
inline constexpr Tag<Goods> kat1{KAT, "kat1", {by<&Goods::nazwa>}};
inline constexpr Tag<Goods> kat2{KAT, "kat2", {by<&Goods::indeks>}};

#define MAG_FIELDS(FIELD)                     \
    FIELD(indeks, N<8>)                       \
    FIELD(magazyn, C<1>) /* warehouse code */ \
    FIELD(stan, N<12, 3>)                     \
    FIELD(stan_dp, N<12, 3>) /* available */
/// The stock of goods in one warehouse.
QAL_ROW(Stock, MAG_FIELDS);
inline constexpr Table<Stock> MAG{"MAG"};
inline constexpr Tag<Stock> mag1{MAG, "mag1", {by<&Stock::indeks>, by<&Stock::magazyn>}};

/// The tables of this header, for the family's catalogue to join.
inline constexpr auto order_tables = std::to_array<AnyTable>({ZLC, ZLO, ZLM, KAT, MAG});
/// Its tags, in building order.
inline constexpr auto order_tags = std::to_array<AnyTag>({zlc1, zlo1, zlm1, kat1, kat2, mag1});

} // namespace qal
