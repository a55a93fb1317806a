#pragma once

#include "platform/print/report.h"
#include "reports/category_turnover.h"
#include "reports/key_turnover.h"
#include "reports/ranking.h"

namespace qal {

/// `drk_obkt`: the turnover by month, category and account.
print::Report drk_obkt(const print::Letterhead& letterhead, const CategoryChoice& choice,
                       const CategoryTurnover& turnover);

/// `drk_obk1`: the lines chosen by key, by account; `drk_obk1m` with `split_months`, by month and account.
print::Report drk_obk1(const print::Letterhead& letterhead, const KeyChoice& choice, const KeyTurnover& turnover);

/// `drk_obk2`: the sums by account with a pair of columns a month; `drk_obk3` with `by_type`, by type letter.
print::Report drk_obk2(const print::Letterhead& letterhead, const KeyChoice& choice, const KeyTurnover& turnover);

/// `drk_rank`: the accounts ranked by their share.
print::Report drk_rank(const print::Letterhead& letterhead, const RankingChoice& choice,
                       const std::vector<RankedAccount>& accounts);

} // namespace qal
