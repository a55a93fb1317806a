#pragma once

#include "platform/values/decimal.h"

#include <QStringList>

#include <vector>

namespace qal {

/// The text of a printed PDF as pdftotext reads it. Wide gaps, such as those between cells, become two blanks.
class Printout {
public:
    /// Reads the PDF at `path`.
    explicit Printout(const QString& path);

    int page_count() const { return static_cast<int>(pages_.size()); }
    /// One page alone, counting from 1.
    Printout page(int number) const;
    /// The whole text, for matchers.
    std::string text() const { return pages_.join('\n').toStdString(); }

    /// The lines that contain the text.
    QStringList lines_with(const QString& text) const;
    /// The amounts on the last line that contains the text, from left to right. No such line fails the test.
    std::vector<Amount> amounts(const QString& text) const;

private:
    explicit Printout(QStringList pages) : pages_(std::move(pages)) {}

    QStringList pages_;
};

/// The amounts printed in a line, from left to right.
std::vector<Amount> printed_amounts(const QString& line);

} // namespace qal
