#pragma once

#include "shell/tables/fields.h"

namespace qal {

#define WYNIK_FIELDS(FIELD)                               \
    FIELD(rok, N<4>)                                      \
    FIELD(miesiac, N<2>)                                  \
    FIELD(rodzaj, C<3>) /* result code, "W01" to "W99" */ \
    FIELD(wartosc, N<19, 5>)
/// A stored result of a calculation algorithm.
QAL_ROW(Wynik, WYNIK_FIELDS);
inline constexpr Table<Wynik> WYNIKI{"WYNIKI"};
inline constexpr Tag<Wynik> wyniki{WYNIKI, "wyniki", {by<&Wynik::rok>, by<&Wynik::miesiac>, by<&Wynik::rodzaj>}};

#define GRP_RAP_FIELDS(FIELD) \
    FIELD(grp_id, N<8>)       \
    FIELD(kod, C<10>)         \
    FIELD(nazwa, C<50>)       \
    FIELD(opis, C<250>)
/// A report group.
QAL_ROW(GrpRap, GRP_RAP_FIELDS);
inline constexpr Table<GrpRap> GRP_RAP{"GRP_RAP"};
inline constexpr Tag<GrpRap> grp_rap1{GRP_RAP, "grp_rap1", {by<&GrpRap::grp_id>}};
inline constexpr Tag<GrpRap> grp_rap2{GRP_RAP, "grp_rap2", {by<&GrpRap::kod>}};
inline constexpr Tag<GrpRap> grp_rap3{GRP_RAP, "grp_rap3", {by_capitals<&GrpRap::nazwa>}};

#define GRP_LST_FIELDS(FIELD)                                 \
    FIELD(grp_id, N<8>)                                       \
    FIELD(typ_pola, C<3>) /* "KNT" account, "KAT" category */ \
    FIELD(pole, C<15>)                                        \
    FIELD(opis, C<250>)                                       \
    FIELD(inout, C<1>) /* "!" excludes */
/// A pattern that includes lines in a report group or excludes them.
QAL_ROW(GrpLst, GRP_LST_FIELDS);
inline constexpr Table<GrpLst> GRP_LST{"GRP_LST"};
inline constexpr Tag<GrpLst> grp_lst{GRP_LST, "grp_lst", {by<&GrpLst::grp_id>, by<&GrpLst::typ_pola>}};

#define ROB_RAN_FIELDS(FIELD)    \
    FIELD(konto, C<15, Account>) \
    FIELD(filtr, C<1>)           \
    FIELD(opis, C<60>)           \
    FIELD(kwota, N<16, 2>)       \
    FIELD(udzial, N<10, 5>) /* share of the total, in per cent */
/// An account in the ranking report.
QAL_ROW(RobRan, ROB_RAN_FIELDS);
inline constexpr Table<RobRan> ROB_RAN{"ROB_RAN"};

/// The tables of this header, for the catalogue to join.
inline constexpr auto reports_tables = std::to_array<AnyTable>({ROB_RAN, WYNIKI, GRP_RAP, GRP_LST});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto reports_tags = std::to_array<AnyTag>({wyniki, grp_rap1, grp_rap2, grp_rap3, grp_lst});

} // namespace qal
