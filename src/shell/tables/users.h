#pragma once

#include "shell/tables/fields.h"

namespace qal {

#define KOD_FIELDS(FIELD)                                                          \
    FIELD(kod, C<4>) /* login, in capitals */                                      \
    FIELD(imie, C<12>)                                                             \
    FIELD(nazwisko, C<25>)                                                         \
    FIELD(status, N<1>)                                                            \
    FIELD(pasword, C<128>) /* Argon2id digest; empty until a password is chosen */ \
    FIELD(nr_prac, N<6>)   /* employee number */                                   \
    FIELD(rabat_t, N<2>)                                                           \
    FIELD(rabat_u, N<2>)                                                           \
    FIELD(acc_mod, C<12>) /* rights letters, or "BLOKADA" */                       \
    FIELD(kasa, N<2>)                                                              \
    FIELD(katalog, C<200>) /* the stations allowed; empty for all */               \
    FIELD(etat, N<5, 1>)                                                           \
    FIELD(info, C<200>)                                                            \
    FIELD(folder, C<200>) /* base folder for exported files */                     \
    FIELD(log_in, T)                                                               \
    FIELD(log_out, T)                                                              \
    FIELD(password, C<12>)    /* used by other programs only */                    \
    FIELD(folder_prt, C<200>) /* folder of printer definitions */
/// A user of the book.
QAL_ROW(Kod, KOD_FIELDS);
inline constexpr Table<Kod> KODY{"KODY"};
/// By login.
inline constexpr Tag<Kod> kody{KODY, "kody", {by<&Kod::kod>}};

/// The tables of this header, for the catalogue to join.
inline constexpr auto users_tables = std::to_array<AnyTable>({KODY});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto users_tags = std::to_array<AnyTag>({kody});

} // namespace qal
