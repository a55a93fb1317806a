#pragma once

#include "support/ui/program_test.h"

namespace qal {

/// The program, with the steps of typing a document.
class BookkeeperTest : public ProgramTest {
protected:
    /// Opens a station's window from the main window, which it opens first when need be.
    void open_station(int station);
    /// Types the symbol and the number of the document.
    void type_header(const QString& symbol, const QString& number);
    /// Types an account, its segments separated by "-".
    void type_account(const QString& account);
    /// Types a line and presses "dopisz do listy".
    void add_line(const QString& account, const QString& side, const QString& amount);
};

} // namespace qal
