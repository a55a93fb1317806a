/*
 * Cuts a fixed-width account number into its three segments and works out its level, short form
 * and parents from which analytic segments are all zeros. Only the whole text is stored; `level`
 * is the one decision that `short_form`, `parents` and `is_parent_of` build on. Damaged texts pass
 * through as well, since Qt's `left` and `mid` return less on a short text instead of failing.
 */
#include "shell/account.h"

#include "platform/values/text.h"

#include <QHashFunctions>
#include <utility>

namespace qal {

namespace {

constexpr int synthetic_width = 3;
constexpr int first_start = 4;
constexpr int first_width = 4;
constexpr int first_end = first_start + first_width;
constexpr int second_start = 9;
constexpr int second_width = 6;

bool is_unused(const QString& text, int start, int width)
{
    // The zeros must fill the whole width. For the bare text "201" the second slice is empty, so
    // it counts as used and `level` returns 3.
    return QStringView(text).mid(start, width) == QStringView(u"000000").first(width);
}

} // namespace

Account::Account(QString text) : text_(fit(std::move(text), length)) {}

Account Account::from_segments(const QString& synthetic, const QString& first, const QString& second)
{
    // The padding keeps the dashes at places 3 and 8 even when a segment is short.
    return Account(pad_right(synthetic, synthetic_width) + u'-' + pad_right(first, first_width) + u'-' + second);
}

Account Account::none()
{
    return Account(QStringLiteral("000-0000-000000"));
}

bool Account::is_none() const
{
    return *this == none();
}

bool Account::is_well_formed() const
{
    // The length is tested first, as indexing a shorter text at 3 or 8 would be out of range.
    return text_.size() == length && text_[synthetic_width] == u'-' && text_[first_end] == u'-' &&
           !text_.contains(u' ');
}

QString Account::synthetic() const
{
    return text_.left(synthetic_width);
}

QString Account::first_analytic() const
{
    return text_.mid(first_start, first_width);
}

QString Account::second_analytic() const
{
    return text_.mid(second_start, second_width);
}

int Account::level() const
{
    if (!is_unused(text_, second_start, second_width))
        return 3;
    return is_unused(text_, first_start, first_width) ? 1 : 2;
}

QString Account::short_form() const
{
    switch (level()) {
    case 1:
        return synthetic();
    case 2:
        return text_.left(first_end);
    default:
        return text_;
    }
}

Account Account::synthetic_account() const
{
    return from_segments(synthetic());
}

Account Account::first_analytic_account() const
{
    return from_segments(synthetic(), first_analytic());
}

std::vector<Account> Account::parents() const
{
    std::vector<Account> found;
    // SSS-0000-BBBBBB skips a level: listing its one parent twice would double the parent's sums.
    if (level() == 3 && !is_unused(text_, first_start, first_width))
        found.push_back(first_analytic_account());
    if (level() > 1)
        found.push_back(synthetic_account());
    return found;
}

bool Account::is_parent_of(const Account& other) const
{
    // "201-0001-000000" has the short form "201-0001", with which "201-0001-000005" begins. An
    // account begins with its own short form too, hence the test for equality.
    return level() < 3 && other != *this && other.text_.startsWith(short_form());
}

size_t qHash(const Account& account, size_t seed) noexcept
{
    return qHash(account.text(), seed);
}

} // namespace qal
