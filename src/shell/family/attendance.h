#pragma once

#include "shell/tables/fields.h"

// The attendance register of the family's service system: who came in and who went out, and when.

namespace qal {

#define OBECNOSC_FIELDS(FIELD)                              \
    FIELD(uzytkownik, C<4>) /* the login */                 \
    FIELD(rodzaj, C<1>)     /* "I" an entry, "O" an exit */ \
    FIELD(czas, T)
/// An entry or an exit.
QAL_ROW(AttendanceRecord, OBECNOSC_FIELDS);
inline constexpr Table<AttendanceRecord> OBECNOSC{"OBECNOSC"};
/// A user's records, oldest first.
inline constexpr Tag<AttendanceRecord> obecnosc1{
    OBECNOSC, "obecnosc1", {by<&AttendanceRecord::uzytkownik>, by<&AttendanceRecord::czas>}};
/// Everybody's records, oldest first.
inline constexpr Tag<AttendanceRecord> obecnosc2{OBECNOSC, "obecnosc2", {by<&AttendanceRecord::czas>}};

/// The tables of this header, for the family's catalogue to join.
inline constexpr auto attendance_tables = std::to_array<AnyTable>({OBECNOSC});
/// Its tags, in building order.
inline constexpr auto attendance_tags = std::to_array<AnyTag>({obecnosc1, obecnosc2});

} // namespace qal
