#pragma once

#include "shell/schedule_type.h"
#include "shell/tables/calendar.h"

// The family's scheduling tables: which days a schedule works and when, who is away, the planned working time and
// the appointments, with the departments and workstations that a schedule may belong to.

namespace qal {

#define DAY_MONTH_FIELDS(FIELD)                         \
    FIELD(rok, N<4>)                                    \
    FIELD(miesiac, N<2>)                                \
    FIELD(typ_graf, C<1, ScheduleType>)                 \
    FIELD(kod, N<8>) /* whose schedule; 0 the firm's */ \
    MONTH_OF_DAY_FIELDS(FIELD)
/// The kinds and hours of a month's days in one schedule.
QAL_ROW(DayMonth, DAY_MONTH_FIELDS);
inline constexpr Table<DayMonth> DAY{"DAY"};
inline constexpr Tag<DayMonth> day1{
    DAY, "day1", {by<&DayMonth::rok>, by<&DayMonth::miesiac>, by<&DayMonth::typ_graf>, by<&DayMonth::kod>}};

#define DWL_FIELDS(FIELD)                                                      \
    FIELD(pracownik, N<6>)                                                     \
    FIELD(rodzaj, N<2>) /* 1 paid leave, 2 unpaid, 3 excused, 4 not, 5 sick */ \
    FIELD(data_od, D)   /* first day */                                        \
    FIELD(data_do, D)   /* last day, inclusive */
/// An employee's absence.
QAL_ROW(Absence, DWL_FIELDS);
inline constexpr Table<Absence> DWL{"DWL"};
inline constexpr Tag<Absence> dwl1{DWL, "dwl1", {by<&Absence::pracownik>, by<&Absence::data_od>}};

#define GRAF_FIELDS(FIELD)                 \
    FIELD(pracownik, N<6>)                 \
    FIELD(data, D)                         \
    FIELD(godzina, C<5>) /* start hh:mm */ \
    FIELD(czas, N<6>)    /* minutes */
/// An employee's planned working time on a day.
QAL_ROW(WorkTime, GRAF_FIELDS);
inline constexpr Table<WorkTime> GRAF{"GRAF"};
inline constexpr Tag<WorkTime> graf1{GRAF, "graf1", {by<&WorkTime::pracownik>, by<&WorkTime::data>}};

#define SCH_FIELDS(FIELD)                              \
    FIELD(data, D)                                     \
    FIELD(godzina, C<5>) /* start hh:mm */             \
    FIELD(czas, N<6>)    /* minutes */                 \
    FIELD(pracownik, N<6>)                             \
    FIELD(klient, N<6>)                                \
    FIELD(kln_opis, C<40>) /* a note on the client */  \
    FIELD(oznaczenie, C<20>)                           \
    FIELD(opis, C<300>)                                \
    FIELD(uwagi, M)                                    \
    FIELD(status, C<1>)                                \
    FIELD(typ, C<1>)      /* "1" to "4" */             \
    FIELD(zlecenie, N<6>) /* the work order, 0 none */ \
    FIELD(zlec_time, T)                                \
    FIELD(time_rej, T) /* registered */                \
    FIELD(user_rej, C<4>)                              \
    FIELD(time_pot, T) /* confirmed */                 \
    FIELD(user_pot, C<4>)                              \
    FIELD(time_upd, T) /* corrected */                 \
    FIELD(user_upd, C<4>)                              \
    FIELD(time_sks, T) /* cancelled */                 \
    FIELD(user_sks, C<4>)
/// An appointment or reservation in an employee's schedule; its record number names it.
QAL_ROW(Appointment, SCH_FIELDS);
inline constexpr Table<Appointment> SCH{"SCH"};
inline constexpr Tag<Appointment> sch1{
    SCH, "sch1", {by<&Appointment::data>, by<&Appointment::godzina>, by<&Appointment::time_rej>}};
inline constexpr Tag<Appointment> sch2{
    SCH, "sch2", {by<&Appointment::data>, by<&Appointment::pracownik>, by<&Appointment::godzina>}};
inline constexpr Tag<Appointment> sch3{
    SCH, "sch3", {by<&Appointment::pracownik>, by<&Appointment::data>, by<&Appointment::godzina>}};

#define DZ_FIELDS(FIELD)  \
    FIELD(kod, N<6>)      \
    FIELD(nazwa_1, C<60>) \
    FIELD(nazwa_2, C<60>)
/// A department.
QAL_ROW(Department, DZ_FIELDS);
inline constexpr Table<Department> DZ{"DZ"};
inline constexpr Tag<Department> dz1{DZ, "dz1", {by<&Department::kod>}};

#define MS_FIELDS(FIELD) \
    FIELD(kod, N<8>)     \
    FIELD(nazwa, C<40>)  \
    FIELD(bar_id, C<20>)
/// A workstation.
QAL_ROW(Workstation, MS_FIELDS);
inline constexpr Table<Workstation> MS{"MS"};
inline constexpr Tag<Workstation> ms1{MS, "ms1", {by<&Workstation::kod>}};

/// The tables of this header, for the family's catalogue to join.
inline constexpr auto schedule_tables = std::to_array<AnyTable>({DAY, DWL, GRAF, SCH, DZ, MS});
/// Its tags, in building order.
inline constexpr auto schedule_tags = std::to_array<AnyTag>({day1, dwl1, graf1, sch1, sch2, sch3, dz1, ms1});

} // namespace qal
