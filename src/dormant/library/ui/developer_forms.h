#pragma once

#include <QString>

#include <optional>

namespace qal {

/// Opens the developer's test of reading a workbook into a grid, from `workbook` (a real path).
void test1(const QString& workbook);

/// Shows the empty developer's window `test_form` until it is closed; it changes nothing.
void empty_test_form();

/// Asks for the administrator's identifier: true when it equals the general password in any letter case, false when
/// it does not, nothing after Esc or "Rezygnacja", which leave the caller's outcome as it was.
std::optional<bool> has_og(const QString& line_haslo);

} // namespace qal
