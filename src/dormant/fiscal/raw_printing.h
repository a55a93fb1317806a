#pragma once

#include "dormant/fiscal/raw_output.h"
#include "platform/values/code.h"
#include "platform/values/decimal.h"

#include <array>

// Printing without the report engine, as the family's other programs do it: a route, the control codes of the
// printer's kind, numbers placed in columns and the company header.

namespace qal {

/// The control strings of a printer kind.
struct PrinterCodes {
    QString scl1, scl0;   ///< scaling on, off
    QString land1, land0; ///< landscape on, off
    QString nlq1, nlq0;   ///< letter quality on, off
    QString bold1, bold0;
    QString und1, und0;             ///< underline on, off
    QString p5, p10, p12, p15, p20; ///< widest, 10, 12 characters an inch, condensed, most condensed
    QString wysuw;                  ///< page eject
};

/// The codes of `pri_prt`: "P" and "H" PCL ("H" without scaling and orientation), "E" ESC/P, any other none.
/// `pri_pag` is the PCL printer's symbol set.
PrinterCodes printer_codes(const QString& pri_prt, const QString& pri_pag);

/// Where `sprawdz_druk` sends the printout, as `pri_prn` names it: "W" the printer chosen beforehand, "0" the file
/// RAPORT.TXT, any other n the port LPTn.
class PrintTarget : public Code<PrintTarget, 8> {
public:
    enum Named : unsigned char { chosen_printer, report_file };

    using Code::Code;
    constexpr PrintTarget(Named target) : Code(target == chosen_printer ? u"W" : u"0") {}

    constexpr bool is_chosen_printer() const { return *this == chosen_printer; }
    constexpr bool is_report_file() const { return *this == report_file; }
};

/// Where `sprawdz_druk` sends the printout, and the printer or the file that it is.
struct PrintRoute {
    PrintTarget pri_prn = PrintTarget::chosen_printer;
    QString chosen_printer; ///< for "W"
    QString report_file;    ///< for "0": the real path of RAPORT.TXT
};

/// The device file of the port LPTn: LPT1 is /dev/lp0.
QString port_device(const QString& pri_prn);

/// Sets the route of `output`; for a port, whether the port can be written.
bool sprawdz_druk(RawOutput& output, const PrintRoute& route);

/// Hands over what was printed; false when the printer could not take it.
[[nodiscard]] bool stop_druk(RawOutput& output);

/// Places a number, formatted with a picture and trimmed, so that it ends in that column of the current line.
void dr_liczba(RawOutput& output, Number number, const QString& picture, int column);

/// Whose header a printout carries: the own company and, in an accounting office, the served one.
struct HeaderCompanies {
    std::array<QString, 3> own;
    std::array<QString, 3> served;
    bool line_biuro = false;
};

/// Prints the company header and returns how many lines it took; the printer is left in normal quality, not bold,
/// at 10 characters an inch.
int firm_nagl(RawOutput& output, const PrinterCodes& codes, const HeaderCompanies& companies);

} // namespace qal
