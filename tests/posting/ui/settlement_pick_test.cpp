/*
 * Tests the list of a customer's entries from which a payment line takes its settlement key. F2 in
 * the key field opens a list that can fill the key and the amount or turn several entries into
 * lines, while a double click on a key field opens one that gives the key alone. The tests share
 * the three entries and the half-typed line that SetUp leaves in station 1.
 */
#include "platform/ui/control.h"
#include "posting/ui/station_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

// Thirty characters long, so a key cut short on its way through the list or the line would fail
// the comparisons.
const QString long_number = "FV/2025/03/000000001/WARSZAWA2";

/// A bank statement being typed against a customer who has two invoices and a correction.
class SettlementPick : public StationTest {
protected:
    void SetUp() override
    {
        add_entry(1, "WN", 200.00_zl, long_number);
        add_entry(2, "WN", 50.00_zl, "");
        add_entry(3, "MA", 30.00_zl, "KOR/1");
        open_station(1);
        type_header("WB", "12");
        type_account("201-0001-000007");
        fill("pole_strona", "MA");
    }

    void add_entry(int day, const QString& side, Amount amount, const QString& key)
    {
        // The day also serves as the position, which keeps the keys of the entries apart within
        // station 9.
        Zapis entry{.rok = 2025, .miesiac = 3, .stanowisko = 9, .pozycja = day};
        entry.konto = Account("201-0001-000007");
        entry.data = entry.z_dnia = {2025, 3, day};
        entry.symbol = "PK";
        entry.dokument = QString::number(day);
        entry.strona = side;
        entry.kwota = amount;
        // An entry without a key of its own is settled under its document: the one of day 2 comes
        // out as PK/2.
        if (!key.isEmpty()) {
            entry.symbol_k = "FS";
            entry.dokument_k = key;
            entry.z_dnia_k = entry.data;
        }
        book().insert(ZAPISY, entry);
    }

    void press_f2()
    {
        focus("pole_dokument_k");
        press(Qt::Key_F2);
    }

    QStringList key_and_amount() { return {text("pole_symbol_k"), text("pole_dokument_k"), text("pole_kwota")}; }
};

TEST_F(SettlementPick, OneEntryFillsTheWholeKeyAndCancellingKeysTheDocumentItself)
{
    press_f2();
    // The line is being typed on MA, so the WN entry in row 0 stands out in yellow and the MA
    // entry in row 2 is grey.
    EXPECT_EQ(row_style("grid1", 0).background, ui::colour::yellow);
    EXPECT_EQ(row_style("grid1", 2).background, ui::colour::light_grey);
    click_row("grid1", 0);
    type("\n");
    EXPECT_THAT(key_and_amount(), ElementsAre("FS", long_number, "200.00"));
    EXPECT_EQ(focused(), "bt_dopisz");

    press_f2();
    press(Qt::Key_Escape);
    // Escape replaces only the key, with the symbol and number from the header; the amount taken
    // before stays.
    EXPECT_THAT(key_and_amount(), ElementsAre("WB", "12", "200.00"));
    EXPECT_TRUE(station_lines(1).empty());
}

TEST_F(SettlementPick, EachMarkedEntryBecomesALineOnTheChosenSideWithItsOwnDescription)
{
    context().settings.general.std_op2_kody = "JAN, ANNA";
    press_f2();
    // The rows are marked out of order and row 1 is only the current one, yet all three become
    // lines in list order. The correction stood on MA, the side now being typed, so its 30.00
    // turns negative.
    right_click_row("grid1", 2);
    right_click_row("grid1", 0);
    click_row("grid1", 1);
    screenshot("get_zapisy");
    click("OK");

    EXPECT_THAT(brief(station_lines(1)),
                ElementsAre("201-0001-000007 MA 200.00", "201-0001-000007 MA 50.00", "201-0001-000007 MA -30.00"));
    EXPECT_THAT(grid_column("grid1", "Kod transakcji"), ElementsAre("FS/" + long_number, "PK/2", "FS/KOR/1"));
    EXPECT_EQ(station_lines(1).back().opis_2, "FS/KOR/1, z dn.2025.03.03");
}

TEST_F(SettlementPick, DoubleClickTakesTheKeyAloneAndCancellingLeavesTheFields)
{
    double_click("pole_dokument_k");
    double_click_row("grid1", 2);
    EXPECT_THAT(key_and_amount(), ElementsAre("FS", "KOR/1", "0.00"));

    fill("pole_dokument_k", "WŁASNY");
    double_click("pole_z_dnia_k");
    click("rezygnacja");
    EXPECT_THAT(key_and_amount(), ElementsAre("FS", "WŁASNY", "0.00"));
}

TEST_F(SettlementPick, NeedsASideAndAnAccountWithEntries)
{
    fill("pole_strona", "X");
    press_f2();
    expect_message("Wskaż najpierw konto i stronę zapisu...");
    EXPECT_EQ(focused(), "pole_syn");
    // The refusal has left the focus in the account field, so 130 lands there. That account has no
    // entries, as SetUp puts its three on 201-0001-000007.
    type("130");
    press_f2();
    expect_message_titled("Konto: 130-0000-000000");
    double_click("pole_symbol_k");
    expect_message_titled("Konto - (130-0000-000000)");
}

} // namespace
} // namespace qal
