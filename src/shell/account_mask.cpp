/*
 * Matches accounts and other codes against masks in which "?" stands for any character.
 * `test_zgod` is the core and compares only as far as the mask reaches; `fits_field` pads the mask
 * first, so that its blanks count, and `comp_str` compares a given number of characters with both
 * sides padded.
 */
#include "shell/account_mask.h"

#include "platform/values/text.h"

namespace qal {
namespace {

constexpr int first_dash = 3;
constexpr int second_dash = 8;

int mask_level(QStringView mask)
{
    // A dash's place equals the length of what precedes it: "201" has 3 characters and level 1,
    // "201-0001" has 8 and level 2.
    return mask.size() == first_dash ? 1 : mask.size() == second_dash ? 2 : 3;
}

bool is_set(const QString& mask)
{
    // An empty mask counts as set and fits every account, so an unused place must be given
    // `no_mask`.
    return !mask.startsWith(no_mask);
}

} // namespace

bool test_zgod(QStringView text, QStringView mask, int width)
{
    const qsizetype length = std::min<qsizetype>(mask.size(), width);
    for (qsizetype index = 0; index < length; ++index) {
        const QChar wanted = mask[index];
        // A dash at 3 or 8 fits any character, while a dash elsewhere must match itself.
        if (wanted == u'?' || (wanted == u'-' && (index == first_dash || index == second_dash)))
            continue;
        // Stored texts have lost their trailing blanks; without them the code "AB" would fit the mask "ABC????".
        if (wanted != (index < text.size() ? text[index] : QChar(u' ')))
            return false;
    }
    return true;
}

bool fits_field(QStringView text, const QString& mask, int width)
{
    return test_zgod(text, pad_right(mask.left(width), width), width);
}

bool test_zgod_strict(const Account& account, QStringView mask)
{
    return test_zgod(account, mask) && account.level() == mask_level(mask);
}

QString fixed_beginning(const QString& mask)
{
    QString beginning;
    for (qsizetype index = 0; index < mask.size(); ++index) {
        const QChar character = mask[index];
        // This condition must stay the same as in `test_zgod`, or the beginning would demand
        // characters that a fitting account may lack. "201-0?" gives "201".
        if (character == u'?' || (character == u'-' && (index == first_dash || index == second_dash)))
            break;
        beginning += character;
    }
    return beginning;
}

bool test_zgod4(const Account& account, const QString& a, const QString& b, const QString& c, const QString& d)
{
    const auto fits = [&](const QString& mask) { return is_set(mask) && test_zgod(account, mask); };
    // With neither `a` nor `b` set, every account is included; with one set, that one decides.
    // Exclusion by `c` or `d` wins over both.
    const bool included = (!is_set(a) && !is_set(b)) || fits(a) || fits(b);
    return included && !fits(c) && !fits(d);
}

bool comp_str(const QString& text, const QString& pattern, int count)
{
    const QString padded_text = pad_right(text, count);
    const QString padded_pattern = pad_right(pattern, count);
    return std::equal(padded_text.begin(), padded_text.end(), padded_pattern.begin(),
                      [](QChar character, QChar wanted) { return wanted == u'?' || wanted == character; });
}

bool por_kod(const QString& code, const QString& pattern, int count)
{
    return comp_str(code, pattern, count);
}

Account fill_knt(const QString& text)
{
    // Padding to the full length makes places 3 and 8 exist before the dashes are written: "201-1"
    // becomes "201-1000-000000".
    QString number = pad_right(text, Account::length).replace(u' ', u'0');
    number[first_dash] = number[second_dash] = u'-';
    return Account(number);
}

} // namespace qal
