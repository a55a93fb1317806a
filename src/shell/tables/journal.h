#pragma once

#include "shell/tables/fields.h"

namespace qal {

#define ZAPISY_FIELDS(FIELD)                                                                \
    LINE_KEY_FIELDS(FIELD)                                                                  \
    FIELD(data, D)     /* posting date */                                                   \
    FIELD(numer, N<6>) /* running number within the symbol */                               \
    SOURCE_DOCUMENT_FIELDS(FIELD)                                                           \
    FIELD(data_plat, D) /* payment term */                                                  \
    SETTLEMENT_KEY_FIELDS(FIELD)                                                            \
    FIELD(kwota, N<16, 2>)                                                                  \
    FIELD(ilosc, N<17, 3>) /* quantity or currency amount */                                \
    FIELD(waluta, C<3>)                                                                     \
    FIELD(cena, N<17, 3>) /* unit price or exchange rate */                                 \
    FIELD(konto, C<15, Account>)                                                            \
    FIELD(rodzaj, C<1, AccountKind>) /* the account's kind when the line was typed */       \
    FIELD(rodzaj_2, C<1>)                                                                   \
    FIELD(strona, C<2, Side>)                                                               \
    FIELD(opis, C<50>)                                                                      \
    FIELD(opis_2, C<50>)                                                                    \
    FIELD(data_rej, D)      /* the day of posting */                                        \
    FIELD(uzytkownik, C<4>) /* login of the user who posted */                              \
    FIELD(wskaznik, C<3, InstalmentMark>)                                                   \
    FIELD(password, C<12>)                                                                  \
    FIELD(system, C<3>) /* the program that wrote the posting file */                       \
    FIELD(magazyn, N<3>)                                                                    \
    FIELD(num_ewid, N<8>)                                                                   \
    FIELD(data_dok, D)                                                                      \
    FIELD(stat_roz, C<1, SettlementRole>) /* role fixed by hand: "F" charge, "Z" payment */ \
    FIELD(rozlicz, C<1, SettledMark>)     /* "R" once fully settled */                      \
    FIELD(rekord, N<7>)                                                                     \
    FIELD(kat_1, C<7>)                                                                      \
    FIELD(kat_2, C<7>)                                                                      \
    FIELD(time_rej, T)                                                                      \
    FIELD(data_not, D) /* the last interest note that had the line */                       \
    FIELD(num_not, N<6>)                                                                    \
    FIELD(il_not, N<3>)                                                                     \
    FIELD(data_wez, D)                                                                      \
    FIELD(num_wez, N<6>)                                                                    \
    FIELD(il_wez, N<3>)                                                                     \
    FIELD(time_upd, T)                                                                      \
    FIELD(prac_upd, N<6>) /* employee number of the last editor */                          \
    FIELD(time_trn, T)                                                                      \
    FIELD(ext_id, C<15>) /* external identifier of the document */
/// A posted line.
QAL_ROW(Zapis, ZAPISY_FIELDS);

/// The journal.
inline constexpr Table<Zapis> ZAPISY{"ZAPISY"};
/// By the journal line key.
inline constexpr Tag<Zapis> zapisy1{
    ZAPISY,
    "zapisy1",
    {by<&Zapis::rok>, by<&Zapis::miesiac>, by<&Zapis::stanowisko>, by<&Zapis::pozycja>, by<&Zapis::zapis>}};
/// By posting date, then account.
inline constexpr Tag<Zapis> zapisy2{ZAPISY,
                                    "zapisy2",
                                    {by<&Zapis::rok>, by<&Zapis::miesiac>, by<&Zapis::data>, by<&Zapis::konto>,
                                     by<&Zapis::stanowisko>, by<&Zapis::pozycja>, by<&Zapis::zapis>}};
/// What settling an account reads of its lines besides the account's key: an account of many thousand lines is read
/// from the index of its account alone, where they lie together.
inline constexpr KeyPart settled_fields[] = {
    by<&Zapis::symbol>,   by<&Zapis::dokument>,   by<&Zapis::z_dnia>,   by<&Zapis::data_plat>,
    by<&Zapis::symbol_k>, by<&Zapis::dokument_k>, by<&Zapis::z_dnia_k>, by<&Zapis::kwota>,
    by<&Zapis::ilosc>,    by<&Zapis::waluta>,     by<&Zapis::strona>,   by<&Zapis::opis>,
    by<&Zapis::opis_2>,   by<&Zapis::wskaznik>,   by<&Zapis::stat_roz>, by<&Zapis::rozlicz>};
/// By account, then posting date.
inline constexpr Tag<Zapis> zapisy3{ZAPISY,
                                    "zapisy3",
                                    {by<&Zapis::konto>, by<&Zapis::rok>, by<&Zapis::miesiac>, by<&Zapis::data>,
                                     by<&Zapis::stanowisko>, by<&Zapis::pozycja>, by<&Zapis::zapis>},
                                    {},
                                    settled_fields};
/// By payment term.
inline constexpr Tag<Zapis> zapisy4{
    ZAPISY,
    "zapisy4",
    {by<&Zapis::data_plat>, by<&Zapis::konto>, by<&Zapis::stanowisko>, by<&Zapis::pozycja>, by<&Zapis::zapis>}};
/// By posting date.
inline constexpr Tag<Zapis> zapisy5{ZAPISY,
                                    "zapisy5",
                                    {by<&Zapis::rok>, by<&Zapis::miesiac>, by<&Zapis::data>, by<&Zapis::stanowisko>,
                                     by<&Zapis::pozycja>, by<&Zapis::zapis>}};
/// By document number.
inline constexpr Tag<Zapis> zapisy6{
    ZAPISY, "zapisy6", {by<&Zapis::dokument>, by<&Zapis::z_dnia>, by<&Zapis::data>, by<&Zapis::konto>}};
/// By the first category, then account.
inline constexpr Tag<Zapis> zapisy7{ZAPISY,
                                    "zapisy7",
                                    {by<&Zapis::kat_1>, by<&Zapis::konto>, by<&Zapis::rok>, by<&Zapis::miesiac>,
                                     by<&Zapis::data>, by<&Zapis::stanowisko>, by<&Zapis::pozycja>, by<&Zapis::zapis>}};
/// By the second category, then account.
inline constexpr Tag<Zapis> zapisy8{ZAPISY,
                                    "zapisy8",
                                    {by<&Zapis::kat_2>, by<&Zapis::konto>, by<&Zapis::rok>, by<&Zapis::miesiac>,
                                     by<&Zapis::data>, by<&Zapis::stanowisko>, by<&Zapis::pozycja>, by<&Zapis::zapis>}};
/// By document; its lines follow in the order in which they were stored.
inline constexpr Tag<Zapis> zapisy9{
    ZAPISY, "zapisy9", {by<&Zapis::rok>, by<&Zapis::miesiac>, by<&Zapis::stanowisko>, by<&Zapis::pozycja>}};
/// By external identifier.
inline constexpr Tag<Zapis> zapisy10{
    ZAPISY,
    "zapisy10",
    {by<&Zapis::ext_id>, by<&Zapis::rok>, by<&Zapis::miesiac>, by<&Zapis::stanowisko>, by<&Zapis::pozycja>}};

/// Compensating entries, which count in settlements but not in the ledger.
inline constexpr Table<Zapis> ZAP_DOD{"ZAP_DOD"};
/// By the journal line key.
inline constexpr Tag<Zapis> zap_d1{
    ZAP_DOD,
    "zap_d1",
    {by<&Zapis::rok>, by<&Zapis::miesiac>, by<&Zapis::stanowisko>, by<&Zapis::pozycja>, by<&Zapis::zapis>}};
/// By account, then posting date.
inline constexpr Tag<Zapis> zap_d3{ZAP_DOD,
                                   "zap_d3",
                                   {by<&Zapis::konto>, by<&Zapis::rok>, by<&Zapis::miesiac>, by<&Zapis::data>,
                                    by<&Zapis::stanowisko>, by<&Zapis::pozycja>, by<&Zapis::zapis>},
                                   {},
                                   settled_fields};

/// The tables of this header, for the catalogue to join.
inline constexpr auto journal_tables = std::to_array<AnyTable>({ZAPISY, ZAP_DOD});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto journal_tags = std::to_array<AnyTag>(
    {zapisy1, zapisy2, zapisy3, zapisy4, zapisy5, zapisy6, zapisy7, zapisy8, zapisy9, zapisy10, zap_d1, zap_d3});

} // namespace qal
