#pragma once

#include "shell/tables/fields.h"

namespace qal {

/// The mark and the working hours of one day of the month.
#define DAY_FIELDS(FIELD, day) \
    FIELD(d_##day, C<1>)       \
    FIELD(od_##day, C<5>)      \
    FIELD(do_##day, C<5>)

#define FREE_DAY_FIELDS(FIELD) \
    FIELD(rok, N<4>)           \
    FIELD(miesiac, N<2>)       \
    FIELD(blokada, C<1>)       \
    DAY_FIELDS(FIELD, 01)      \
    DAY_FIELDS(FIELD, 02)      \
    DAY_FIELDS(FIELD, 03)      \
    DAY_FIELDS(FIELD, 04)      \
    DAY_FIELDS(FIELD, 05)      \
    DAY_FIELDS(FIELD, 06)      \
    DAY_FIELDS(FIELD, 07)      \
    DAY_FIELDS(FIELD, 08)      \
    DAY_FIELDS(FIELD, 09)      \
    DAY_FIELDS(FIELD, 10)      \
    DAY_FIELDS(FIELD, 11)      \
    DAY_FIELDS(FIELD, 12)      \
    DAY_FIELDS(FIELD, 13)      \
    DAY_FIELDS(FIELD, 14)      \
    DAY_FIELDS(FIELD, 15)      \
    DAY_FIELDS(FIELD, 16)      \
    DAY_FIELDS(FIELD, 17)      \
    DAY_FIELDS(FIELD, 18)      \
    DAY_FIELDS(FIELD, 19)      \
    DAY_FIELDS(FIELD, 20)      \
    DAY_FIELDS(FIELD, 21)      \
    DAY_FIELDS(FIELD, 22)      \
    DAY_FIELDS(FIELD, 23)      \
    DAY_FIELDS(FIELD, 24)      \
    DAY_FIELDS(FIELD, 25)      \
    DAY_FIELDS(FIELD, 26)      \
    DAY_FIELDS(FIELD, 27)      \
    DAY_FIELDS(FIELD, 28)      \
    DAY_FIELDS(FIELD, 29)      \
    DAY_FIELDS(FIELD, 30)      \
    DAY_FIELDS(FIELD, 31)
/// A month of the working-day calendar.
QAL_ROW(FreeDay, FREE_DAY_FIELDS);
inline constexpr Table<FreeDay> FREE_DAY{"FREE_DAY"};
inline constexpr Tag<FreeDay> free_day{FREE_DAY, "free_day", {by<&FreeDay::rok>, by<&FreeDay::miesiac>}};

#define SCHEDUL_FIELDS(FIELD) \
    FIELD(data, D)            \
    FIELD(godzina, C<5>)      \
    FIELD(klient, N<6>)       \
    FIELD(kln_opis, C<40>)    \
    FIELD(opis, C<300>)       \
    FIELD(status, C<1>)       \
    FIELD(typ, C<1>)          \
    FIELD(czas, N<6>)         \
    FIELD(pracownik, N<6>)    \
    FIELD(time_rej, T)
/// An appointment.
QAL_ROW(Schedul, SCHEDUL_FIELDS);
inline constexpr Table<Schedul> SCHEDUL{"SCHEDUL"};
inline constexpr Tag<Schedul> schedul1{
    SCHEDUL, "schedul1", {by<&Schedul::data>, by<&Schedul::godzina>, by<&Schedul::time_rej>}};
inline constexpr Tag<Schedul> schedul2{
    SCHEDUL, "schedul2", {by<&Schedul::data>, by<&Schedul::pracownik>, by<&Schedul::godzina>}};
inline constexpr Tag<Schedul> schedul3{
    SCHEDUL, "schedul3", {by<&Schedul::pracownik>, by<&Schedul::data>, by<&Schedul::godzina>}};
inline constexpr Tag<Schedul> schedul4{
    SCHEDUL, "schedul4", {by<&Schedul::klient>, by<&Schedul::data>, by<&Schedul::godzina>}};

/// The tables of this header, for the catalogue to join.
inline constexpr auto calendar_tables = std::to_array<AnyTable>({FREE_DAY, SCHEDUL});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto calendar_tags = std::to_array<AnyTag>({free_day, schedul1, schedul2, schedul3, schedul4});

} // namespace qal
