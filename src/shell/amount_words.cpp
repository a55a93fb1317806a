/*
 * Writes amounts in Polish, either in full words by groups of three digits or with a three-letter
 * tag for each digit. `slownie` splits the grosze into groups, lets `slowo` spell each one and say
 * which noun form it needs, and picks the group's name by that form.
 */
#include "shell/amount_words.h"

#include "platform/values/error.h"

#include <array>

namespace qal {
namespace {

using Words = std::array<const char*, 10>;

constexpr Words units{"", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};
constexpr Words teens{"dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
                      "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
constexpr Words tens{"",
                     "",
                     "dwadzieścia",
                     "trzydzieści",
                     "czterdzieści",
                     "pięćdziesiąt",
                     "sześćdziesiąt",
                     "siedemdziesiąt",
                     "osiemdziesiąt",
                     "dziewięćdziesiąt"};
constexpr Words hundreds{"",        "sto",      "dwieście",  "trzysta",  "czterysta",
                         "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};
constexpr Words dr_zam{"zer", "jed", "dwa", "trz", "czt", "pię", "sze", "sie", "osi", "dzi"};

// `grosze` is the worth of one unit of the group. `names` must keep the order of `NumberForm`,
// whose value is the index into it.
struct Group {
    qint64 grosze;
    std::array<const char*, 3> names;
};

// The largest group stands first: the words are written in this order, and `slownie` takes its
// upper limit from the front.
constexpr std::array<Group, 4> groups{{
    {100'000'000'000, {"miliard", "miliardy", "miliardów"}},
    {100'000'000, {"milion", "miliony", "milionów"}},
    {100'000, {"tysiąc", "tysiące", "tysięcy"}},
    {100, {"", "", ""}},
}};

} // namespace

NumberWords slowo(int number)
{
    const int ten = number / 10 % 10;
    const int unit = number % 10;
    const QString hundred = hundreds[number / 100 % 10];
    // The teens have words of their own and take the many form whatever their last digit: 112 is
    // "stodwanaście", not a few form for its 2.
    if (ten == 1)
        return {hundred + teens[unit], NumberForm::many};
    // Only 1 itself takes the singular: 21 is many, 22 few and 25 many.
    const NumberForm form = number == 1 ? NumberForm::one : unit >= 2 && unit <= 4 ? NumberForm::few : NumberForm::many;
    return {hundred + tens[ten] + units[unit], form};
}

QString slownie(Amount amount, const QString& currency)
{
    const qint64 grosze = amount.abs().units();
    // Higher digits would otherwise be lost without notice in the `% 1000` below.
    if (grosze >= groups.front().grosze * 1000)
        throw Error(ErrorKind::overflow, "Kwota jest zbyt duża, by zapisać ją słownie.");

    // Every text contains the empty one, so an empty currency has to be ruled out first.
    const bool zloty = !currency.isEmpty() && QString("PLN|ZLP|ZL | ZL").contains(currency);
    QString text = (zloty ? "złotych" : currency) + (amount.is_negative() ? "_minus" : "");
    if (grosze == 0)
        return text + " zero";
    for (const Group& group : groups) {
        // A zero group is left out with its name. 1234567.89 is 123456789 grosze and gives the
        // counts 1, 234 and 567 with "milion", "tysiące" and no name, then 89 as the fraction.
        if (const int count = int(grosze / group.grosze % 1000)) {
            const NumberWords words = slowo(count);
            text += ' ' + words.text + ' ' + group.names[size_t(words.form)];
        }
    }
    if (const int fraction = int(grosze % 100))
        text += (zloty ? "/groszy " : "/ ") + slowo(fraction).text + ' ';
    return text;
}

QString slownie_short(Amount amount, const QString& currency)
{
    const QString digits = amount.text();
    QString text;
    // Chopping three characters drops the separator and both decimals, so "12.50" leaves "12". The
    // minus is handled apart because its `digitValue` is -1, which would index outside the table.
    for (const QChar digit : digits.chopped(3))
        text += digit == u'-' ? QString("-") : dr_zam[digit.digitValue()] + QString(" * ");
    return text + " * " + digits.right(2) + " /100 " + currency;
}

QString wortlich(Amount)
{
    return {};
}

} // namespace qal
