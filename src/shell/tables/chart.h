#pragma once

#include "shell/tables/fields.h"
#include "shell/yes_no.h"

namespace qal {

#define KONTA_FIELDS(FIELD)                                                                        \
    FIELD(konto, C<15, Account>)                                                                   \
    FIELD(rodzaj, C<1, AccountKind>) /* R settlement, M quantity, D currency, W result, X other */ \
    FIELD(rodzaj_2, C<1>)            /* free type letter for printouts */                          \
    FIELD(opis, C<60>)                                                                             \
    PAIR_FIELDS(FIELD, bilans)  /* opening balance */                                              \
    PAIR_FIELDS(FIELD, rok)     /* turnover of the closed months */                                \
    PAIR_FIELDS(FIELD, miesiac) /* turnover of the active month */                                 \
    PAIR_FIELDS(FIELD, ms_new)  /* turnover of the next month */                                   \
    PAIR_FIELDS(FIELD, saldo)   /* balance at the end of the active month */                       \
    PAIR_FIELDS(FIELD, sal_new) /* balance including the next month */                             \
    PAIR_FIELDS(FIELD, bil_i)   /* the same six for quantities or currency amounts */              \
    PAIR_FIELDS(FIELD, rok_i)                                                                      \
    PAIR_FIELDS(FIELD, mies_i)                                                                     \
    PAIR_FIELDS(FIELD, msi_new)                                                                    \
    PAIR_FIELDS(FIELD, sal_i)                                                                      \
    PAIR_FIELDS(FIELD, sli_new)                                                                    \
    FIELD(alt_konto, C<20>) /* code for special reports */                                         \
    FIELD(alt_rodzaj, C<2>)                                                                        \
    FIELD(alt_strona, C<2, Side>)                                                                  \
    FIELD(alt_ilosc, N<3>)                                                                         \
    FIELD(alt_udzial, N<6, 2>)                                                                     \
    FIELD(konto_bis, C<15>) /* second number, for printouts */                                     \
    FIELD(opis_bis, C<60>)                                                                         \
    FIELD(slownik, C<1, YesNo>)                                                                    \
    FIELD(time_rej, T)                                                                             \
    FIELD(time_upd, T)                                                                             \
    FIELD(time_trn, T)                                                                             \
    FIELD(blokada, C<1, YesNo>) /* yes keeps the contractor out of the settlement report */
/// An account of any level with its running figures; a parent carries the sums of its sub-accounts.
QAL_ROW(Konto, KONTA_FIELDS);

/// The chart of accounts.
inline constexpr Table<Konto> KONTA{"KONTA"};
/// By account number.
inline constexpr Tag<Konto> konta{KONTA, "konta", {by<&Konto::konto>}};
/// By synthetic account, then description.
inline constexpr Tag<Konto> konta2{KONTA, "konta2", {by_first<&Konto::konto, 3>, by_capitals<&Konto::opis>}};

#define CALY_ROK_FIELDS(FIELD)                                                          \
    FIELD(rok, N<4>)                                                                    \
    FIELD(miesiac, N<2>)                                                                \
    FIELD(konto, C<15, Account>)                                                        \
    PAIR_FIELDS(FIELD, rok)     /* turnover of the year before the month */             \
    PAIR_FIELDS(FIELD, miesiac) /* turnover of the month */                             \
    PAIR_FIELDS(FIELD, saldo)   /* balance at its end */                                \
    PAIR_FIELDS(FIELD, rok_i)   /* the same three for quantities or currency amounts */ \
    PAIR_FIELDS(FIELD, mies_i)                                                          \
    PAIR_FIELDS(FIELD, sal_i)
/// The figures of one account in one month.
QAL_ROW(CalyRok, CALY_ROK_FIELDS);

/// The closed months.
inline constexpr Table<CalyRok> CALY_ROK{"CALY_ROK"};
inline constexpr Tag<CalyRok> caly_rok{
    CALY_ROK, "caly_rok", {by<&CalyRok::rok>, by<&CalyRok::miesiac>, by<&CalyRok::konto>}};

/// Forecasts of the months to come.
inline constexpr Table<CalyRok> PROGNOZA{"PROGNOZA"};
inline constexpr Tag<CalyRok> prognoza{
    PROGNOZA, "prognoza", {by<&CalyRok::rok>, by<&CalyRok::miesiac>, by<&CalyRok::konto>}};

#define NAZWA_FIELDS(FIELD)      \
    FIELD(konto, C<15, Account>) \
    FIELD(opis, C<50>)
/// The alternative description of an account.
QAL_ROW(Nazwa, NAZWA_FIELDS);
inline constexpr Table<Nazwa> NAZWY{"NAZWY"};
inline constexpr Tag<Nazwa> nazwy{NAZWY, "nazwy", {by<&Nazwa::konto>}};

#define ADR_KNT_FIELDS(FIELD)                                          \
    FIELD(konto, C<15, Account>)                                       \
    FIELD(nazwa_1, C<50>) /* two name lines, then two address lines */ \
    FIELD(nazwa_2, C<50>)                                              \
    FIELD(nazwa_3, C<50>)                                              \
    FIELD(nazwa_4, C<50>)                                              \
    FIELD(kraj, C<3>)                                                  \
    FIELD(nip, C<14>)                                                  \
    FIELD(bank_1, C<40>) /* bank name */                               \
    FIELD(bank_2, C<40>)                                               \
    FIELD(bank_3, C<40>) /* bank account */                            \
    FIELD(bank_data, D)                                                \
    FIELD(system, C<3>)                                                \
    FIELD(data_rej, D)                                                 \
    FIELD(e_mail, C<100>)                                              \
    FIELD(nip_0, C<14>) /* letters and digits of the tax number */     \
    FIELD(time_rej, T)                                                 \
    FIELD(time_upd, T)                                                 \
    FIELD(time_trn, T)
/// The contractor card of an account.
QAL_ROW(AdrKnt, ADR_KNT_FIELDS);
inline constexpr Table<AdrKnt> ADR_KNT{"ADR_KNT"};
/// By account.
inline constexpr Tag<AdrKnt> adr_knt1{ADR_KNT, "adr_knt1", {by<&AdrKnt::konto>}};
/// By normalised tax number.
inline constexpr Tag<AdrKnt> adr_knt2{ADR_KNT, "adr_knt2", {by<&AdrKnt::nip_0>}};

/// The tables of this header, for the catalogue to join.
inline constexpr auto chart_tables = std::to_array<AnyTable>({KONTA, CALY_ROK, NAZWY, ADR_KNT, PROGNOZA});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto chart_tags =
    std::to_array<AnyTag>({konta, konta2, nazwy, caly_rok, adr_knt1, adr_knt2, prognoza});

} // namespace qal
