/*
 * Turns digits into an EAN symbol in two stages. gen_ean8 or gen_ean13 completes the code and
 * spells it as a string of "1" and "0" modules; ean_drawing then turns such a string into pixel
 * rectangles, without looking at the digits again. The stages share only constant tables. A wrong
 * length is answered with "!", false or nothing.
 */
#include "dormant/codes/bar_codes.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace qal {
namespace {

constexpr int ean8_modules = 67;
constexpr int ean13_modules = 95;
constexpr int quiet_modules = 10; // blank modules before the symbol
constexpr int top = 10;           // pixels above the bars

// The seven modules of each digit in the standard's sets A, B and C.
constexpr std::array<const char*, 10> set_a{"0001101", "0011001", "0010011", "0111101", "0100011",
                                            "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr std::array<const char*, 10> set_b{"0100111", "0110011", "0011011", "0100001", "0011101",
                                            "0111001", "0000101", "0010001", "0001001", "0010111"};
// Each entry is the set A entry with 0 and 1 swapped, and read backwards it is the set B entry, so
// the three tables must stay in step.
constexpr std::array<const char*, 10> set_c{"1110010", "1100110", "1101100", "1000010", "1011100",
                                            "1001110", "1010000", "1000100", "1001000", "1110100"};
// Which of the second to seventh digits of an EAN-13 take set B, by its first digit.
constexpr std::array<const char*, 10> parities{"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                               "ABBAAB", "ABBBAA", "ABABBA", "ABABAB", "ABBABA"};

/// A character that is not a digit counts as 0.
int digit(QChar character)
{
    return character.isDigit() && character.unicode() < 128 ? character.digitValue() : 0;
}

// The digit next to the check digit weighs 3 in both lengths, so the weights swap between 7 and 12
// digits. For 590123412345 the sums are 17 and 22, 17 + 3 * 22 = 83, and the check digit is 7.
int check_digit(const QString& digits)
{
    int odd = 0;
    int even = 0;
    for (qsizetype at = 0; at < digits.size(); ++at)
        (at % 2 == 0 ? odd : even) += digit(digits[at]);
    const int sum = digits.size() == 12 ? odd + 3 * even : 3 * odd + even;
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
    return (10 - sum % 10) % 10;
}

/// The code with its check digit, when it has a length of this symbol.
std::optional<QString> whole_code(const QString& digits, int length)
{
    if (digits.size() == length - 1)
        return digits + k_sum(digits);
    if (digits.size() == length)
        return digits;
    return std::nullopt;
}

// Modules count from 1. The centre guard starts at 32 of 67 modules and at 46 of 95, and is five
// wide.
bool is_guard(int module, int count)
{
    const int centre = (count - 5) / 2 + 1;
    return module <= 3 || module > count - 3 || (module >= centre && module < centre + 5);
}

} // namespace

QString k_sum(const QString& digits)
{
    if (digits.size() != 7 && digits.size() != 12)
        return "!";
    return QString::number(check_digit(digits));
}

bool check_ean(const QString& code)
{
    if (code.size() != 8 && code.size() != 13)
        return false;
    return check_digit(code.left(code.size() - 1)) == digit(code.back());
}

std::optional<BarPattern> gen_ean8(const QString& digits)
{
    const auto code = whole_code(digits, 8);
    if (!code)
        return std::nullopt;
    QString modules = "101";
    for (int at = 0; at < 4; ++at)
        modules += set_a[digit(code->at(at))];
    modules += "01010";
    for (int at = 4; at < 8; ++at)
        modules += set_c[digit(code->at(at))];
    return BarPattern{modules + "101", *code};
}

std::optional<BarPattern> gen_ean13(const QString& digits)
{
    const auto code = whole_code(digits, 13);
    if (!code)
        return std::nullopt;
    // The first digit gets no modules of its own; the choice of sets carries it. A first 5 selects
    // "ABBAAB", so the third digit is taken from set B.
    const char* parity = parities[digit(code->at(0))];
    QString modules = "101";
    for (int at = 1; at < 7; ++at)
        modules += (parity[at - 1] == 'B' ? set_b : set_a)[digit(code->at(at))];
    modules += "01010";
    for (int at = 7; at < 13; ++at)
        modules += set_c[digit(code->at(at))];
    return BarPattern{modules + "101", *code};
}

BarDrawing ean_drawing(const QString& pattern, int module, double factor)
{
    module = std::max(module, 1);
    if (factor < 1)
        factor = 0.5;
    const int count = pattern.size() < 90 ? ean8_modules : ean13_modules;
    // The 21 extra modules are 11 blank ones on the left and 10 on the right; the 20 extra pixels
    // lie half above and half below the guards.
    BarDrawing drawing{{int(21 + pattern.size()) * module, int(std::lround(20 + 55 * factor))}, {}};
    for (int at = 1; at <= count && at <= pattern.size(); ++at)
        if (pattern[at - 1] == u'1') {
            // Every dark module is its own rectangle, and neighbours touch to form a wider bar.
            const double height = (is_guard(at, count) ? 55 : 50) * factor;
            drawing.bars.emplace_back((quiet_modules + at) * module, top, module, int(std::lround(height)));
        }
    return drawing;
}

} // namespace qal
