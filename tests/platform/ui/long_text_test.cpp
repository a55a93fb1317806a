/*
 * Feeds one text box with 8,000 lines, first from a string and then from a file. In both cases the
 * box must start with only part of the text, gain more when scrolled to the end, and hold the rest
 * once Ctrl+A selects everything. The expected text has no carriage returns, because the box shows
 * each line end as a bare line feed.
 */
#include "platform/files/files.h"
#include "platform/files/keyed_lines.h"
#include "platform/ui/kit.h"
#include "platform/ui/long_text.h"
#include "support/ui/window_test.h"

#include <QScrollBar>
#include <QTemporaryDir>

namespace qal {
namespace {

struct Reader : ui::Window {
    Reader() : Window("reader", "Tekst") { set_content(ui::column({ui::grow(box)})); }

    // Declared before text, whose initialiser dereferences this pointer.
    ui::TextBox* box = ui::text_view("box");
    ui::LongText text{*box};
};

using LongTextTest = WindowTest;

TEST_F(LongTextTest, ComesPieceByPieceAndWholeWhenAllIsSelected)
{
    QString text;
    for (int line = 0; line < 8'000; ++line)
        text += QString::number(line).leftJustified(100, u'.') + "\r\n";
    const QString whole = QString(text).remove(u'\r');
    Reader& reader = open<Reader>();

    run([&] { reader.text.show(text); });
    const qsizetype at_first = reader.box->value().size();
    run([&] { reader.box->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum); });
    EXPECT_GT(reader.box->value().size(), at_first);
    EXPECT_LT(reader.box->value().size(), whole.size());

    click("box");
    press(Qt::CTRL | Qt::Key_A);
    // selectedText() separates paragraphs with U+2029, so line feeds are put back before
    // comparing.
    EXPECT_TRUE(reader.box->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n') == whole);
}

TEST_F(LongTextTest, ReadsAFilePieceByPieceWithItsLettersWhole)
{
    QString text;
    // The letter ż takes two bytes in UTF-8, so a piece cut at an arbitrary byte could split one;
    // startsWith below would then fail.
    for (int line = 0; line < 8'000; ++line)
        text += QString::number(line).leftJustified(100, u'ż') + "\r\n";
    const QTemporaryDir folder;
    const QString path = folder.filePath("plik.xml");
    replace_file(path, marked_utf8(text));
    const QString whole = QString(text).remove(u'\r');
    Reader& reader = open<Reader>();

    run([&] { reader.text.show_file(path); });
    const QString first = reader.box->value();
    EXPECT_TRUE(whole.startsWith(first));
    EXPECT_TRUE(first.endsWith(u'\n'));
    EXPECT_LT(first.size(), whole.size());
    run([&] { reader.box->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum); });
    EXPECT_GT(reader.box->value().size(), first.size());

    click("box");
    press(Qt::CTRL | Qt::Key_A);
    EXPECT_TRUE(reader.box->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n') == whole);
}

} // namespace
} // namespace qal
