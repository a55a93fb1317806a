#pragma once

#include "shell/category_kind.h"
#include "shell/register_codes.h"
#include "shell/tables/fields.h"
#include "shell/yes_no.h"

namespace qal {

#define DOKUM_FIELDS(FIELD)                                    \
    FIELD(rodzaj, C<1, AccountKind>)                           \
    FIELD(konto, C<15, Account>)                               \
    FIELD(strona, C<2, Side>)                                  \
    FIELD(ilosc, N<17, 3>)                                     \
    FIELD(waluta, C<3>)                                        \
    FIELD(cena, N<17, 3>)                                      \
    FIELD(kwota, N<16, 2>)                                     \
    FIELD(opis, C<50>)                                         \
    FIELD(opis_2, C<50>)                                       \
    SETTLEMENT_KEY_FIELDS(FIELD)                               \
    FIELD(data_plat, D)                                        \
    FIELD(rekord, N<7>) /* the line's place in the document */ \
    FIELD(wskaznik, C<3>)                                      \
    FIELD(stat_roz, C<1, SettlementRole>)                      \
    FIELD(kat_1, C<7>)                                         \
    FIELD(kat_2, C<7>)                                         \
    LINE_KEY_FIELDS(FIELD)                                     \
    SOURCE_DOCUMENT_FIELDS(FIELD)                              \
    FIELD(data, D)
/// A line of a document that is being typed. The key and the header are filled only for the voucher.
QAL_ROW(Dokum, DOKUM_FIELDS);

/// The structure of the station tables; it stays empty.
inline constexpr Table<Dokum> DOKUMENT{"DOKUMENT"};

/// The number of stations, counted from 1.
inline constexpr int max_stan = 20;
/// The station tables, station 1 first.
inline constexpr std::array<Table<Dokum>, max_stan> DOKUM{
    Table<Dokum>{"DOKUM_01"}, Table<Dokum>{"DOKUM_02"}, Table<Dokum>{"DOKUM_03"}, Table<Dokum>{"DOKUM_04"},
    Table<Dokum>{"DOKUM_05"}, Table<Dokum>{"DOKUM_06"}, Table<Dokum>{"DOKUM_07"}, Table<Dokum>{"DOKUM_08"},
    Table<Dokum>{"DOKUM_09"}, Table<Dokum>{"DOKUM_10"}, Table<Dokum>{"DOKUM_11"}, Table<Dokum>{"DOKUM_12"},
    Table<Dokum>{"DOKUM_13"}, Table<Dokum>{"DOKUM_14"}, Table<Dokum>{"DOKUM_15"}, Table<Dokum>{"DOKUM_16"},
    Table<Dokum>{"DOKUM_17"}, Table<Dokum>{"DOKUM_18"}, Table<Dokum>{"DOKUM_19"}, Table<Dokum>{"DOKUM_20"},
};

/// The table of a station.
constexpr const Table<Dokum>& station_table(int station)
{
    return DOKUM.at(station - 1);
}

#define SYMBOL_FIELDS(FIELD)                                                             \
    FIELD(symbol, C<2>)                                                                  \
    FIELD(nazwa, C<30>)                                                                  \
    FIELD(platnosc, C<1>)                                                                \
    FIELD(status, C<2>)                                                                  \
    FIELD(numer, N<6>)                 /* counter of documents posted from stations */   \
    FIELD(typ_rej, C<1, RegisterType>) /* the VAT register of its documents, or blank */ \
    FIELD(konto_br, C<15, Account>)    /* account for the gross amount */                \
    FIELD(konto_nt, C<15, Account>)    /* for the net amount */                          \
    FIELD(konto_vt, C<15, Account>)    /* for the VAT */                                 \
    FIELD(konto_in, C<15, Account>)                                                      \
    FIELD(konto_pal, C<15, Account>) /* for vehicle running costs */                     \
    FIELD(konto_knp, C<15, Account>) /* for the part that is no tax cost */
/// A document symbol; `opening_balance_symbol` marks opening balances.
QAL_ROW(Symbol, SYMBOL_FIELDS);
inline constexpr Table<Symbol> SYMBOLE{"SYMBOLE"};
inline constexpr Tag<Symbol> symbole{SYMBOLE, "symbole", {by<&Symbol::symbol>}};

/// The symbol of opening-balance documents.
inline constexpr QStringView opening_balance_symbol = u"BO";

#define TAB_KUR_FIELDS(FIELD)                             \
    FIELD(waluta, C<3>)                                   \
    FIELD(data, D)                                        \
    FIELD(tabela, C<15>) /* number of the bank's table */ \
    FIELD(kurs_kp, N<17, 6>)                              \
    FIELD(kurs_sp, N<17, 6>)                              \
    FIELD(kurs_kd, N<17, 6>) /* buying rate */            \
    FIELD(kurs_sd, N<17, 6>) /* selling rate */           \
    FIELD(kurs_sr, N<17, 6>) /* average rate */
/// The exchange rates of one currency on one day.
QAL_ROW(TabKur, TAB_KUR_FIELDS);
inline constexpr Table<TabKur> TAB_KUR{"TAB_KUR"};
/// By currency, then date.
inline constexpr Tag<TabKur> tab_kur1{TAB_KUR, "tab_kur1", {by<&TabKur::waluta>, by<&TabKur::data>}};
/// By date, then currency.
inline constexpr Tag<TabKur> tab_kur2{TAB_KUR, "tab_kur2", {by<&TabKur::data>, by<&TabKur::waluta>}};

#define BLOK_FIELDS(FIELD)                                \
    FIELD(stanowisko, N<2>) /* the holder; 0 when free */ \
    FIELD(time_rej, T)
/// The posting lock; only the first row is used.
QAL_ROW(Blok, BLOK_FIELDS);
inline constexpr Table<Blok> BLOK{"BLOK"};

#define KS_AUT_FIELDS(FIELD)         \
    FIELD(konto_src, C<15, Account>) \
    FIELD(konto_tmp, C<15, Account>) \
    FIELD(konto_trg, C<15, Account>)
/// A re-posting rule: an amount on the source account goes on, through the intermediate one, to the target.
QAL_ROW(KsAut, KS_AUT_FIELDS);
inline constexpr Table<KsAut> KS_AUT{"KS_AUT"};
inline constexpr Tag<KsAut> ks_aut{KS_AUT, "ks_aut", {by<&KsAut::konto_src>}};

#define KATEGOR_FIELDS(FIELD)                                    \
    FIELD(konto, C<15>) /* account mask; "?" is any character */ \
    FIELD(typ, C<1, CategoryKind>)                               \
    FIELD(kategoria, C<7>)                                       \
    FIELD(opis, C<50>)                                           \
    FIELD(test, C<1, YesNo>) /* whether the journal uses it, as the category list last found */
/// A posting category offered on the accounts that match a mask.
QAL_ROW(Kategor, KATEGOR_FIELDS);
inline constexpr Table<Kategor> KATEGOR{"KATEGOR"};
inline constexpr Tag<Kategor> kategor{
    KATEGOR, "kategor", {by<&Kategor::typ>, by<&Kategor::konto>, by<&Kategor::kategoria>}};

/// The tables of this header, for the catalogue to join: the document tables, then the stations'.
inline constexpr auto documents_tables =
    joined<AnyTable>(std::to_array<AnyTable>({SYMBOLE, TAB_KUR, DOKUMENT, KS_AUT, KATEGOR, BLOK}), DOKUM);
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto documents_tags = std::to_array<AnyTag>({symbole, ks_aut, tab_kur1, tab_kur2, kategor});

} // namespace qal
