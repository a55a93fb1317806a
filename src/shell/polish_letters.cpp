/*
 * Recodes or simplifies Polish letters by position: a letter found at some place in one list gives
 * way to the letter at the same place in another. The lists must therefore agree in length and
 * order.
 */
#include "shell/polish_letters.h"

#include "platform/values/text.h"
#include "shell/texts.h"

#include <array>

namespace qal {
namespace {

/// What the Polish letters of a code page look like when read as code page 1250.
const QString& letters_of(CodePage page)
{
    static const auto seen = [](CodePage written) {
        return decode(encode(QString(polish_letters), written), CodePage::windows_1250);
    };
    // Indexed by the value of `CodePage`, so the order here must follow that enumeration.
    static const std::array tables{seen(CodePage::windows_1250), seen(CodePage::latin_852), seen(CodePage::mazovia)};
    return tables[size_t(page)];
}

QString translate(QString text, QStringView from, QStringView to)
{
    if (is_blank(text))
        return {};
    // ASCII is skipped even if a list holds it, so plain characters pass unchanged.
    for (QChar& character : text)
        if (const qsizetype place = character.unicode() < 0x80 ? -1 : from.indexOf(character); place >= 0)
            character = to[place];
    return text;
}

} // namespace

QString cnv_pl(const QString& text, CodePage from, CodePage to)
{
    return translate(text, letters_of(from), letters_of(to));
}

QString cnv_pl_plain(const QString& text, CodePage from)
{
    // In the order of `polish_letters`: "ł" is at place 8 there, and "l" is at place 8 here.
    return translate(text, letters_of(from), u"eEoOaAsSlLzZzZcCnN");
}

QString only_pl(const QString& text)
{
    static const QString allowed = QString(R"( ,/!?."-)") + polish_letters;
    return text.trimmed().removeIf(
        [](QChar character) { return !is_letter_or_digit(character) && !allowed.contains(character); });
}

QString up_pl(const QString& text)
{
    return upper(text);
}

} // namespace qal
