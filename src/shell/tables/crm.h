/*
 * Describes the stored form of CRM tasks and the indexes through which they are read. One field
 * list generates the row type, the table is declared over that row, and the tags refer to its
 * members by pointer, so renaming a field breaks the build at the tags that use it. Three tags
 * carry a status condition besides their key; the others take tasks of every status. The two
 * closing arrays pass the table and its tags to the catalogue.
 */
#pragma once

#include "shell/tables/fields.h"
#include "shell/task_status.h"

namespace qal {

// The suffixes rej, upd, akt, kon and del each have a time_, user_ and prac_ column, and akt and
// kon also have a text in tresc_. Notes inside the list must stay in block form: a line comment
// would run on through the backslash and swallow the fields below it.
#define CRM_FIELDS(FIELD)                                          \
    FIELD(status, C<3, TaskStatus>) /* open, confirmed, or done */ \
    FIELD(time_rej, T)                                             \
    FIELD(user_rej, C<4>)                                          \
    FIELD(prac_rej, N<6>)                                          \
    FIELD(termin, D) /* due date */                                \
    FIELD(termin_g, C<5>)                                          \
    FIELD(czas, N<5>) /* expected minutes */                       \
    FIELD(kontrahent, N<6>)                                        \
    FIELD(typ_kontr, C<1>)                                         \
    FIELD(ktr_opis, C<60>)                                         \
    FIELD(tresc, M)        /* text of the task */                  \
    FIELD(pracownik, N<6>) /* the employee responsible */          \
    FIELD(prac_opis, C<30>)                                        \
    FIELD(kategoria, N<2>)                                         \
    FIELD(sub_kat, N<2>)                                           \
    FIELD(kat_opis, C<30>)                                         \
    FIELD(priorytet, C<1>)                                         \
    FIELD(osoba, C<50>)                                            \
    FIELD(tel_osoba, C<25>)                                        \
    FIELD(em_osoba, C<60>)                                         \
    FIELD(jak_in, C<1>)                                            \
    FIELD(jak_out, C<1>)                                           \
    FIELD(poziom, C<1>) /* customer satisfaction, "1" to "5" */    \
    FIELD(time_upd, T)                                             \
    FIELD(user_upd, C<4>)                                          \
    FIELD(prac_upd, N<6>)                                          \
    FIELD(time_akt, T)                                             \
    FIELD(user_akt, C<4>)                                          \
    FIELD(prac_akt, N<6>)                                          \
    FIELD(tresc_akt, M)                                            \
    FIELD(time_kon, T)                                             \
    FIELD(user_kon, C<4>)                                          \
    FIELD(prac_kon, N<6>)                                          \
    FIELD(tresc_kon, M)                                            \
    FIELD(time_del, T)                                             \
    FIELD(user_del, C<4>)                                          \
    FIELD(prac_del, N<6>)                                          \
    FIELD(wizyta, C<15, Account>) /* the contractor's account */   \
    FIELD(rekord, N<7>)                                            \
    FIELD(typ_crm, C<3>)                                           \
    FIELD(klasa, C<2>)                                             \
    FIELD(zlecenie, N<6>)                                          \
    FIELD(komentarz, M)                                            \
    FIELD(kontr_kat, C<7>)                                         \
    FIELD(przeznacz, C<3>)                                         \
    FIELD(time_next, T)                                            \
    FIELD(stamp_rej, C<14>)                                        \
    FIELD(stamp_upd, C<14>)
/// A CRM task, contact or logged event.
QAL_ROW(Crm, CRM_FIELDS);
// The tags below take this object as their first argument, so it has to be declared before them.
inline constexpr Table<Crm> CRM{"CRM"};
// Status leads the key, so the tasks of one status lie together, ordered by due date and then by
// termin_g.
inline constexpr Tag<Crm> crm01{CRM, "crm01", {by<&Crm::status>, by<&Crm::termin>, by<&Crm::termin_g>}};
// No date takes part here: within a status, tasks are grouped by przeznacz and then by user_rej.
inline constexpr Tag<Crm> crm02{CRM, "crm02", {by<&Crm::status>, by<&Crm::przeznacz>, by<&Crm::user_rej>}};
// Within one status this gathers a contractor's tasks by due date; time_rej orders those due on
// the same day.
inline constexpr Tag<Crm> crm03{
    CRM, "crm03", {by<&Crm::status>, by<&Crm::kontrahent>, by<&Crm::termin>, by<&Crm::time_rej>}};
// Without status in the key, open and finished tasks mix: of two due on the same day, contractor
// 11 precedes contractor 12 whatever their statuses.
inline constexpr Tag<Crm> crm04{CRM, "crm04", {by<&Crm::termin>, by<&Crm::kontrahent>, by<&Crm::time_rej>}};
/// New tasks only.
inline constexpr Tag<Crm> crm05{
    CRM, "crm05", {by<&Crm::termin>, by<&Crm::termin_g>}, {by<&Crm::status>, TaskStatus::letters(TaskStatus::open)}};
/// Confirmed tasks only.
inline constexpr Tag<Crm> crm06{CRM,
                                "crm06",
                                {by<&Crm::termin>, by<&Crm::termin_g>},
                                {by<&Crm::status>, TaskStatus::letters(TaskStatus::confirmed)}};
/// Finished tasks only.
inline constexpr Tag<Crm> crm07{
    CRM, "crm07", {by<&Crm::termin>, by<&Crm::termin_g>}, {by<&Crm::status>, TaskStatus::letters(TaskStatus::done)}};
// Gives one employee's tasks in due order across all statuses; a reader wanting only open ones has
// to check status itself.
inline constexpr Tag<Crm> crm08{CRM, "crm08", {by<&Crm::pracownik>, by<&Crm::termin>, by<&Crm::termin_g>}};
// Keyed on the contractor's account, not on the number in kontrahent that crm03 and crm04 use.
inline constexpr Tag<Crm> crm09{CRM, "crm09", {by<&Crm::wizyta>, by<&Crm::time_rej>}};
// Has no status condition, so a finished task keeps its place here too.
inline constexpr Tag<Crm> crm10{CRM, "crm10", {by<&Crm::time_next>}};
// The key alone does not settle the order of tasks that share a zlecenie.
inline constexpr Tag<Crm> crm11{CRM, "crm11", {by<&Crm::zlecenie>}};
// As with crm11, the single key part leaves tasks with equal values in no order a reader may rely
// on.
inline constexpr Tag<Crm> crm12{CRM, "crm12", {by<&Crm::kontr_kat>}};

/// The tables of this header, for the catalogue to join.
inline constexpr auto crm_tables = std::to_array<AnyTable>({CRM});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto crm_tags =
    std::to_array<AnyTag>({crm01, crm02, crm03, crm04, crm05, crm06, crm07, crm08, crm09, crm10, crm11, crm12});

} // namespace qal
