/*
 * Builds an account number one segment at a time, accepting a segment when the chart has a number
 * that begins so; levels are to be taken from 1 to 3, since each lookup rests on the segments kept
 * from the levels above.
 */
#include "ledger/account_composer.h"

#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/tables/chart.h"

namespace qal {
namespace {

/// How many characters of an account number reach to the end of each level.
constexpr std::array level_ends{3, 8, 15};

} // namespace

void AccountComposer::take(const Book& book, int level, const QString& typed)
{
    const AccountComposer unused;
    const int index = level - 1;
    auto wanted = segments_;
    wanted[index] = typed;
    const QString number = Account::from_segments(wanted[0], wanted[1], wanted[2]).text();
    // Two rows are enough: the first gives the description, and a second shows that there is
    // something deeper to ask for.
    const auto found = book.rows(konta).prefix(pad_right(number, level_ends[index])).only(&Konto::opis).limit(2).all();

    // A mistyped first analytic segment leaves the former one in force.
    if (!found.empty())
        segments_[index] = typed;
    else if (level != 2)
        segments_[index] = unused.segments_[index];

    std::fill(descriptions_.begin() + index, descriptions_.end(), std::nullopt);
    // All zeros mean an unused level, which gets no description, except at level 1.
    if (!found.empty() && (level == 1 || typed != unused.segments_[index]))
        descriptions_[index] = found.front().opis;
    if (level == 3)
        return;

    const bool has_sub_accounts = found.size() > 1;
    // Without sub-accounts the depth may shrink but not grow: at level 2, 3 becomes 2.
    levels_asked_ = has_sub_accounts ? level + 1 : std::min(levels_asked_, level);
    if (!has_sub_accounts)
        std::copy(unused.segments_.begin() + level, unused.segments_.end(), segments_.begin() + level);
}

QString segment_of(const Account& account, int level)
{
    return level == 1 ? account.synthetic() : level == 2 ? account.first_analytic() : account.second_analytic();
}

} // namespace qal
