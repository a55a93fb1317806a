/*
 * Counts a PDF's pages by running `pdfinfo` and reading the number after "Pages:", and throws when
 * no such line comes.
 */
#include "bench/printing.h"

#include "support/outside.h"

#include <QRegularExpression>

#include <stdexcept>

namespace qal::bench {

int pages_of(const QString& pdf)
{
    const auto pages = QRegularExpression(R"(Pages:\s*(\d+))").match(run_tool("pdfinfo", {pdf}));
    if (!pages.hasMatch())
        throw std::runtime_error("pdfinfo cannot read " + pdf.toStdString());
    return pages.captured(1).toInt();
}

} // namespace qal::bench
