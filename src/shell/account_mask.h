#pragma once

#include "shell/account.h"

namespace qal {

/// The mask that stands for no mask wherever masks are optional.
inline constexpr const char* no_mask = "???"
                                       "-????"
                                       "-??????";

/// The text of a field `width` wide fits the mask: "?" is any character, and only as much as both have is compared.
bool test_zgod(QStringView text, QStringView mask, int width = Account::length);
/// The account fits the mask.
inline bool test_zgod(const Account& account, QStringView mask)
{
    return test_zgod(account.text(), mask);
}
/// The text fits the mask with both taken at the field's full width: a mask that has lost its trailing blanks keeps
/// them, so that "401" fits no account and "A" only the category "A".
bool fits_field(QStringView text, const QString& mask, int width);
/// The account fits the mask and is of the mask's level: "201" is that account itself, not its sub-accounts.
bool test_zgod_strict(const Account& account, QStringView mask);

/// What every account that fits the mask begins with: the characters before its first "?" or separator, which
/// fit anything.
QString fixed_beginning(const QString& mask);

/// The account fits `a` or `b` and neither `c` nor `d`; any of the four may be `no_mask`.
bool test_zgod4(const Account& account, const QString& a, const QString& b, const QString& c, const QString& d);

/// Each of the first `count` characters of the pattern is "?" or equals the text's.
bool comp_str(const QString& text, const QString& pattern, int count);
/// Another name of `comp_str`.
bool por_kod(const QString& code, const QString& pattern, int count);

/// A partly typed number made whole: the dashes put in, zeros for blanks.
Account fill_knt(const QString& text);

} // namespace qal
