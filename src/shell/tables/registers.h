/*
 * Declares the rows, tables and tags of the VAT registers: the registers themselves, their state
 * by month, the purchase and sales entries, and the contractors of those entries. A field list is
 * a macro that QAL_ROW turns into a row type; a table is built on that type, and a tag names the
 * table and its key members. Purchase and sales entries take their amounts from one shared list,
 * so net_at and vat_at work on either. An entry and its contractor meet through the register,
 * position and registration time that both hold. A new table or tag must also go into the arrays
 * at the end.
 */
#pragma once

#include "shell/register_codes.h"
#include "shell/tables/fields.h"
#include "shell/trade_status.h"
#include "shell/vat_rates.h"

namespace qal {

// The list goes to QAL_ROW by name, without its parentheses, and is expanded with a FIELD macro
// later. Angle brackets do not protect a comma from the preprocessor, so C<1, RegisterType>
// arrives as two arguments and FIELD has to be variadic. The name status changes its sense within
// this header: here it holds a RegisterType, in RejList a plain character, and in the entries a
// TradeStatus.
#define REJESTR_FIELDS(FIELD)         \
    FIELD(rejestr, N<2>)              \
    FIELD(nazwa, C<50>)               \
    FIELD(status, C<1, RegisterType>) \
    FIELD(rodzaj, C<1, WithdrawnMark>)
/// A VAT register.
QAL_ROW(Rejestr, REJESTR_FIELDS);
// The constant and the quoted name are independent of each other: renaming the one leaves the
// other as it was.
inline constexpr Table<Rejestr> REJESTRY{"REJESTRY"};
// The constant differs from its table's only in case, and the two have different types. The key is
// the register number alone, an N<2> field that RejList, both kinds of entry and Adres also carry,
// so a row of any of them can lead back to its register.
inline constexpr Tag<Rejestr> rejestry{REJESTRY, "rejestry", {by<&Rejestr::rejestr>}};

// One row stands for a register, a year and a month together, so register 3 in May 2024 is the row
// with 3, 2024 and 5. The status here has no code type, unlike the one in Rejestr, so the compiler
// does not tie its character to any set of values.
#define REJ_LIST_FIELDS(FIELD) \
    FIELD(rejestr, N<2>)       \
    FIELD(rok, N<4>)           \
    FIELD(miesiac, N<2>)       \
    FIELD(status, C<1>)        \
    FIELD(data_rej, D)
/// The status of a register in one month.
QAL_ROW(RejList, REJ_LIST_FIELDS);
inline constexpr Table<RejList> REJ_LIST{"REJ_LIST"};
// The parts run from the register to the year to the month, which keeps the months of one register
// together and in calendar order. With the month ahead of the year, May 2023 and May 2024 would
// stand side by side instead. The entry tags r_zakup1 and r_sprz1 begin with the same three parts,
// so the key of a row here also marks off the entries of that month.
inline constexpr Tag<RejList> rej_list{
    REJ_LIST, "rej_list", {by<&RejList::rejestr>, by<&RejList::rok>, by<&RejList::miesiac>}};

/// What purchase and sales entries share: the document, and a net and a VAT amount for each rate.
#define VAT_ENTRY_FIELDS(FIELD) \
    FIELD(data, D)              \
    FIELD(dokument, C<30>)      \
    FIELD(kontrahent, N<6>)     \
    FIELD(brutto, N<16, 2>)     \
    FIELD(netto_np, N<16, 2>)   \
    FIELD(netto_zw, N<16, 2>)   \
    FIELD(netto_0, N<16, 2>)    \
    FIELD(netto_2, N<16, 2>)    \
    FIELD(netto_3, N<16, 2>)    \
    FIELD(netto_4, N<16, 2>)    \
    FIELD(netto_5, N<16, 2>)    \
    FIELD(netto_6, N<16, 2>)    \
    FIELD(netto_7, N<16, 2>)    \
    FIELD(netto_8, N<16, 2>)    \
    FIELD(netto_9, N<16, 2>)    \
    FIELD(netto_12, N<16, 2>)   \
    FIELD(netto_17, N<16, 2>)   \
    FIELD(netto_22, N<16, 2>)   \
    FIELD(netto_23, N<16, 2>)   \
    FIELD(netto_24, N<16, 2>)   \
    FIELD(vat_2, N<16, 2>)      \
    FIELD(vat_3, N<16, 2>)      \
    FIELD(vat_4, N<16, 2>)      \
    FIELD(vat_5, N<16, 2>)      \
    FIELD(vat_6, N<16, 2>)      \
    FIELD(vat_7, N<16, 2>)      \
    FIELD(vat_8, N<16, 2>)      \
    FIELD(vat_9, N<16, 2>)      \
    FIELD(vat_12, N<16, 2>)     \
    FIELD(vat_17, N<16, 2>)     \
    FIELD(vat_22, N<16, 2>)     \
    FIELD(vat_23, N<16, 2>)     \
    FIELD(vat_24, N<16, 2>)     \
    FIELD(akcyza, N<16, 2>)     \
    FIELD(proc_akz, N<7, 2>)

/// The net fields of an entry row by rate, in the order of `all_rates`: `row.*netto_by_rate<Zakup>[index_of(rate)]`.
template <class Row>
inline constexpr std::array<Amount Row::*, all_rates.size()> netto_by_rate{
    &Row::netto_24, &Row::netto_23, &Row::netto_22, &Row::netto_17, &Row::netto_12, &Row::netto_9,
    &Row::netto_8,  &Row::netto_7,  &Row::netto_6,  &Row::netto_5,  &Row::netto_4,  &Row::netto_3,
    &Row::netto_2,  &Row::netto_0,  &Row::netto_zw, &Row::netto_np};
/// The VAT fields by rate, for the taxed rates, which lead `all_rates`.
template <class Row>
inline constexpr std::array<Amount Row::*, index_of(Rate::p0)> vat_by_rate{
    &Row::vat_24, &Row::vat_23, &Row::vat_22, &Row::vat_17, &Row::vat_12, &Row::vat_9, &Row::vat_8,
    &Row::vat_7,  &Row::vat_6,  &Row::vat_5,  &Row::vat_4,  &Row::vat_3,  &Row::vat_2};

/// An entry's net amount at a rate.
template <class Row>
constexpr Amount net_at(const Row& row, Rate rate)
{
    // The rate needs no check, because the array has a place for each rate in all_rates, the
    // untaxed ones included. The position comes from index_of alone: netto_24 stands at 0,
    // netto_23 at 1, and netto_0, netto_zw and netto_np at 13 to 15. The pointers must keep to the
    // order of all_rates, since two swapped ones still compile and yield another rate's amount. A
    // pointer too few compiles as well and leaves a null member pointer at the end, which must not
    // be dereferenced.
    return row.*netto_by_rate<Row>[index_of(rate)];
}
/// An entry's VAT at a rate; none for a rate that is not taxed.
template <class Row>
constexpr Amount vat_at(const Row& row, Rate rate)
{
    // The test guards the lookup: vat_by_rate lists 13 pointers, at 0 to 12, ending with vat_2.
    // For Rate::p0 the index would be 13, one past the end, so the conditional yields a default
    // Amount and leaves the array alone. This relies on is_taxed being true just for the rates
    // ahead of p0 in all_rates; a taxed rate placed after p0 would read beyond the array.
    return is_taxed(rate) ? row.*vat_by_rate<Row>[index_of(rate)] : Amount();
}

// VAT_ENTRY_FIELDS is expanded in the middle of the list, which gives Zakup the same amount
// members as Sprzedaz; the templates above find them by those names. Remarks in the list have to
// be block comments, because the backslashes join it into one line and a // would swallow the
// fields that follow. The num_ewid here is text, C<11>, whereas in Dekret it is a number, so the
// two cannot be compared without conversion.
#define ZAKUP_FIELDS(FIELD)                                                    \
    FIELD(rejestr, N<2>)                                                       \
    FIELD(pozycja, N<6>)                                                       \
    FIELD(data_wp, D) /* date of receipt */                                    \
    VAT_ENTRY_FIELDS(FIELD)                                                    \
    FIELD(kwota_nodl, N<16, 2>)                                                \
    FIELD(kwota_zw, N<16, 2>)                                                  \
    FIELD(num_ewid, C<11>)                                                     \
    FIELD(licz_porz, N<5>) /* number within the register's month */            \
    FIELD(miesiac, N<2>)                                                       \
    FIELD(rok, N<4>)                                                           \
    FIELD(data_rej, D)                                                         \
    FIELD(r_zap, N<4>) /* year, month, station and position of the document */ \
    FIELD(m_zap, N<2>)                                                         \
    FIELD(s_zap, N<2>)                                                         \
    FIELD(p_zap, N<6>)                                                         \
    FIELD(przedmiot, C<40>)                                                    \
    FIELD(user, C<4>)                                                          \
    FIELD(numer, N<6>)                                                         \
    FIELD(data_zapl, D) /* payment term */                                     \
    FIELD(time_rej, T)                                                         \
    FIELD(status, C<1, TradeStatus>)                                           \
    FIELD(usl, C<1>) /* services */                                            \
    FIELD(est, C<1>) /* fixed asset */                                         \
    FIELD(mar, C<1>) /* margin scheme */                                       \
    FIELD(obc, C<1>) /* reverse charge */                                      \
    FIELD(poj, C<1>) /* vehicles */                                            \
    FIELD(k_47, C<1>)                                                          \
    FIELD(k_48, C<1>)                                                          \
    FIELD(k_49, C<1>)                                                          \
    FIELD(k_50, C<1>)                                                          \
    FIELD(mpp, C<1>) /* split payment */                                       \
    FIELD(imp, C<1>)                                                           \
    FIELD(mk, C<1>)                                                            \
    FIELD(wew, C<1>)                                                           \
    FIELD(dummy, C<3>)
/// An entry of a purchase register. Its markers hold "T" or "N".
QAL_ROW(Zakup, ZAKUP_FIELDS);
// The three tags below serve three ways in: a month of a register, the journal document, and the
// single entry. Changing rejestr or time_rej in a row changes more than its place in a tag, as its
// Adres row is found by the same values.
inline constexpr Table<Zakup> R_ZAKUP{"R_ZAKUP"};
/// By register, month and date of receipt.
inline constexpr Tag<Zakup> r_zakup1{
    R_ZAKUP, "r_zakup1", {by<&Zakup::rejestr>, by<&Zakup::rok>, by<&Zakup::miesiac>, by<&Zakup::data_wp>}};
/// By the linked journal document.
inline constexpr Tag<Zakup> r_zakup2{
    R_ZAKUP, "r_zakup2", {by<&Zakup::r_zap>, by<&Zakup::m_zap>, by<&Zakup::s_zap>, by<&Zakup::p_zap>}};
/// By the entry's key.
inline constexpr Tag<Zakup> r_zakup3{
    R_ZAKUP, "r_zakup3", {by<&Zakup::rejestr>, by<&Zakup::pozycja>, by<&Zakup::time_rej>}};

// The members rejestr, pozycja, time_rej, rok, miesiac and the four ending in _zap have the same
// names and types as in Zakup, so a template can handle both rows. The date at the head does not:
// it is data_sp here and data_wp there. The amounts kwota_nodl and kwota_zw exist in purchases
// only, and the gtu_ markers in sales only. A field that both rows need in common belongs in
// VAT_ENTRY_FIELDS, not in one of the two lists.
#define SPRZEDAZ_FIELDS(FIELD)                                                 \
    FIELD(rejestr, N<2>)                                                       \
    FIELD(pozycja, N<6>)                                                       \
    FIELD(data_sp, D) /* date of sale */                                       \
    VAT_ENTRY_FIELDS(FIELD)                                                    \
    FIELD(status, C<1, TradeStatus>)                                           \
    FIELD(num_ewid, C<11>)                                                     \
    FIELD(licz_porz, N<5>) /* number within the register's month */            \
    FIELD(miesiac, N<2>)                                                       \
    FIELD(rok, N<4>)                                                           \
    FIELD(data_rej, D)                                                         \
    FIELD(r_zap, N<4>) /* year, month, station and position of the document */ \
    FIELD(m_zap, N<2>)                                                         \
    FIELD(s_zap, N<2>)                                                         \
    FIELD(p_zap, N<6>)                                                         \
    FIELD(user, C<4>)                                                          \
    FIELD(numer, N<6>)                                                         \
    FIELD(data_zapl, D) /* payment term */                                     \
    FIELD(time_rej, T)                                                         \
    FIELD(przedmiot, C<40>)                                                    \
    FIELD(usl, C<1>)                                                           \
    FIELD(est, C<1>)                                                           \
    FIELD(mar, C<1>)                                                           \
    FIELD(obc, C<1>)                                                           \
    FIELD(poj, C<1>)                                                           \
    FIELD(mpp, C<1>)                                                           \
    FIELD(gtu_01, C<1>)                                                        \
    FIELD(gtu_02, C<1>)                                                        \
    FIELD(gtu_03, C<1>)                                                        \
    FIELD(gtu_04, C<1>)                                                        \
    FIELD(gtu_05, C<1>)                                                        \
    FIELD(gtu_06, C<1>)                                                        \
    FIELD(gtu_07, C<1>)                                                        \
    FIELD(gtu_08, C<1>)                                                        \
    FIELD(gtu_09, C<1>)                                                        \
    FIELD(gtu_10, C<1>)                                                        \
    FIELD(gtu_11, C<1>)                                                        \
    FIELD(gtu_12, C<1>)                                                        \
    FIELD(gtu_13, C<1>)                                                        \
    FIELD(sw, C<1>)                                                            \
    FIELD(ee, C<1>)                                                            \
    FIELD(wsto_ee, C<1>)                                                       \
    FIELD(ied, C<1>)                                                           \
    FIELD(tp, C<1>)                                                            \
    FIELD(tt_wnt, C<1>)                                                        \
    FIELD(tt_d, C<1>)                                                          \
    FIELD(mr_t, C<1>)                                                          \
    FIELD(mr_uz, C<1>)                                                         \
    FIELD(i_42, C<1>)                                                          \
    FIELD(i_63, C<1>)                                                          \
    FIELD(b_spv, C<1>)                                                         \
    FIELD(b_spv_dost, C<1>)                                                    \
    FIELD(b_mpv_prow, C<1>)                                                    \
    FIELD(korektapod, C<1>)                                                    \
    FIELD(ro, C<1>)                                                            \
    FIELD(fp, C<1>)
/// An entry of a sales register. Its markers hold "T" or "N" and mostly bear their JPK names.
QAL_ROW(Sprzedaz, SPRZEDAZ_FIELDS);
// Its tags mirror those of R_ZAKUP part by part, with data_sp in the place of data_wp.
inline constexpr Table<Sprzedaz> R_SPRZED{"R_SPRZED"};
/// By register, month and date of sale.
inline constexpr Tag<Sprzedaz> r_sprz1{
    R_SPRZED, "r_sprz1", {by<&Sprzedaz::rejestr>, by<&Sprzedaz::rok>, by<&Sprzedaz::miesiac>, by<&Sprzedaz::data_sp>}};
/// By the linked journal document.
inline constexpr Tag<Sprzedaz> r_sprz2{
    R_SPRZED, "r_sprz2", {by<&Sprzedaz::r_zap>, by<&Sprzedaz::m_zap>, by<&Sprzedaz::s_zap>, by<&Sprzedaz::p_zap>}};
/// By the entry's key.
inline constexpr Tag<Sprzedaz> r_sprz3{
    R_SPRZED, "r_sprz3", {by<&Sprzedaz::rejestr>, by<&Sprzedaz::pozycja>, by<&Sprzedaz::time_rej>}};

// No field says whether the entry is a purchase or a sale, so that has to be known from the
// register or from the table the search began in. The text fields are narrower than those of a
// posting file: nazwa_1 to nazwa_4 hold 50 characters against 60 in Dekret, and nip 14 against 15.
// A name line of 55 characters from there does not fit here whole.
#define ADRES_FIELDS(FIELD) \
    FIELD(rejestr, N<2>)    \
    FIELD(pozycja, N<6>)    \
    FIELD(nazwa_1, C<50>)   \
    FIELD(nazwa_2, C<50>)   \
    FIELD(nazwa_3, C<50>)   \
    FIELD(nazwa_4, C<50>)   \
    FIELD(kraj, C<3>)       \
    FIELD(nip, C<14>)       \
    FIELD(time_rej, T)
/// The contractor of a register entry, under the entry's key.
QAL_ROW(Adres, ADRES_FIELDS);
// One table serves the entries of both R_ZAKUP and R_SPRZED.
inline constexpr Table<Adres> ADRESY{"ADRESY"};
// The parts and their order match r_zakup3 and r_sprz3, so the three values of an entry find its
// contractor directly. Register and position alone are not the full key: time_rej has to be copied
// from the entry exactly, not taken from the clock a second time.
inline constexpr Tag<Adres> adresy{ADRESY, "adresy", {by<&Adres::rejestr>, by<&Adres::pozycja>, by<&Adres::time_rej>}};

/// The tables of this header, for the catalogue to join.
inline constexpr auto registers_tables = std::to_array<AnyTable>({ADRESY, R_ZAKUP, R_SPRZED, REJESTRY, REJ_LIST});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto registers_tags =
    std::to_array<AnyTag>({rejestry, r_zakup1, r_zakup2, r_zakup3, r_sprz1, r_sprz2, r_sprz3, adresy, rej_list});

} // namespace qal
