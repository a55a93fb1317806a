/*
 * Declares the rows, tables and index tags of settlement lists, algorithms, plans, alternative
 * accounts and several reports. Each `_FIELDS` list is expanded by `QAL_ROW` into a row type; a
 * `Table` gives that type a stored name, and a `Tag` orders the table by some of its fields. The
 * two arrays at the end hand them to the catalogue, so a new table or tag must be added there too.
 * Names matter as much as types: a newly created table is filled from the DBF file of its name,
 * matched by field name.
 */
#pragma once

#include "shell/tables/fields.h"

namespace qal {

// Tables that every book carries for imports and for the family's other programs; no ordinary work reads them.

#define ALGORYTM_FIELDS(FIELD) \
    FIELD(pozycja, N<5>)       \
    FIELD(nazwa, C<50>)        \
    FIELD(status, C<1>)        \
    FIELD(frequency, N<3>)     \
    FIELD(algorytm, C<250>)    \
    FIELD(wartosc, N<19, 5>)   \
    FIELD(wartosc_2, N<19, 5>) \
    FIELD(z_dnia, D)           \
    FIELD(z_dnia_2, D)         \
    FIELD(rodzaj, C<3>)
/// A row of a calculation algorithm.
QAL_ROW(Algorytm, ALGORYTM_FIELDS);
inline constexpr Table<Algorytm> ALGORYTM{"ALGORYTM"};

// `algorytm` is a single character here but 250 in `ALGORYTM`, so the two fields are not
// interchangeable; `wartosc` has the same width and decimals in both.
#define ALGO_PAR_FIELDS(FIELD) \
    FIELD(pozycja, N<5>)       \
    FIELD(nazwa, C<50>)        \
    FIELD(algorytm, C<1>)      \
    FIELD(wartosc, N<19, 5>)
/// A parameter of the calculation algorithms.
QAL_ROW(AlgoPar, ALGO_PAR_FIELDS);
inline constexpr Table<AlgoPar> ALGO_PAR{"ALGO_PAR"};

// The nested lists put their fields in at the place where they stand, so a name written out here
// must not also occur in one of them. Amounts keep two decimals and `ilosc` three: 1.125 fits the
// quantity but not `kwota`.
#define LISTA_FK_FIELDS(FIELD)            \
    FIELD(data, D)                        \
    SOURCE_DOCUMENT_FIELDS(FIELD)         \
    FIELD(data_plat, D)                   \
    SETTLEMENT_KEY_FIELDS(FIELD)          \
    FIELD(kwota, N<16, 2>)                \
    FIELD(ilosc, N<16, 3>)                \
    FIELD(waluta, C<3>)                   \
    FIELD(test, C<1>)                     \
    FIELD(rekord, N<6>)                   \
    FIELD(suma_wplat, N<16, 2>)           \
    FIELD(data_zapl, D)                   \
    FIELD(multi_fak, C<1>)                \
    LINE_KEY_FIELDS(FIELD)                \
    FIELD(odsetki, N<16, 2>)              \
    FIELD(stat_roz, C<1, SettlementRole>) \
    FIELD(kat_1, C<7>)                    \
    FIELD(kat_2, C<7>)                    \
    FIELD(ptaszek, C<1>)
/// An invoice or a payment in a settlement work list.
QAL_ROW(ListaFk, LISTA_FK_FIELDS);
inline constexpr Table<ListaFk> LISTA_FK{"LISTA_FK"};
// A second table of the same row type: a field added to `LISTA_FK_FIELDS` changes both, and the
// next structure check converts both.
inline constexpr Table<ListaFk> LISTA_PL{"LISTA_PL"};

#define LISTA_NZ_FIELDS(FIELD)   \
    FIELD(zakres, C<1>)          \
    FIELD(konto, C<15, Account>) \
    FIELD(strona, C<2, Side>)    \
    FIELD(status, C<1>)
/// An account chosen for settlement.
QAL_ROW(ListaNz, LISTA_NZ_FIELDS);
inline constexpr Table<ListaNz> LISTA_NZ{"LISTA_NZ"};
// The key is made of member pointers, so a renamed field fails to compile here instead of leaving
// an old name in the index. With `zakres` in front, its equal values stand together, sorted by
// account; a search by `konto` alone gains little from this order.
inline constexpr Tag<ListaNz> lista_nz{LISTA_NZ, "lista_nz", {by<&ListaNz::zakres>, by<&ListaNz::konto>}};

// Unlike `ListaFk`, an item carries its own account, side and `zakres`, which lets one list hold
// many accounts.
#define LIST_ZB_FIELDS(FIELD)             \
    FIELD(data, D)                        \
    SOURCE_DOCUMENT_FIELDS(FIELD)         \
    FIELD(data_plat, D)                   \
    SETTLEMENT_KEY_FIELDS(FIELD)          \
    FIELD(kwota, N<16, 2>)                \
    FIELD(ilosc, N<16, 3>)                \
    FIELD(waluta, C<3>)                   \
    FIELD(test, C<1>)                     \
    FIELD(zakres, C<1>)                   \
    FIELD(konto, C<15, Account>)          \
    FIELD(strona, C<2, Side>)             \
    FIELD(status, C<1>)                   \
    FIELD(strona_odn, C<2, Side>)         \
    FIELD(rekord, N<6>)                   \
    FIELD(days, N<6>)                     \
    FIELD(days_2, N<6>)                   \
    FIELD(rodzaj, C<1>)                   \
    FIELD(stat_roz, C<1, SettlementRole>) \
    FIELD(kat_1, C<7>)                    \
    FIELD(kat_2, C<7>)                    \
    FIELD(ptaszek, C<1>)                  \
    FIELD(suma_wplat, N<16, 2>)
/// An item of a collective settlement list.
QAL_ROW(ListZb, LIST_ZB_FIELDS);
inline constexpr Table<ListZb> LIST_ZBN{"LIST_ZBN"};
// Within an account `status` comes before the document fields, so items of one status stand
// together and, among them, those that share `symbol_k`, `dokument_k` and `z_dnia_k` are
// neighbours.
inline constexpr Tag<ListZb> list_zb1{LIST_ZBN,
                                      "list_zb1",
                                      {by<&ListZb::zakres>, by<&ListZb::konto>, by<&ListZb::status>,
                                       by<&ListZb::symbol_k>, by<&ListZb::dokument_k>, by<&ListZb::z_dnia_k>}};
inline constexpr Tag<ListZb> list_zb2{LIST_ZBN, "list_zb2", {by<&ListZb::data>, by<&ListZb::z_dnia>}};
inline constexpr Table<ListZb> LIST_ZBZ{"LIST_ZBZ"};
// Has the same key as `list_zb1`, which gives both tables one order; a change to one key ends that
// unless the other follows. Only `LIST_ZBN` also has a tag by date.
inline constexpr Tag<ListZb> list_zbz{LIST_ZBZ,
                                      "list_zbz",
                                      {by<&ListZb::zakres>, by<&ListZb::konto>, by<&ListZb::status>,
                                       by<&ListZb::symbol_k>, by<&ListZb::dokument_k>, by<&ListZb::z_dnia_k>}};

#define TYP_KONT_FIELDS(FIELD) \
    FIELD(typ_konta, C<1>)     \
    FIELD(opis, C<30>)
/// The name of an account type.
QAL_ROW(TypKont, TYP_KONT_FIELDS);
inline constexpr Table<TypKont> TYP_KONT{"TYP_KONT"};
inline constexpr Tag<TypKont> typ_kont{TYP_KONT, "typ_kont", {by<&TypKont::typ_konta>}};

#define TIR_ROB_FIELDS(FIELD) \
    FIELD(kod1, C<6>)         \
    FIELD(kod2, C<6>)         \
    FIELD(koszt_1, N<16, 2>)  \
    FIELD(koszt_2, N<16, 2>)  \
    FIELD(zysk_1, N<16, 2>)   \
    FIELD(zysk_2, N<16, 2>)   \
    FIELD(ilosc, N<6>)
/// Costs and gains under a pair of codes.
QAL_ROW(TirRob, TIR_ROB_FIELDS);
inline constexpr Table<TirRob> TIR_ROB{"TIR_ROB"};
// The order within the pair counts: codes A and B stand apart from B and A.
inline constexpr Tag<TirRob> tir_rob{TIR_ROB, "tir_rob", {by<&TirRob::kod1>, by<&TirRob::kod2>}};

#define DUMMY_FIELDS(FIELD) FIELD(dummy, C<1>)
/// A row with nothing in it.
QAL_ROW(Dummy, DUMMY_FIELDS);
inline constexpr Table<Dummy> DUMMY{"DUMMY"};
inline constexpr Table<Dummy> DUMMY_H{"DUMMY_H"};

#define PLAN_FIELDS(FIELD)       \
    FIELD(konto, C<15, Account>) \
    FIELD(rok, N<4>)             \
    FIELD(miesiac, N<2>)         \
    PAIR_FIELDS(FIELD, obroty)   \
    FIELD(status, C<1>)          \
    FIELD(data_rej, D)
/// The planned turnover of an account in one month.
QAL_ROW(Plan, PLAN_FIELDS);
inline constexpr Table<Plan> PLAN{"PLAN"};
// The year precedes the month, so an account's December 2024 comes before its January 2025. In C++
// the tag and its table differ only by case, `plan` and `PLAN`.
inline constexpr Tag<Plan> plan{PLAN, "plan", {by<&Plan::konto>, by<&Plan::rok>, by<&Plan::miesiac>}};

// `alt_konto` is plain text of 20 characters, a width that `AltRap` repeats, so a code fits both
// tables uncut.
#define ALT_KNT_FIELDS(FIELD)    \
    FIELD(konto, C<15, Account>) \
    FIELD(alt_konto, C<20>)      \
    FIELD(opis, C<35>)           \
    FIELD(alt_udzial, N<6, 2>)
/// The share of an account in an alternative account.
QAL_ROW(AltKnt, ALT_KNT_FIELDS);
inline constexpr Table<AltKnt> ALT_KNT{"ALT_KNT"};
inline constexpr Tag<AltKnt> alt_knt{ALT_KNT, "alt_knt", {by<&AltKnt::konto>, by<&AltKnt::alt_konto>}};

#define ALT_RAP_FIELDS(FIELD) \
    FIELD(alt_konto, C<20>)   \
    FIELD(kwota, N<16, 2>)
/// The total of an alternative account.
QAL_ROW(AltRap, ALT_RAP_FIELDS);
inline constexpr Table<AltRap> ALT_RAP{"ALT_RAP"};
inline constexpr Tag<AltRap> alt_rap{ALT_RAP, "alt_rap", {by<&AltRap::alt_konto>}};

#define KSP_FIELDS(FIELD)            \
    FIELD(rok, N<4>)                 \
    FIELD(miesiac, N<2>)             \
    FIELD(data, D)                   \
    FIELD(numer, N<6>)               \
    SOURCE_DOCUMENT_FIELDS(FIELD)    \
    FIELD(opis, C<30>)               \
    FIELD(kwota_07, N<16, 2>)        \
    FIELD(kwota_08, N<16, 2>)        \
    FIELD(kwota_09, N<16, 2>)        \
    FIELD(kwota_10, N<16, 2>)        \
    FIELD(kwota_11, N<16, 2>)        \
    FIELD(kwota_12, N<16, 2>)        \
    FIELD(kwota_13, N<16, 2>)        \
    FIELD(kwota_14, N<16, 2>)        \
    FIELD(kwota_15, N<16, 2>)        \
    FIELD(konto_ktr, C<15, Account>) \
    FIELD(nazwa_ktr, C<100>)         \
    FIELD(adres_ktr, C<100>)         \
    FIELD(stanowisko, N<2>)          \
    FIELD(pozycja, N<6>)             \
    FIELD(zapis, N<6>)
/// A line of the revenue book.
QAL_ROW(Ksp, KSP_FIELDS);
inline constexpr Table<Ksp> KSP{"KSP"};
// `rok` and `miesiac` are stored fields, not worked out from `data`, so a line stands under the
// month they name, whatever its date. The key sets no order among lines of the same day.
inline constexpr Tag<Ksp> ksp{KSP, "ksp", {by<&Ksp::rok>, by<&Ksp::miesiac>, by<&Ksp::data>}};

#define DEK_AUT_FIELDS(FIELD) \
    FIELD(nazwa, C<12>)       \
    FIELD(counter, N<3>)
/// A named counter of automatic postings.
QAL_ROW(DekAut, DEK_AUT_FIELDS);
inline constexpr Table<DekAut> DEK_AUT{"DEK_AUT"};
inline constexpr Tag<DekAut> dek_aut{DEK_AUT, "dek_aut", {by<&DekAut::nazwa>}};

// Each stem becomes part of the field names that `PAIR_FIELDS` makes. `or` is a C++ keyword, so it
// can serve only as such a stem; a field named `or` alone would not compile.
#define SO_ROB_FIELDS(FIELD)     \
    FIELD(konto, C<15, Account>) \
    FIELD(filtr, C<1>)           \
    FIELD(opis, C<60>)           \
    PAIR_FIELDS(FIELD, bo)       \
    PAIR_FIELDS(FIELD, or)       \
    PAIR_FIELDS(FIELD, om)       \
    PAIR_FIELDS(FIELD, sa)
/// An account in a trial balance.
QAL_ROW(SoRob, SO_ROB_FIELDS);
inline constexpr Table<SoRob> SO_ROB{"SO_ROB"};

// The first three fields match those of `SO_ROB`; one stem for each month then takes the place of
// the four stems there.
#define ROK_ROB_FIELDS(FIELD)    \
    FIELD(konto, C<15, Account>) \
    FIELD(filtr, C<1>)           \
    FIELD(opis, C<60>)           \
    PAIR_FIELDS(FIELD, p01)      \
    PAIR_FIELDS(FIELD, p02)      \
    PAIR_FIELDS(FIELD, p03)      \
    PAIR_FIELDS(FIELD, p04)      \
    PAIR_FIELDS(FIELD, p05)      \
    PAIR_FIELDS(FIELD, p06)      \
    PAIR_FIELDS(FIELD, p07)      \
    PAIR_FIELDS(FIELD, p08)      \
    PAIR_FIELDS(FIELD, p09)      \
    PAIR_FIELDS(FIELD, p10)      \
    PAIR_FIELDS(FIELD, p11)      \
    PAIR_FIELDS(FIELD, p12)
/// An account in a statement of twelve months.
QAL_ROW(RokRob, ROK_ROB_FIELDS);
inline constexpr Table<RokRob> ROK_ROB{"ROK_ROB"};

/// The tables of this header, for the catalogue to join.
inline constexpr auto carried_tables =
    std::to_array<AnyTable>({ALGORYTM, LISTA_FK, LISTA_NZ, LISTA_PL, TYP_KONT, LIST_ZBN, LIST_ZBZ, TIR_ROB, DUMMY,
                             DUMMY_H, PLAN, ALT_KNT, ALT_RAP, KSP, DEK_AUT, ALGO_PAR, SO_ROB, ROK_ROB});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto carried_tags = std::to_array<AnyTag>(
    {alt_knt, typ_kont, plan, ksp, alt_rap, tir_rob, dek_aut, list_zb1, list_zb2, list_zbz, lista_nz});

} // namespace qal
