#pragma once

#include <QString>

// The CRM categories and sub-categories of the family's car-dealer programs, which keep their names fixed in the
// code where this program's tasks take theirs from the options page.

namespace qal {

/// The name of category 1 to 12, such as "oferta" for 3; "brak definicji - " with the number in six places otherwise.
QString def_kat(int number);

/// The name of sub-category 1 to 15, such as "mailing" for 8; "niezdefiniowany - " with the number otherwise.
QString def_skat(int number);

} // namespace qal
