#pragma once

#include "platform/values/result.h"

namespace qal {

/// The year of the sample book.
inline constexpr int sample_year = 2025;
/// The login of its administrator, who chooses a password on first logging in.
inline constexpr const char* sample_login = "ANNA";

/// In a book of so many lines, the customer who buys at retail: 2 % of the lines are on its account.
inline constexpr const char* sample_retail_customer = "201-0100-000000";

/// Makes `folder` a launch folder whose working root "dane" holds the book of an invented firm, the same every time.
/// Without `lines` that is half a year of its business, with May as the active month. With them it is a journal of
/// so many lines over twelve months on 5,000 accounts. An existing working root is never touched.
Result<> make_sample_book(const QString& folder, qint64 lines = 0);

/// The folder of the book within a launch folder made by `make_sample_book`.
QString sample_year_folder(const QString& folder);

} // namespace qal
