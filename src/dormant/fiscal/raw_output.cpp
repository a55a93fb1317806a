/*
 * Encodes text for a printer and gathers the bytes in one of two buffers: `glob_line` while
 * `fisk_ek` is set, otherwise `pending`, which `send` writes out. `column` follows the position in
 * the current line, so `print_ending_at` can align text until `ldr` ends the line. The check-sum
 * helpers at the end serve the fiscal frames.
 */
#include "dormant/fiscal/raw_output.h"

#include "platform/files/files.h"
#include "platform/system/raw_printer.h"
#include "platform/values/code_page.h"
#include "shell/polish_letters.h"

namespace qal {
namespace {

QByteArray recoded(const QString& line, const QString& letters)
{
    if (letters == u"W")
        return encode(line, CodePage::windows_1250);
    if (letters == u"L")
        return encode(line, CodePage::latin_852);
    if (letters == u"M")
        return encode(line, CodePage::mazovia);
    return encode(cnv_pl_plain(line), CodePage::windows_1250);
}

} // namespace

void RawOutput::ldr(const QString& line)
{
    // An unknown setting is replaced for good, not just for this line.
    if (pd_tppl != u"W" && pd_tppl != u"L" && pd_tppl != u"M" && pd_tppl != u"N")
        pd_tppl = "N";
    QByteArray& target = fisk_ek ? glob_line : pending;
    target += recoded(line, pd_tppl) + "\r\n";
    column = 0;
}

void RawOutput::print_ending_at(const QString& text, int end_column)
{
    // At column 10, a text of 5 characters that should end at 30 gets 15 blanks. A text that is
    // too long gets none and runs past the end column.
    const QString placed = QString(std::max(0, end_column - column - int(text.size())), u' ') + text;
    (fisk_ek ? glob_line : pending) += recoded(placed, pd_tppl);
    column += int(placed.size());
}

bool RawOutput::send()
{
    // The queue is emptied before writing, so a second call does not repeat the lines, and a
    // failed write does not keep them.
    const QByteArray lines = std::exchange(pending, {});
    if (!file.isEmpty()) {
        replace_file(file, lines);
        return true;
    }
    return write_raw_to_printer(printer, lines);
}

int numxor(int first, int second)
{
    return first ^ second;
}

QString btoh(int number)
{
    // Two blanks keep the width at two characters for a number that is not a byte.
    if (number < 0 || number > 255)
        return "  ";
    return QString::number(number, 16).toUpper().rightJustified(2, u'0');
}

QString cnv_fisk(const QString& text)
{
    // The sum starts at 255 and takes in the low byte of each character: "0$e" gives FF ^ 30 ^ 24
    // ^ 65 = 8E, so the result is "0$e8E".
    int sum = 255;
    for (const QChar character : text)
        sum = numxor(sum, character.unicode() & 0xFF);
    return text + btoh(sum);
}

} // namespace qal
