/*
 * Cleans and lays out codes held as text: one routine filters characters while keeping the length,
 * one applies a producer's template, one shortens a telephone number. They keep no state and
 * return new strings.
 */
#include "dormant/codes/character_routines.h"

#include "shell/texts.h"

#include <algorithm>

namespace qal {
namespace {

constexpr int product_width = 20;
constexpr int most_blanks = 100;

bool allowed(QChar character)
{
    static const QString marks = "=_/\\|[]{}()!#$%&^*-+,.@'` ";
    const char16_t code = character.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') ||
           marks.contains(character);
}

// Code "AB123" with layout "XX-XXX" gives "AB-123". Characters beyond the last "X" are dropped.
// When the code runs out, separators are still added, so "AB" gives "AB-", and cnv_prod takes that
// dash off.
QString laid_out(const QString& code, const QString& layout)
{
    QString result;
    qsizetype next = 0;
    for (const QChar mark : layout) {
        if (mark == u' ')
            break;
        if (mark == u'X') {
            if (next < code.size())
                result += code[next++];
        } else if (mark == u'-' || mark == u'.' || mark == u'/')
            result += mark;
    }
    return result;
}

} // namespace

QString check_letters(const QString& text)
{
    QString kept;
    std::ranges::copy_if(text, std::back_inserter(kept), allowed);
    // Trailing blanks go before the filling is measured, so they too fall under the limit: two
    // letters and 150 blanks come back with 100 blanks.
    while (kept.endsWith(u' '))
        kept.chop(1);
    const qsizetype blanks = std::min<qsizetype>(text.size() - kept.size(), most_blanks);
    return kept + QString(blanks, u' ');
}

QString cnv_prod(const QString& code, const QString& producer, std::span<const ProductTemplate> templates)
{
    if (producer.trimmed().isEmpty())
        return code.leftJustified(product_width, u' ', true);
    QString result = code;
    // When no template matches, the code goes on unchanged to the trimming below.
    for (const ProductTemplate& slot : templates)
        if (!slot.producer.trimmed().isEmpty() &&
            slot.producer.trimmed().compare(producer.trimmed(), Qt::CaseInsensitive) == 0)
            result = laid_out(code, slot.layout);
    result = result.trimmed();
    while (result.endsWith(u'-'))
        result.chop(1);
    return result;
}

QString cnv_kom(const QString& number)
{
    return trans_9(trans_9(number));
}

} // namespace qal
