#pragma once

#include "shell/tables/fields.h"

// The working folders of a program's copies: in an accounting office, one for each served firm.

namespace qal {

#define FOLD_FIELDS(FIELD)                              \
    FIELD(nazwa, C<30>)   /* the firm's short name */   \
    FIELD(folder, C<254>) /* the path, as typed */      \
    FIELD(adres_1, C<60>) /* address lines of a firm */ \
    FIELD(adres_2, C<60>)                               \
    FIELD(adres_3, C<60>)
/// A working folder of the list.
QAL_ROW(FirmFolder, FOLD_FIELDS);
inline constexpr Table<FirmFolder> FOLD{"FOLD"};

/// The tables of this header, for the family's catalogue to join.
inline constexpr auto firm_folder_tables = std::to_array<AnyTable>({FOLD});

} // namespace qal
