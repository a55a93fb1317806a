#pragma once

#include "shell/tables/fields.h"

// The clients of the family's service system.

namespace qal {

#define KLI_FIELDS(FIELD)  \
    FIELD(kod, N<6>)       \
    FIELD(nazwa, C<60>)    \
    FIELD(imie, C<30>)     \
    FIELD(nazwisko, C<40>) \
    FIELD(kod_poczt, C<6>) \
    FIELD(miasto, C<40>)   \
    FIELD(adres, C<60>)    \
    FIELD(telefon, C<25>)  \
    FIELD(komorka, C<25>)
/// A client.
QAL_ROW(Client, KLI_FIELDS);
inline constexpr Table<Client> KLI{"KLI"};
inline constexpr Tag<Client> kli1{KLI, "kli1", {by<&Client::kod>}};

/// The tables of this header, for the family's catalogue to join.
inline constexpr auto client_tables = std::to_array<AnyTable>({KLI});
/// Its tags, in building order.
inline constexpr auto client_tags = std::to_array<AnyTag>({kli1});

} // namespace qal
