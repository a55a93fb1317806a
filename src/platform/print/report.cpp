/*
 * Sends a report to a printer or into a PDF. Both ways meet in one paint function, which composes
 * the report for the device's page size and then paints the pages in its ranges. PDF output,
 * including that chosen in the printer dialog, goes through a file replacement that is committed
 * only after painting has succeeded.
 */
#include "platform/print/report.h"

#include "platform/files/files.h"
#include "platform/print/composer.h"
#include "platform/ui/wait_line.h"
#include "platform/ui/window.h"
#include "platform/values/error.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace qal::print {
namespace {

constexpr auto printing_text = "Przygotowanie wydruku, czekaj...";

/// The wider margin is on the edge that gets punched.
QPageLayout a4_page(Orientation orientation)
{
    const bool upright = orientation == Orientation::portrait;
    // The margins are left, top, right and bottom: 17 mm on the left when upright, 15 mm at the
    // top when lying.
    return {QPageSize(QPageSize::A4), upright ? QPageLayout::Portrait : QPageLayout::Landscape,
            upright ? QMarginsF(17, 12, 10, 10) : QMarginsF(10, 15, 10, 10), QPageLayout::Millimeter};
}

/// Paints the pages within the device's page ranges; false when the device failed.
bool paint(const Report& report, QPagedPaintDevice& device, const Progress& progress)
{
    // Counting comes before the painter begins, so rows that change during it stop the job before
    // any output.
    const Composer composer(report, device.pageLayout().paintRect(QPageLayout::Point).size(),
                            [&](int page) { progress(QString("%1 (stron: %2)").arg(printing_text).arg(page)); });
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // At 1200 dots per inch a point is 1200 / 72 = 16.7 dots; the sheet already multiplies by its
    // units per point, which is divided out here.
    const double scale = device.logicalDpiX() / 72.0 / Typeface::units_per_point;
    painter.scale(scale, scale);

    const QPageRanges wanted = device.pageRanges();
    bool first = true;
    bool sound = true;
    try {
        composer.paint([&](int page) -> QPainter* {
            progress(printing_text, page, composer.page_count());
            // Pages outside the ranges are still laid out, so the others keep their numbers. No
            // ranges means every page.
            if (!wanted.isEmpty() && !wanted.contains(page))
                return nullptr;
            // Beginning the painter has opened the first page already. For the range 2-3, page 2
            // goes on that one and only page 3 asks for another. A failure is remembered while the
            // walk goes on.
            if (!std::exchange(first, false))
                sound = device.newPage() && sound;
            return &painter;
        });
    } catch (...) {
        // Ending the painter would send a printer the pages so far.
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
        throw;
    }
    // The painter is ended first, so that it happens even after a failed page.
    return painter.end() && sound;
}

/// Qt's printer would write the file in place, through a link put there, and say nothing of a full disk.
void write_pdf(const Report& report, const QString& path, const QPageLayout& page, const QPageRanges& ranges,
               const Progress& progress)
{
    FileReplacement file(path);
    bool written = false;
    {
        QPdfWriter writer(&file.device());
        writer.setTitle(report.title);
        writer.setCreator(report.letterhead.program);
        writer.setPageLayout(page);
        writer.setPageRanges(ranges);
        // The writer uses the file's device, so it is gone before the commit below.
        written = paint(report, writer, progress);
    }
    if (!written)
        throw Error(ErrorKind::io, "Nie można zapisać wydruku", path);
    file.commit();
}

} // namespace

bool to_printer(const Report& report)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.layout);
    printer.setPageLayout(a4_page(report.orientation));

    QPrintDialog dialog(&printer, ui::front_window());
    dialog.setObjectName(report.layout);
    dialog.setWindowTitle("Drukowanie - " + report.title);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    ui::WaitLine wait(printing_text);
    // A file name here means that the dialog was told to print to a file; its page layout and
    // ranges are carried over.
    if (!printer.outputFileName().isEmpty())
        write_pdf(report, printer.outputFileName(), printer.pageLayout(), printer.pageRanges(), wait.progress());
    else if (!paint(report, printer, wait.progress()))
        throw Error(ErrorKind::io, "Drukarka nie przyjęła wydruku", printer.printerName());
    return true;
}

void to_pdf(const Report& report, const QString& path)
{
    write_pdf(report, path, a4_page(report.orientation), {}, {});
}

} // namespace qal::print
