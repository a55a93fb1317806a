/*
 * Cleans, normalises and converts short texts without keeping any state between calls, apart from
 * one compiled pattern. Functions that edit in place take their text by value, so the caller's own
 * text stays unchanged. The tests for digits and letters near the top are shared: keep filters
 * with them, and the functions for tax numbers and telephone numbers build on that.
 */
#include "shell/texts.h"

#include "platform/values/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace qal {
namespace {

bool is_digit(QChar character)
{
    // QChar::isDigit would also accept the digits of other scripts.
    return character >= u'0' && character <= u'9';
}

QString keep(QString text, bool (*wanted)(QChar))
{
    return text.removeIf([&](QChar character) { return !wanted(character); });
}

} // namespace

bool is_letter_or_digit(QChar character)
{
    // The limit of 0x80 shuts out letters such as "ł", which isLetterOrNumber accepts.
    return character.unicode() < 0x80 && character.isLetterOrNumber();
}

QString fun_pth(const QString& folder)
{
    const QString trimmed = folder.trimmed();
    return trimmed.isEmpty() || trimmed.endsWith(u'\\') ? trimmed : trimmed + u'\\';
}

QString ind_end(const QString& path)
{
    // Without a backslash lastIndexOf gives -1, so the cut starts at 0 and the whole text comes
    // back.
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

QString fill_space(QString text)
{
    return text.replace(u' ', u'_');
}

QString del_space(QString text)
{
    return text.remove(u' ');
}

QString only_asc(QString text, const QString& extra)
{
    const QString allowed = R"( "*?!:,.-()_/@)" + extra;
    for (QChar& character : text)
        if (!is_letter_or_digit(character) && !allowed.contains(character))
            character = u'_';
    return text;
}

QString s_xml(QString text)
{
    // The apostrophe comes last, or the "&" of its entity would be escaped again.
    return text.toHtmlEscaped().replace(u'\'', "&apos;");
}

QString cnv_nip(const QString& text)
{
    return keep(text, is_letter_or_digit).left(14);
}

QString postal_line(const QString& postal_code, const QString& town)
{
    return (postal_code.trimmed() + u' ' + town.trimmed()).trimmed();
}

PostalTown split_postal_line(const QString& line)
{
    // Cutting at a fixed place would lose a letter of a town written without a code.
    constexpr int postal_code_length = 6;
    if (line.size() > postal_code_length && line[postal_code_length] == u' ')
        return {line.left(postal_code_length).trimmed(), line.mid(postal_code_length + 1).trimmed()};
    return {{}, line.trimmed()};
}

QString only_dig(const QString& text)
{
    return keep(text, is_digit);
}

QString trans_9(const QString& text)
{
    // "+48 601 234 567" gives 601234567, then 765432106.
    QString digits = only_dig(text).right(9);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

bool test_dos(const QString& text)
{
    // Only trailing blanks are cut off: "AB  " is tested as "AB", but " AB" as " A", which fails
    // on its leading blank.
    const QString tested = text.left(text.trimmed().size());
    return !tested.isEmpty() && std::all_of(tested.begin(), tested.end(), is_letter_or_digit);
}

QString to_tel(const QString& text)
{
    const QString digits = only_dig(text);
    return digits.size() == 9 ? "48" + digits : digits;
}

QString no_krop(QString text)
{
    while (text.size() > 1 && (text.endsWith(u' ') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

QString add_zero(QString text)
{
    for (qsizetype index = 0; index < text.size() && text[index] == u' '; ++index)
        text[index] = u'0';
    return text;
}

QString rep_znak(QString text, QChar from, QChar to)
{
    return text.replace(from, to);
}

QString del_znak(QString text, QChar character)
{
    return text.remove(character);
}

QString cnv_kres(QString text)
{
    return text.replace(u'|', u'\r');
}

QString del_ch13(const QString& text)
{
    // The pair comes first in the pattern, or each "\r\n" would count as two line ends.
    static const QRegularExpression line_end("\r\n|\r|\n");
    QStringList lines = text.split(line_end);
    while (!lines.isEmpty() && is_blank(lines.last()))
        lines.removeLast();
    return lines.isEmpty() ? QString() : lines.join(u'\r') + u'\r';
}

QString fk_dop(const QString& text)
{
    return is_blank(text) ? QString() : u'/' + text;
}

} // namespace qal
