#pragma once

#include "platform/values/decimal.h"

namespace qal {

/// The grammatical form that a noun takes after a number.
enum class NumberForm { one, few, many };

/// A number below 1000 in words.
struct NumberWords {
    QString text;
    NumberForm form = NumberForm::many;
};

/// The Polish words of 0 to 999, joined without blanks so that nothing can be written in between.
NumberWords slowo(int number);

/// An amount below 1000 miliards in Polish words, after the name of its currency.
QString slownie(Amount amount, const QString& currency = "ZL ");
/// The short form, a word for each digit: "jed * dwa *  * 50 /100 ZL ".
QString slownie_short(Amount amount, const QString& currency = "ZL ");
/// The place of the German wording, which the family's library does not have: always empty.
QString wortlich(Amount amount);

} // namespace qal
