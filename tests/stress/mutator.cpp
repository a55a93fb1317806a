#include "stress/mutator.h"

#include <array>
#include <string_view>

namespace qal::stress {
namespace {

using namespace std::string_view_literals;

/// What means something in one of the formats.
constexpr std::array tokens{"\0"sv,
                            "\0\0\0\0"sv,
                            "\xFF\xFF\xFF\xFF"sv,
                            "\xFF\xFF\xFF\x7F"sv,
                            "\x80"sv,
                            "\x1A"sv,
                            "\r\n"sv,
                            "\xC5"sv,
                            "\xED\xA0\x80"sv,
                            "\""sv,
                            "="sv,
                            "<#"sv,
                            "<a>"sv,
                            "</"sv,
                            "<![CDATA["sv,
                            "<!DOCTYPE a>"sv,
                            "&#0;"sv,
                            "&a;"sv,
                            "("sv,
                            ")"sv,
                            "ABS("sv,
                            "NOT "sv,
                            "**"sv,
                            "-"sv,
                            "@"sv,
                            "?"sv,
                            "..\\"sv,
                            "%1"sv,
                            ","sv,
                            "."sv};

/// The edges of our integers, decimals and dates.
constexpr std::array numbers{"0",
                             "-1",
                             "13",
                             "32",
                             "9999",
                             "2147483647",
                             "-2147483648",
                             "4294967296",
                             "1e308",
                             "0.000000001",
                             "0000-00-00",
                             "99999999999999",
                             "9999-12-31",
                             "9999999999999.99",
                             "9223372036854775807",
                             "99999999999999999999999999"};

/// Changes the number at or after `at`; in a file of fixed widths its neighbours must stay where they are.
void change_number(QByteArray& input, qsizetype at, const QByteArray& number, bool in_place)
{
    const auto is_digit = [](char byte) { return byte >= '0' && byte <= '9'; };
    const auto first = std::find_if(input.cbegin() + at, input.cend(), is_digit);
    const qsizetype start = first - input.cbegin();
    const qsizetype end = std::find_if_not(first, input.cend(), is_digit) - input.cbegin();
    const qsizetype from = in_place ? std::max<qsizetype>(end - number.size(), 0) : start;
    input.replace(from, end - from, number);
}

QByteArray line_at(const QByteArray& input, qsizetype at)
{
    const qsizetype start = input.lastIndexOf('\n', at) + 1;
    return input.mid(start, input.indexOf('\n', start) + 1 - start);
}

void mutate(QByteArray& input, Dice& dice)
{
    // Headers are short and decide most.
    const qsizetype at = dice.below(dice.below(8) == 0 ? std::min<qsizetype>(input.size(), 64) : input.size());
    const QByteArray piece = input.mid(dice.below(input.size()), 1 + dice.below(40));
    const QByteArray token = QByteArrayView(dice.pick(tokens)).toByteArray();
    switch (dice.below(12)) {
    case 0:
        input[at] = char(input[at] ^ (1 << dice.below(8)));
        break;
    case 1:
        input[at] = char(dice.below(256));
        break;
    case 2:
        input.replace(at, token.size(), token);
        break;
    case 3:
        input.replace(at, piece.size(), piece);
        break;
    case 4:
        input.insert(at, token);
        break;
    case 5:
        input.insert(at, (dice.below(2) ? token : piece).repeated(dice.below(50) == 0 ? 5000 : 1 + dice.below(8)));
        break;
    case 6:
        input.remove(at, dice.below(4) == 0 ? input.size() : piece.size());
        break;
    case 7:
        input.insert(input.indexOf('\n', at) + 1, line_at(input, dice.below(input.size())));
        break;
    default:
        change_number(input, at, dice.pick(numbers), dice.below(2));
    }
}

} // namespace

QByteArray mutated(QByteArray input, Dice& dice)
{
    do
        mutate(input, dice);
    while (!input.isEmpty() && dice.below(2) == 0);
    return input;
}

} // namespace qal::stress
