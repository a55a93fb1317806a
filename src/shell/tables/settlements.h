/*
 * Declares the rows, tables and tags for interest notes, payment demands, the traces of deleted
 * ones, and archived payment orders. Notes and demands are each split into a head row and part
 * rows, joined by key values that both hold: date, hour and number for a note, number and
 * registration time for a demand. The parts also carry the key of a journal line, so a search can
 * start from the line as well. The arrays at the end pass the tables and tags to the catalogue,
 * and a new one must be added there.
 */
#pragma once

#include "shell/tables/fields.h"

namespace qal {

// The note is identified by data_rej, godzina and num_ewid together. The row has a time_rej too,
// but not_a1 does not use it, unlike the tags of the demands.
#define NOT_ARCH_FIELDS(FIELD)   \
    FIELD(data_rej, D)           \
    FIELD(godzina, C<8>)         \
    FIELD(num_ewid, N<6>)        \
    FIELD(il_wplat, N<3>)        \
    FIELD(numer, N<6>)           \
    FIELD(data_noty, D)          \
    FIELD(odsetki, N<16, 2>)     \
    FIELD(kwota, N<16, 2>)       \
    FIELD(konto, C<15, Account>) \
    FIELD(status, C<1>)          \
    FIELD(uzytkownik, C<4>)      \
    FIELD(time_rej, T)           \
    FIELD(time_trn, T)           \
    FIELD(prac_rej, N<6>)
/// A registered interest note.
QAL_ROW(NotArch, NOT_ARCH_FIELDS);
inline constexpr Table<NotArch> NOT_ARCH{"NOT_ARCH"};
// The same three parts in the same order make up not_p1, so a note's values lead straight to its
// charges.
inline constexpr Tag<NotArch> not_a1{
    NOT_ARCH, "not_a1", {by<&NotArch::data_rej>, by<&NotArch::godzina>, by<&NotArch::num_ewid>}};
// For work on one account: its notes stand together by date. The status comes last, so it narrows
// a search only once account and date are both fixed.
inline constexpr Tag<NotArch> not_a2{
    NOT_ARCH, "not_a2", {by<&NotArch::konto>, by<&NotArch::data_noty>, by<&NotArch::status>}};
// The parts of not_a2 in reverse, for work on one status across accounts: a span of dates within
// that status is one unbroken run.
inline constexpr Tag<NotArch> not_a3{
    NOT_ARCH, "not_a3", {by<&NotArch::status>, by<&NotArch::data_noty>, by<&NotArch::konto>}};

// The first three fields repeat the key of the note and must equal those in its NotArch row. The
// members konto, status and il_wplat are held in both rows as well, and nothing in the
// declarations keeps them equal.
#define NOT_PART_FIELDS(FIELD)    \
    FIELD(data_rej, D)            \
    FIELD(godzina, C<8>)          \
    FIELD(num_ewid, N<6>)         \
    LINE_KEY_FIELDS(FIELD)        \
    FIELD(data, D)                \
    FIELD(numer, N<6>)            \
    SOURCE_DOCUMENT_FIELDS(FIELD) \
    FIELD(kwota, N<16, 2>)        \
    FIELD(data_plat, D)           \
    FIELD(data_zapl, D)           \
    FIELD(il_wplat, N<3>)         \
    FIELD(odsetki, N<16, 2>)      \
    FIELD(konto, C<15, Account>)  \
    FIELD(status, C<1>)           \
    FIELD(time_rej, T)
/// A charge on an interest note.
QAL_ROW(NotPart, NOT_PART_FIELDS);
inline constexpr Table<NotPart> NOT_PART{"NOT_PART"};
inline constexpr Tag<NotPart> not_p1{
    NOT_PART, "not_p1", {by<&NotPart::data_rej>, by<&NotPart::godzina>, by<&NotPart::num_ewid>}};
// The first five parts name a journal line; they are not spelled out in the list above but come
// from the shared field lists it expands. With the status last, the charges for one line stay
// together whatever their status, and a full key picks out a single status.
inline constexpr Tag<NotPart> not_p2{NOT_PART,
                                     "not_p2",
                                     {by<&NotPart::rok>, by<&NotPart::miesiac>, by<&NotPart::stanowisko>,
                                      by<&NotPart::pozycja>, by<&NotPart::zapis>, by<&NotPart::status>}};

// A demand is identified by num_ewid and time_rej together, and its items repeat both.
#define WEZ_LIST_FIELDS(FIELD)                                          \
    FIELD(rodzaj, C<1>) /* level, "1" to "3" */                         \
    FIELD(time_rej, T)                                                  \
    FIELD(user_rej, C<4>)                                               \
    FIELD(prac_rej, N<6>)                                               \
    FIELD(konto, C<15, Account>)                                        \
    FIELD(dzien, D)        /* the day as of which the debt is stated */ \
    FIELD(kwota, N<16, 2>) /* the demanded amount in full */            \
    FIELD(waluta, C<3>)                                                 \
    FIELD(ilosc, N<10, 2>)                                              \
    FIELD(data, D)                                                      \
    FIELD(num_ewid, N<8>)                                               \
    FIELD(uwaga_1, M)                                                   \
    FIELD(uwaga_2, M)                                                   \
    FIELD(time_trn, T)
/// A registered payment demand.
QAL_ROW(WezList, WEZ_LIST_FIELDS);
inline constexpr Table<WezList> WEZ_LIST{"WEZ_LIST"};
// Begins with the number, as wez_par1 does, so the same pair of values serves for the demand and
// its items.
inline constexpr Tag<WezList> wez_list1{WEZ_LIST, "wez_list1", {by<&WezList::num_ewid>, by<&WezList::time_rej>}};
inline constexpr Tag<WezList> wez_list2{WEZ_LIST, "wez_list2", {by<&WezList::konto>, by<&WezList::data>}};
// The pair of wez_list1 turned round, which lists the demands in the order they were registered;
// the number only separates those with an equal time.
inline constexpr Tag<WezList> wez_list3{WEZ_LIST, "wez_list3", {by<&WezList::time_rej>, by<&WezList::num_ewid>}};

// Both num_ewid and time_rej must be copied from the WezList row. With the number alone, the items
// of two demands that share a number would run together.
#define WEZ_PART_FIELDS(FIELD)                                 \
    FIELD(num_ewid, N<8>)                                      \
    FIELD(time_rej, T)                                         \
    FIELD(kwota, N<16, 2>) /* in full, as the list shows it */ \
    FIELD(waluta, C<3>)                                        \
    FIELD(ilosc, N<10, 2>)                                     \
    FIELD(typ, C<1>) /* "F" charge, "Z" payment */             \
    SOURCE_DOCUMENT_FIELDS(FIELD)                              \
    SETTLEMENT_KEY_FIELDS(FIELD)                               \
    FIELD(opis, C<50>)                                         \
    FIELD(opis_2, C<50>)                                       \
    FIELD(konto, C<15, Account>)                               \
    FIELD(termin, D)                                           \
    FIELD(dni, N<6>) /* days overdue */                        \
    LINE_KEY_FIELDS(FIELD)
/// An open item on a payment demand.
QAL_ROW(WezPart, WEZ_PART_FIELDS);
inline constexpr Table<WezPart> WEZ_PART{"WEZ_PART"};
inline constexpr Tag<WezPart> wez_par1{WEZ_PART, "wez_par1", {by<&WezPart::num_ewid>, by<&WezPart::time_rej>}};
// Leads from a journal line to the demands it stands on. Unlike not_p2 it ends with zapis, as
// WezPart has no status.
inline constexpr Tag<WezPart> wez_par2{
    WEZ_PART,
    "wez_par2",
    {by<&WezPart::rok>, by<&WezPart::miesiac>, by<&WezPart::stanowisko>, by<&WezPart::pozycja>, by<&WezPart::zapis>}};

// The rodzaj tells whether the other values refer to a note or a demand. The num_ewid is N<8>, as
// for demands, which leaves room for the N<6> number of a note. Here time_rej belongs to the
// deleted item, while time_del is the time of the deletion.
#define DEL_ZAP_FIELDS(FIELD)                \
    FIELD(rodzaj, C<3>) /* "NOT" or "WEZ" */ \
    FIELD(num_ewid, N<8>)                    \
    FIELD(konto, C<15, Account>)             \
    FIELD(time_rej, T)                       \
    LINE_KEY_FIELDS(FIELD)                   \
    FIELD(time_del, T)                       \
    FIELD(user_del, C<4>)                    \
    FIELD(prac_del, N<6>)
/// The trace of a deleted note or demand.
QAL_ROW(DelZap, DEL_ZAP_FIELDS);
// No tag is declared for this table, so there is no key to search it by.
inline constexpr Table<DelZap> DEL_ZAPS{"DEL_ZAPS"};

// Names, tax number, bank lines and title lines stand in the row itself, so an order can be read
// without looking up its account.
#define ARCH_PL_FIELDS(FIELD)    \
    FIELD(konto, C<15, Account>) \
    FIELD(opis, C<50>)           \
    FIELD(nazwa_1, C<50>)        \
    FIELD(nazwa_2, C<50>)        \
    FIELD(nazwa_3, C<50>)        \
    FIELD(nazwa_4, C<50>)        \
    FIELD(nip, C<14>)            \
    FIELD(bank_1, C<40>)         \
    FIELD(bank_2, C<40>)         \
    FIELD(bank_3, C<40>)         \
    FIELD(tyt_1, C<40>)          \
    FIELD(tyt_2, C<40>)          \
    FIELD(tyt_3, C<40>)          \
    FIELD(kwota, N<16, 2>)       \
    FIELD(data, D)               \
    FIELD(data_prz, D)           \
    FIELD(godz_prz, C<5>)        \
    FIELD(data_rej, D)           \
    FIELD(status, C<1>)          \
    FIELD(data_wys, D)
/// An archived payment order.
QAL_ROW(ArchPl, ARCH_PL_FIELDS);
inline constexpr Table<ArchPl> ARCH_PL{"ARCH_PL"};
inline constexpr Tag<ArchPl> arch_pl1{ARCH_PL, "arch_pl1", {by<&ArchPl::konto>}};
// Uses the text as it stands, not by_capitals as grp_rap3 does for names.
inline constexpr Tag<ArchPl> arch_pl2{ARCH_PL, "arch_pl2", {by<&ArchPl::opis>}};
// The amount alone is the key, so orders of equal amount stand together and have to be told apart
// by their other fields.
inline constexpr Tag<ArchPl> arch_pl3{ARCH_PL, "arch_pl3", {by<&ArchPl::kwota>}};

/// The tables of this header, for the catalogue to join.
inline constexpr auto settlements_tables =
    std::to_array<AnyTable>({ARCH_PL, NOT_ARCH, NOT_PART, WEZ_LIST, WEZ_PART, DEL_ZAPS});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto settlements_tags =
    std::to_array<AnyTag>({arch_pl1, arch_pl2, arch_pl3, not_a1, not_a2, not_a3, not_p1, not_p2, wez_list1, wez_list2,
                           wez_list3, wez_par1, wez_par2});

} // namespace qal
