#pragma once

#include <QString>

namespace qal {

/// A country as JPK_V7 names the issuer of a tax number; empty for a code that the variant's schema does not list.
QString tin_country(const QString& code, int v7_variant);

/// Whether the schema of JPK_KR lists this currency.
bool is_jpk_currency(const QString& code);

} // namespace qal
