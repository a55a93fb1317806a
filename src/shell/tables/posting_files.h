#pragma once

#include "shell/account_check.h"
#include "shell/tables/fields.h"

namespace qal {

#define DEKRET_FIELDS(FIELD)                                                    \
    SOURCE_DOCUMENT_FIELDS(FIELD)                                               \
    FIELD(data_plat, D)                                                         \
    SETTLEMENT_KEY_FIELDS(FIELD)                                                \
    FIELD(kwota, N<16, 2>)                                                      \
    FIELD(ilosc, N<16, 3>)                                                      \
    FIELD(cena, N<16, 3>)                                                       \
    FIELD(waluta, C<3>)                                                         \
    FIELD(konto, C<15, Account>)                                                \
    FIELD(rodzaj, C<1, AccountKind>)                                            \
    FIELD(rodzaj_2, C<1>)                                                       \
    FIELD(strona, C<2, Side>)                                                   \
    FIELD(opis, C<50>)                                                          \
    FIELD(opis_2, C<50>)                                                        \
    FIELD(system, C<3>) /* the program that wrote the file */                   \
    FIELD(magazyn, N<3>)                                                        \
    FIELD(num_ewid, N<8>)                                                       \
    FIELD(data_dok, D)                                                          \
    LINE_KEY_FIELDS(FIELD)                                                      \
    FIELD(data, D)                                                              \
    FIELD(numer, N<6>) /* order number of the document */                       \
    FIELD(wskaznik, C<3, AccountCheckMark>)                                     \
    FIELD(stat_roz, C<1, SettlementRole>)                                       \
    FIELD(rozlicz, C<1, SettledMark>)                                           \
    FIELD(kat_1, C<7>)                                                          \
    FIELD(kat_2, C<7>)                                                          \
    FIELD(nazwa, C<15>)   /* description for an account that must be created */ \
    FIELD(nazwa_1, C<60>) /* two name lines, then two address lines */          \
    FIELD(nazwa_2, C<60>)                                                       \
    FIELD(nazwa_3, C<60>)                                                       \
    FIELD(nazwa_4, C<60>)                                                       \
    FIELD(nip, C<15>)                                                           \
    FIELD(bank_konto, C<32>)                                                    \
    FIELD(bank_data, D)                                                         \
    FIELD(zakres, C<1>)                                                         \
    FIELD(error, C<2>)                                                          \
    FIELD(nr_dok, N<6>)                                                         \
    FIELD(forma_plat, C<3>)                                                     \
    FIELD(dok_id, C<20>) /* external identifier of the document */              \
    FIELD(kurs, N<16, 6>)
/// A row of a posting file: a line with its document's header and its contractor.
QAL_ROW(Dekret, DEKRET_FIELDS);

/// The structure of a posting file; it stays empty.
inline constexpr Table<Dekret> QAL{"QAL"};

/// The same structure once more; it stays empty too.
inline constexpr Table<Dekret> LIST_DEK{"LIST_DEK"};

#define LIST_DOK_FIELDS(FIELD)                             \
    SOURCE_DOCUMENT_FIELDS(FIELD)                          \
    FIELD(data_plat, D)                                    \
    FIELD(obr_wn, N<12, 2>)                                \
    FIELD(obr_ma, N<12, 2>)                                \
    FIELD(uwagi, C<50>)                                    \
    FIELD(error, C<2>) /* "##" when it cannot be posted */ \
    FIELD(pozycja, N<8>)
/// A document of a posting file with its totals.
QAL_ROW(ListDok, LIST_DOK_FIELDS);
inline constexpr Table<ListDok> LIST_DOK{"LIST_DOK"};

#define PLIK_KS_FIELDS(FIELD)                                                       \
    FIELD(plik, C<100>)     /* the file's name, without its folder */               \
    FIELD(rozmiar, N<12>)   /* its size in bytes */                                 \
    FIELD(skrot, C<64>)     /* SHA-256 of what it posts, in hex (see `FileMark`) */ \
    FIELD(time_rej, T)      /* when it was posted */                                \
    FIELD(uzytkownik, C<4>) /* login of the user who posted it */                   \
    FIELD(stanowisko, N<2>)                                                         \
    FIELD(storno, L) /* posted with all amounts negated */
/// A posting file that went into the journal, so that the same content is not posted twice unawares.
QAL_ROW(PlikKs, PLIK_KS_FIELDS);
inline constexpr Table<PlikKs> PLIKI_KS{"PLIKI_KS"};
inline constexpr Tag<PlikKs> pliki_ks{PLIKI_KS, "pliki_ks", {by<&PlikKs::skrot>}};

/// The tables of this header, for the catalogue to join.
inline constexpr auto posting_files_tables = std::to_array<AnyTable>({QAL, LIST_DOK, LIST_DEK, PLIKI_KS});
/// Its tags, in building order; a tag left off is never made.
inline constexpr auto posting_files_tags = std::to_array<AnyTag>({pliki_ks});

} // namespace qal
