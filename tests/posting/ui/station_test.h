#pragma once

#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "support/ui/program_test.h"

namespace qal {

/// The program with a small chart of accounts, and the steps of typing a document.
class StationTest : public ProgramTest {
protected:
    StationTest();

    /// Opens a station's window from the main window, which it opens first when need be.
    void open_station(int station);
    /// Types the symbol and the number of the document.
    void type_header(const QString& symbol, const QString& number);
    /// Types an account, its segments separated by "-".
    void type_account(const QString& account);
    /// Types a line and presses "dopisz do listy".
    void add_line(const QString& account, const QString& side, const QString& amount);

    /// The stored lines of a station.
    std::vector<Dokum> station_lines(int station) { return book().rows(station_table(station)).all(); }
    /// The journal in its own order.
    std::vector<Zapis> journal() { return book().rows(zapisy1).all(); }
    /// Each line as "401 WN 100.00".
    template <class Line>
    static QStringList brief(const std::vector<Line>& lines)
    {
        QStringList texts;
        for (const Line& line : lines)
            texts << line.konto.short_form() + ' ' + line.strona + ' ' + line.kwota.text();
        return texts;
    }
};

} // namespace qal
