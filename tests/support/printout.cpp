/*
 * Turns the word list that pdftotext prints into lines of text that tests can search. Words are
 * grouped by page and rounded height, sorted from left to right and joined with one or two blanks
 * by the gap between them. That spacing matters to `printed_amounts`, which takes a single blank
 * as a thousands separator and a double one as the border of a cell.
 */
#include "support/printout.h"

#include "support/outside.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace qal {
namespace {

struct Word {
    double left = 0;
    double width = 0;
    double height = 0;
    QString text;
};

/// The words of a page by the height at which they stand.
using Lines = std::map<int, std::vector<Word>>;

/// Pdftotext's own layout mode may put a single blank between two cells, which would merge "1" and "234,00".
QString joined(std::vector<Word> words)
{
    std::ranges::sort(words, {}, &Word::left);
    QString line;
    double right = 0;
    for (const Word& word : words) {
        // The gap is measured against the word's height: at height 10, a gap of 3 gives one blank
        // and a gap of 4 gives two.
        if (!line.isEmpty())
            line += word.left - right < word.height * 0.4 ? " " : "  ";
        line += word.text;
        right = word.left + word.width;
    }
    return line;
}

} // namespace

Printout::Printout(const QString& path)
{
    // Column numbers of the table: `top`, `width` and `height` follow `left` as 7, 8 and 9.
    enum Field { level = 0, left = 6, top, width, height, content = 11 };
    std::vector<Lines> pages;
    for (const QString& record : run_tool("pdftotext", {"-tsv", path, "-"}).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = record.split('\t');
        // Level 1 opens a page and level 5 is a word; the heading row and other levels match
        // neither. A page without words still gets its entry, so page numbers hold.
        if (fields[level] == "1")
            pages.emplace_back();
        else if (fields[level] == "5")
            pages.back()[qRound(fields[top].toDouble())].push_back(
                {fields[left].toDouble(), fields[width].toDouble(), fields[height].toDouble(), fields[content]});
    }
    for (const Lines& page : pages) {
        QStringList lines;
        for (const auto& [y, words] : page)
            lines << joined(words);
        pages_ << lines.join('\n');
    }
}

Printout Printout::page(int number) const
{
    // A number past the last page gives an empty printout, not an error.
    return Printout(pages_.mid(number - 1, 1));
}

QStringList Printout::lines_with(const QString& text) const
{
    return pages_.join('\n').split('\n').filter(text);
}

std::vector<Amount> Printout::amounts(const QString& text) const
{
    const QStringList lines = lines_with(text);
    if (lines.isEmpty()) {
        ADD_FAILURE() << "no printed line contains \"" << text.toStdString() << '"';
        return {};
    }
    return printed_amounts(lines.last());
}

std::vector<Amount> printed_amounts(const QString& line)
{
    // "1 234,00" is one amount, while "1  234,00" yields 234,00 alone, as the two blanks break the
    // group. The outer conditions reject amounts attached to other characters.
    static const QRegularExpression amount(R"((?<!\S)-?\d{1,3}( \d{3})*,\d\d(?!\S))");
    std::vector<Amount> amounts;
    for (const QRegularExpressionMatch& match : amount.globalMatch(line))
        amounts.push_back(Amount::from_text(match.captured().remove(' ')));
    return amounts;
}

} // namespace qal
