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
    QString printer;       ///< where the lines go when they are not collected: a device file or a print queue
    QString file;          ///< instead of the printer, a file that the lines replace
    QByteArray pending;    ///< lines waiting for `send`
    int column = 0;        ///< characters already on the line that `ldr` will end

    /// Adds one line and CR LF. A letter code that is none of the four becomes "N" for good.
    void ldr(const QString& line);
    /// Adds text to the unended line so that it ends in the given column, counted from 1.
    void print_ending_at(const QString& text, int end_column);
    /// Hands the waiting lines to the printer or the file in one piece; false when it could not be opened or
    /// written. A failed file names itself in the thrown `Error`.
    [[nodiscard]] bool send();
};

/// The bitwise exclusive or of two numbers.
int numxor(int first, int second);
/// Two upper-case hexadecimal digits for 0 to 255, two blanks for any other number.
QString btoh(int number);
/// The text followed by its check sum: 255 combined with each character's code by exclusive or, as `btoh` writes it.
QString cnv_fisk(const QString& text);

} // namespace qal
