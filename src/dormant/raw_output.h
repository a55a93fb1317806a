#pragma once

#include <QByteArray>
#include <QString>

// Lines printed without the report engine: recoded, ended by CR LF and either collected or sent to a printer as they
// stand, control codes and all.

namespace qal {

/// Where raw lines go and how their letters are written.
struct RawOutput {
    bool fisk_ek = false;  ///< collect in `glob_line` instead of printing
    QByteArray glob_line;  ///< what was collected; the caller empties it
    QString pd_tppl = "L"; ///< letters as "W" code page 1250, "L" 852, "M" Mazovia, "N" plain
    QString printer;       ///< where the lines go when they are not collected
    QByteArray pending;    ///< lines waiting for `send`

    /// Adds one line and CR LF. A letter code that is none of the four becomes "N" for good.
    void ldr(const QString& line);
    /// Hands the waiting lines to the printer in one piece; false when it could not be opened or written.
    [[nodiscard]] bool send();
};

/// The bitwise exclusive or of two numbers.
int numxor(int first, int second);
/// Two upper-case hexadecimal digits for 0 to 255, two blanks for any other number.
QString btoh(int number);
/// The text followed by its check sum: 255 combined with each character's code by exclusive or, as `btoh` writes it.
QString cnv_fisk(const QString& text);

} // namespace qal
