#pragma once

#include "ledger/journal.h"
#include "platform/ui/grid.h"
#include "support/ui/program_test.h"

namespace qal {

/// The real program on a book with a small journal:
///
///     01/01/1  2025.01.10  FZ F-9  401 WN 100.00, 202-0001 MA 100.00   due 2025.03.05
///     01/01/2  2025.01.20  WB W-1  202-0001 WN 60.00, 130 MA 60.00
///     03/02/5  2025.03.03  FZ F-1  401 WN 30.00, 202-0002 MA 30.00     due 2025.02.01
class JournalFixture : public ProgramTest {
protected:
    static constexpr auto journal = "grid_zapisy";

    JournalFixture()
    {
        add_document({2025, 1, 1, 1},
                     {.data = "2025.01.10"_date,
                      .symbol = "FZ",
                      .dokument = "F-9",
                      .data_plat = "2025.03.05"_date,
                      .kwota = 100_zl,
                      .opis = "Węgiel"},
                     "401-0000-000000", "202-0001-000000");
        add_document({2025, 1, 1, 2},
                     {.data = "2025.01.20"_date,
                      .symbol = "WB",
                      .dokument = "W-1",
                      .kwota = 60_zl,
                      .opis = "Zapłata",
                      .opis_2 = "WĘGIEL"},
                     "202-0001-000000", "130-0000-000000");
        add_document({2025, 3, 2, 5},
                     {.data = "2025.03.03"_date,
                      .symbol = "FZ",
                      .dokument = "F-1",
                      .data_plat = "2025.02.01"_date,
                      .kwota = 30_zl,
                      .opis = "Papier",
                      .kat_1 = "BIURO"},
                     "401-0000-000000", "202-0002-000000");
    }

    /// Stores a debit and a credit line that share the other fields of `line`. The balances stay as they are.
    void add_document(const JournalKey& key, Zapis line, const char* debit, const char* credit)
    {
        line.z_dnia = line.data;
        line.uzytkownik = login;
        for (const Side side : {Side::wn, Side::ma}) {
            key.place(line, side == Side::wn ? 1 : 2);
            line.konto = Account(side == Side::wn ? debit : credit);
            line.strona = side_text(side);
            book().insert(ZAPISY, line);
        }
    }

    void open_journal()
    {
        open_main_window();
        click("Dziennik zapisów");
    }

    Zapis stored(RecordNo recno) { return book().record(ZAPISY, recno).value(); }
    RecordNo current_record() { return find<ui::Grid<Zapis>>(journal).current().value().recno; }
};

} // namespace qal
