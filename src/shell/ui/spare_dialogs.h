#pragma once

#include <QString>

// Messages of the program family's common library that no menu or button of this program opens.

namespace qal {

/// Says that an option is not available for the moment.
void blokada();

/// Shows one line until Enter, Esc or six seconds have passed.
void short_info(const QString& text);

/// Reports a failure by the family's error number, in English.
void err_fix(int number, const QString& message);

} // namespace qal
