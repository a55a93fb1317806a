/*
 * Builds the control strings for a kind of printer, sets where a `RawOutput` sends its lines, and
 * prints numbers and the company header through it. A printout begins with `sprawdz_druk`, which
 * clears what an earlier one left behind. `firm_nagl` and `dr_liczba` then add text, and
 * `stop_druk` hands the waiting lines over. The codes travel inside the printed text, so an empty
 * code simply prints nothing.
 */
#include "dormant/fiscal/raw_printing.h"

#include "platform/values/picture.h"

#include <QFile>

#include <algorithm>

namespace qal {
namespace {

constexpr QChar esc{27};

QString e(const char* text)
{
    return esc + QString(text);
}

/// The PCL choice of a font pitch: symbol set, then the pitch in characters an inch.
QString pcl_pitch(const QString& scl0, const QString& pri_pag, const char* pitch)
{
    // In PCL a lower-case letter chains another setting to the sequence and the upper-case T ends
    // it, so the pitch must stay before the "h".
    return scl0 + e("&k5W") + e("(") + pri_pag + e("(s0p") + pitch + "h12v0b3T";
}

} // namespace

PrinterCodes printer_codes(const QString& pri_prt, const QString& pri_pag)
{
    // A kind that matches no branch, lower-case "p" included, leaves all strings empty.
    PrinterCodes codes;
    if (pri_prt == u"P" || pri_prt == u"H") {
        if (pri_prt == u"P") {
            codes.scl1 = e("&k6W");
            codes.scl0 = e("&k5W");
            codes.land1 = e("&l1O");
            codes.land0 = e("&l0O");
        }
        codes.nlq1 = e("(s2Q");
        codes.nlq0 = e("(s0Q");
        codes.bold1 = e("(s3B");
        codes.bold0 = e("(s0B");
        codes.und1 = e("&d1D");
        codes.und0 = e("&d@");
        // The pitches embed `scl0`, so it has to be set before them; for "H" it is empty and they
        // carry no scaling code.
        codes.p5 = pcl_pitch(codes.scl0, pri_pag, "06");
        codes.p10 = pcl_pitch(codes.scl0, pri_pag, "10");
        codes.p12 = pcl_pitch(codes.scl0, pri_pag, "12");
        codes.p15 = pcl_pitch(codes.scl0, pri_pag, "16.67");
        codes.p20 = pcl_pitch(codes.scl0, pri_pag, "20");
        codes.wysuw = QChar(12);
    } else if (pri_prt == u"E") {
        // Letter quality and bold both use ESC E, so ending either one also ends the emphasis that
        // the other started.
        codes.nlq1 = e("x1") + e("E");
        codes.nlq0 = e("x0") + e("F");
        codes.bold1 = e("E") + e("G");
        codes.bold0 = e("F") + e("H");
        codes.und1 = e("-1");
        codes.und0 = e("-0");
        // Each pitch first cancels condensed print and returns to 10 characters an inch, so
        // pitches can follow one another in any order.
        codes.p5 = QChar(18) + e("P") + e("W1");
        codes.p10 = QChar(18) + e("P") + e("W0");
        codes.p12 = codes.p10 + e("M");
        codes.p15 = codes.p10 + QChar(15);
        codes.p20 = codes.p10 + e("M") + QChar(15);
        codes.wysuw = QChar(12);
    }
    return codes;
}

QString port_device(const QString& pri_prn)
{
    // "3" gives /dev/lp2; "0" and text that is not a number both give /dev/lp0.
    return "/dev/lp" + QString::number(std::max(0, pri_prn.trimmed().toInt() - 1));
}

bool sprawdz_druk(RawOutput& output, const PrintRoute& route)
{
    // Collecting is switched off and unsent lines are dropped, but `glob_line` is kept. The file
    // is cleared because it would otherwise take precedence over the printer.
    output.fisk_ek = false;
    output.pending.clear();
    output.column = 0;
    output.file.clear();
    if (route.pri_prn.is_chosen_printer()) {
        output.printer = route.chosen_printer;
        return true;
    }
    if (route.pri_prn.is_report_file()) {
        output.file = route.report_file;
        return true;
    }
    output.printer = port_device(route.pri_prn);
    // A port is ready when it takes output; nothing is written yet, and a missing one is not made.
    QFile port(output.printer);
    return port.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
}

bool stop_druk(RawOutput& output)
{
    if (output.fisk_ek)
        return true;
    return output.send();
}

void dr_liczba(RawOutput& output, Number number, const QString& picture, int column)
{
    output.print_ending_at(format_picture(number, picture).trimmed(), column);
}

int firm_nagl(RawOutput& output, const PrinterCodes& codes, const HeaderCompanies& companies)
{
    // Without the served company's lines an office's printout is headed like any other.
    const bool served_empty =
        std::ranges::all_of(companies.served, [](const QString& line) { return line.trimmed().isEmpty(); });
    // Served lines that hold only blanks count as empty.
    const bool office = companies.line_biuro && !served_empty;
    const std::array<QString, 3>& first = office ? companies.served : companies.own;
    output.ldr(codes.nlq1 + codes.p5 + first[0] + codes.nlq0 + codes.p10);
    output.ldr(first[1]);
    output.ldr(first[2]);
    if (!office)
        return 3;
    QStringList own;
    for (const QString& line : companies.own)
        own << line.trimmed();
    output.ldr("");
    output.ldr(codes.p15 + "Sporządzono w biurze rachunkowym:" + codes.p10);
    output.ldr(codes.bold1 + codes.p12 + own.join(u' ') + codes.bold0 + codes.p10);
    // The count must follow the `ldr` calls above: three lines of the first header, a blank one,
    // the caption and the own company on one line.
    return 6;
}

} // namespace qal
