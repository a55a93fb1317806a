#pragma once

#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "support/ui/bookkeeper_test.h"

namespace qal {

/// The program with a small chart of accounts.
class StationTest : public BookkeeperTest {
protected:
    StationTest();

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
