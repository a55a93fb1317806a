#pragma once

#include <QString>
#include <QStringView>

namespace qal {

/// The złoty's code, as a journal line, the rate table and the currency lists name it.
inline constexpr QStringView zloty = u"PLN";

/// Whether a currency code is the złoty's, "PLN" exactly. A blank code is not: a reader to which a blank currency
/// means the złoty, as a journal line's, says so itself.
inline bool is_zloty(QStringView currency)
{
    return currency == zloty;
}

} // namespace qal
