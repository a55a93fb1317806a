#pragma once

#include <QString>

#include <span>

namespace qal {

/// The text with only the characters that the family's codes allow (digits, plain letters, the blank and
/// = _ / \ | [ ] { } ( ) ! # $ % & ^ * - + , . @ ' `), blank-filled back to its length, with at most 100 blanks.
QString check_letters(const QString& text);

/// A producer's code and the template by which its product codes are laid out: "X" takes the next character of the
/// code, "-", "." and "/" stand for themselves, a blank ends the template, and anything else is passed over.
struct ProductTemplate {
    QString producer;
    QString layout;
};

/// The product code laid out by the template of its producer (the last whose code matches, in any case); without a
/// producer, the code blank-filled or cut to 20 characters. The result has no trailing blanks or dashes.
QString cnv_prod(const QString& code, const QString& producer, std::span<const ProductTemplate> templates);

/// The last nine digits of a telephone number, in order; all of them when it has fewer.
QString cnv_kom(const QString& number);

} // namespace qal
