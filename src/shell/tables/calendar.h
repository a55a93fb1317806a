#pragma once

#include "shell/day_kind.h"
#include "shell/tables/fields.h"

namespace qal {

/// The mark and the working hours of one day of the month.
#define DAY_FIELDS(FIELD, day)    \
    FIELD(d_##day, C<1, DayKind>) \
    FIELD(od_##day, C<5>)         \
    FIELD(do_##day, C<5>)

/// The marks and hours of all 31 days, for the tables that keep a month to a row.
#define MONTH_OF_DAY_FIELDS(FIELD) \
    DAY_FIELDS(FIELD, 01)          \
    DAY_FIELDS(FIELD, 02)          \
    DAY_FIELDS(FIELD, 03)          \
    DAY_FIELDS(FIELD, 04)          \
    DAY_FIELDS(FIELD, 05)          \
    DAY_FIELDS(FIELD, 06)          \
    DAY_FIELDS(FIELD, 07)          \
    DAY_FIELDS(FIELD, 08)          \
    DAY_FIELDS(FIELD, 09)          \
    DAY_FIELDS(FIELD, 10)          \
    DAY_FIELDS(FIELD, 11)          \
    DAY_FIELDS(FIELD, 12)          \
    DAY_FIELDS(FIELD, 13)          \
    DAY_FIELDS(FIELD, 14)          \
    DAY_FIELDS(FIELD, 15)          \
    DAY_FIELDS(FIELD, 16)          \
    DAY_FIELDS(FIELD, 17)          \
    DAY_FIELDS(FIELD, 18)          \
    DAY_FIELDS(FIELD, 19)          \
    DAY_FIELDS(FIELD, 20)          \
    DAY_FIELDS(FIELD, 21)          \
    DAY_FIELDS(FIELD, 22)          \
    DAY_FIELDS(FIELD, 23)          \
    DAY_FIELDS(FIELD, 24)          \
    DAY_FIELDS(FIELD, 25)          \
    DAY_FIELDS(FIELD, 26)          \
    DAY_FIELDS(FIELD, 27)          \
    DAY_FIELDS(FIELD, 28)          \
    DAY_FIELDS(FIELD, 29)          \
    DAY_FIELDS(FIELD, 30)          \
    DAY_FIELDS(FIELD, 31)

/// The fields of one day in a row of `MONTH_OF_DAY_FIELDS`.
template <class Row>
struct MonthDayFields {
    DayKind Row::*kind;
    QString Row::*from;
    QString Row::*to;
};
/// The days' fields of such a row, from day 1: `row.*month_days<FreeDay>[day - 1].kind`.
#define MONTH_DAY(day)                                \
    MonthDayFields<Row>                               \
    {                                                 \
        &Row::d_##day, &Row::od_##day, &Row::do_##day \
    }
template <class Row>
inline constexpr std::array<MonthDayFields<Row>, 31> month_days{
    MONTH_DAY(01), MONTH_DAY(02), MONTH_DAY(03), MONTH_DAY(04), MONTH_DAY(05), MONTH_DAY(06), MONTH_DAY(07),
    MONTH_DAY(08), MONTH_DAY(09), MONTH_DAY(10), MONTH_DAY(11), MONTH_DAY(12), MONTH_DAY(13), MONTH_DAY(14),
    MONTH_DAY(15), MONTH_DAY(16), MONTH_DAY(17), MONTH_DAY(18), MONTH_DAY(19), MONTH_DAY(20), MONTH_DAY(21),
    MONTH_DAY(22), MONTH_DAY(23), MONTH_DAY(24), MONTH_DAY(25), MONTH_DAY(26), MONTH_DAY(27), MONTH_DAY(28),
    MONTH_DAY(29), MONTH_DAY(30), MONTH_DAY(31)};
#undef MONTH_DAY

#define FREE_DAY_FIELDS(FIELD) \
    FIELD(rok, N<4>)           \
    FIELD(miesiac, N<2>)       \
    FIELD(blokada, C<1>)       \
    MONTH_OF_DAY_FIELDS(FIELD)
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
