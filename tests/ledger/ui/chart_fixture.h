/*
 * Builds a chart of accounts on top of the small journal and rebuilds the ledger, so that tests
 * start from balances that match the stored lines. The base constructor runs first and stores
 * records 1 to 6, the April document adds records 7 and 8, and the rebuild comes last. The helpers
 * then look up accounts and cards by number or select an account in the grid.
 */
#pragma once

#include "journal_fixture.h"
#include "ledger/accounts.h"
#include "ledger/rebuild.h"

namespace qal {

/// The small journal with a chart whose figures agree with it. March is active, and April has one more document:
///
///     04/01/1  2025.04.02  FZ A-2  401 WN 1,200.00, 202-0001 MA 1,200.00
class ChartFixture : public JournalFixture {
protected:
    static constexpr auto chart = "grid_konta";

    ChartFixture()
    {
        add_account("130-0000-000000", "Bank");
        add_account("202-0000-000000", "Dostawcy", "R");
        add_account("202-0001-000000", "Żółw", "R");
        add_account("202-0002-000000", "Papirus", "R");
        add_account("202-0003-000000", "Alfa", "R");
        // Gives 202-0003-000000 an account below it, which 202-0001 and 202-0002 do not have.
        add_account("202-0003-000001", "Alfa, oddział", "R");
        add_account("401-0000-000000", "Zużycie materiałów", "W");
        book().insert(ADR_KNT, {.konto = Account("202-0001-000000"),
                                .nazwa_1 = "Żółw sp. z o.o.",
                                .nazwa_3 = "Łódź",
                                .nazwa_4 = "Długa 1",
                                .nip = "5260250274"});
        book().insert(ADR_KNT, {.konto = Account("202-0003-000001"), .nazwa_1 = "Alfa SA"});
        add_document(
            {2025, 4, 1, 1},
            {.data = "2025.04.02"_date, .symbol = "FZ", .dokument = "A-2", .dokument_k = "A-2/04", .kwota = 1200_zl},
            "401-0000-000000", "202-0001-000000");
        FiscalYear year = FiscalYear::calendar(2025);
        // Must follow the last document, because add_document leaves the balances alone. 202-0001
        // then stands at 100 - 60 + 1200 = 1240 on the MA side.
        EXPECT_FALSE(rebuild_ledger(book(), year));
    }

    void add_account(const QString& number, const QString& opis, const QString& rodzaj = "X")
    {
        book().insert(KONTA, {.konto = Account(number), .rodzaj = rodzaj, .opis = opis});
    }

    /// Clicks an account of the page by its short number.
    void choose_account(const QString& number) { click_row(chart, row_with(chart, number)); }

    Konto account(const char* number) { return find_account(book(), Account(number)).value(); }
    std::optional<AdrKnt> card(const char* number) { return find_card(book(), Account(number)); }
};

} // namespace qal
