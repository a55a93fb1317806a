/*
 * Fills the date, and the sum if there is one, into a letter text, working on copies so the
 * caller's text stays unchanged.
 */
#include "settlement/letter_texts.h"

namespace qal {
namespace {

QString replace_first(QString text, const QString& placeholder, const QString& value)
{
    if (const qsizetype at = text.indexOf(placeholder); at >= 0)
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

QString with_placeholders(const QString& text, Date date, std::optional<Amount> amount)
{
    QString filled = replace_first(text, "@DATA@", date.text());
    // Without an amount "@KWOTA@" stays in the text as written.
    if (amount)
        filled = replace_first(filled, "@KWOTA@", amount->text());
    return filled;
}

} // namespace qal
