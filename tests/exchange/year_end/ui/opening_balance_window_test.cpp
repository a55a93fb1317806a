#include "exchange/year_end/random_year.h"
#include "ledger/rebuild.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "posting/post_file.h"
#include "posting/posting_folders.h"
#include "shell/month_file.h"
#include "shell/seeds.h"
#include "shell/settings/root_settings.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "shell/tables/users.h"
#include "shell/version.h"
#include "support/book_test.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

/// A bank of 100.00, a customer with an invoice of 80.00 paid by 30.00, and a supplier owed 150.00.
class OpeningBalanceWindow : public ProgramTest {
protected:
    // The balances are set by hand and no ledger is rebuilt, so they must agree with the lines:
    // the customer's 50.00 is 80.00 less 30.00, and 100.00 + 50.00 on the debit side equals the
    // supplier's 150.00.
    OpeningBalanceWindow()
    {
        const Account customer("201-0001-000000");
        book().insert(KONTA, {.konto = Account("100-0000-000000"), .sal_new_wn = 100_zl});
        // Has a sub-account, so it gives no line of its own to the file.
        book().insert(KONTA, {.konto = Account("201-0000-000000")});
        book().insert(KONTA, {.konto = customer, .sal_new_wn = 50_zl});
        book().insert(KONTA, {.konto = Account("202-0001-000000"), .sal_new_ma = 150_zl});
        // Both lines carry one settlement key, FV 7/2025 of 2025.02.01. The payment covers only
        // part of the invoice, so both stay open and the file gets two lines for this customer.
        for (const auto& [symbol, side, amount] : {std::tuple("FV", "WN", 80_zl), std::tuple("WB", "MA", 30_zl)})
            book().insert(ZAPISY, {.rok = 2025,
                                   .miesiac = 2,
                                   .data = "2025.02.10"_date,
                                   .symbol = symbol,
                                   .symbol_k = "FV",
                                   .dokument_k = "FV 7/2025",
                                   .z_dnia_k = "2025.02.01"_date,
                                   .kwota = amount,
                                   .konto = customer,
                                   .strona = side});
    }

    /// Posts the file in a book of 2026 with the same chart, whose accounts without sub-accounts open as they closed.
    void expect_next_year_opens_with_these_balances()
    {
        Book next = new_book(root_path("2026"), {2026, 1});
        for (const Konto& row : book().rows(konta).all())
            next.insert(KONTA, {.konto = row.konto});
        const auto file = PostingFile::read(drive_c("bilans/BIL_OTW.QAL"), PostingFormat::table);
        ASSERT_TRUE(file);
        ASSERT_FALSE(post_file(next, FiscalYear::calendar(2026), {}, Clock("2026.01.02 10:00:00"_time), *file,
                               {"2026.01.01"_date, 1}));
        for (const char* leaf : {"100-0000-000000", "201-0001-000000", "202-0001-000000"}) {
            const Konto closed = *book().rows(konta).key(Account(leaf)).first();
            const Konto opened = *next.rows(konta).key(Account(leaf)).first();
            // Only the net is compared, because the customer arrives as 80.00 WN and 30.00 MA but
            // closed with a stored 50.00 WN.
            EXPECT_EQ(opened.bilans_wn - opened.bilans_ma, closed.sal_new_wn - closed.sal_new_ma) << leaf;
        }
    }

    // Reads the file anew at each call, so it shows the latest run. There is one entry per row in
    // file order, and an account with items on both sides appears twice.
    std::vector<QString> written_accounts() const
    {
        std::vector<QString> accounts;
        const DbfTable table = read_dbf(drive_c("bilans/BIL_OTW.QAL"));
        for (const auto& row : table.rows)
            accounts.push_back(std::get<QString>(row[size_t(table.column_of(u"konto"))]) + ' ' +
                               std::get<QString>(row[size_t(table.column_of(u"strona"))]));
        return accounts;
    }
};

TEST_F(OpeningBalanceWindow, WritesTheFileWithTheCustomersOpenItemsAndWarnsOfTotalsThatDiffer)
{
    open_main_window();
    click("Opcje dodatkowe");
    EXPECT_EQ(text("pole_plk"), "BIL_OTW");
    EXPECT_EQ(text("pole_pth"), "c:\\raporty");
    EXPECT_FALSE(is_visible("lab_wyn1"));
    fill("pole_pth", "c:\\bilans");
    // The box makes the accounts named below give their open items; without it 201 would give a
    // single balance of 50.00.
    focus("ch_lista");
    press(Qt::Key_Space);
    fill("wn_1", "201");
    screenshot("opcje_bil_otw");
    focus("bt_wyn");
    press(Qt::Key_Space);
    expect_message_titled("Gotowe...");
    // The debits are 100.00 + 80.00 and the credits 30.00 + 150.00. Listing the items adds 30.00
    // to both sides and leaves the difference at zero.
    EXPECT_EQ(text("lab_wyn1"), "WN: 180.00");
    EXPECT_EQ(text("lab_wyn2"), "MA: 180.00, WN-MA: 0.00");
    EXPECT_EQ(written_accounts(), (std::vector<QString>{"100-0000-000000 WN", "201-0001-000000 WN",
                                                        "201-0001-000000 MA", "202-0001-000000 MA"}));
    expect_next_year_opens_with_these_balances();
    const ContractorExport saved = load_settings<ContractorExport>(year_path());
    EXPECT_EQ(saved.knt_pth, "c:\\bilans");
    EXPECT_EQ(saved.knt_pth_wn[0], "201");

    // This mask leaves accounts out. Without the supplier's 150.00 the credits fall to 30.00
    // against 180.00, which brings the warning.
    fill("pole_kontoC", "202??????????");
    click("bt_wyn");
    EXPECT_EQ(expect_message_titled("Masz świadomość, że dane są dziwne?").text,
              "Suma sald WN: 180.00 Suma sald MA: 30.00\nKonta nie są zbilansowane (o kwotę: 150.00) ale plik zostanie "
              "wygenerowany...");
    // The warning does not stop the file, and the second run replaces the first: appended rows
    // would make seven.
    EXPECT_EQ(written_accounts().size(), 3);
    screenshot("opcje_bil_otw_wynik");
}

/// A drawn year in the book of 2025, whose customers and suppliers the page specifies, and the next year's book with
/// the same chart and user, whose station posts the file from the folder "Bilans".
class OpeningBalanceOfADrawnYear : public ProgramTest {
protected:
    OpeningBalanceOfADrawnYear()
    {
        Book next = new_book(root_path("2026"), {2026, 1});
        Transaction transaction = next.write();
        seed_book(next);
        // The user's row is copied so that the same login opens the year 2026 later in the test.
        next.insert(KODY, *book().rows(kody).key(login).first());
        for (const Konto& row : book().rows(konta).all())
            next.insert(KONTA, {.konto = row.konto, .rodzaj = row.rodzaj, .opis = row.opis});
        transaction.commit();
        mend_month_file(next);
        save_settings(root_path("2026"), FiscalYear::calendar(2026));
        // The name is what the test clicks on the posting page, and the folder is the one typed
        // into pole_pth; both must stay in step with the test.
        save_settings(root_path("2026"), PostingFolders{1, {"Bilans"}, {R"(c:\bilans)"}});
        stamp_version(root_path("2026"));
    }

    // Initialised before the constructor's body runs, so the chart is already complete when the
    // body copies it to the next year.
    const RandomYear drawn{book(), 2026};
};

TEST_F(OpeningBalanceOfADrawnYear, OpensTheNextYearWithTheOldBalancesAndOpenItems)
{
    FiscalYear year = FiscalYear::calendar(2025);
    // The drawn lines leave the stored balances untouched, and the page would otherwise write
    // those for the accounts that it does not specify.
    ASSERT_FALSE(rebuild_ledger(book(), year));
    open_main_window();
    click("Opcje dodatkowe");
    fill("pole_pth", "c:\\bilans");
    focus("ch_lista");
    press(Qt::Key_Space);
    // Receivables go in wn_1 and payables in ma_1; the counterparts 100, 401 and 130 keep giving
    // their plain balance.
    fill("wn_1", "201");
    fill("ma_1", "202");
    click("bt_wyn");
    expect_message_titled("Gotowe...");

    start();
    choose_year(2026);
    log_in();
    expect_window("main_qal");
    click("01");
    click("Pliki z dekretami");
    click("Bilans");
    click("pliki cQAL");
    click_row("grid_dk1", 0);
    fill("pole_data", "2026.01.01");
    click("Zaksięguj pod datą:");
    // The file's document bears the day on which it was written, in the old year.
    answer_yes("Czy rzeczywiście chcesz zaksięgować dokument pod datą: 2026.01.01");
    answer_no("Czy usunąć plik źródłowy?");

    Book& next = context().book();
    // Were the old year still open here, the loop below would compare it with itself.
    ASSERT_EQ(next.folder(), root_path("2026"));
    // One set of rules, the old year's, serves both books, so a difference in the lists can only
    // come from their entries.
    const SettlementRules rules(load_settings<SettlementSettings>(year_path()));
    Book old(year_path());
    for (const Account& leaf : drawn.leaves) {
        const Konto opened = *next.rows(konta).key(leaf).first();
        // Summed from the old book's lines, not read from its stored balances, so an error in the
        // rebuild would show here too.
        const auto [money, parallel] = RandomYear::plain_net(old, leaf);
        EXPECT_EQ((opened.bilans_wn - opened.bilans_ma).units(), money) << leaf;
        if (opened.rodzaj.has_parallel_entry()) {
            EXPECT_EQ((opened.bil_i_wn - opened.bil_i_ma).units(), parallel) << leaf;
        }
        for (const SettlementKind kind : {SettlementKind::receivables, SettlementKind::payables})
            if (rules.settles(kind, leaf)) {
                EXPECT_EQ(RandomYear::open_items(next, rules, kind, leaf),
                          RandomYear::open_items(old, rules, kind, leaf))
                    << leaf;
            }
    }
}

TEST_F(OpeningBalanceWindow, AFileThatCannotBeWrittenIsNamedAndNoSuccessFollows)
{
    // A folder standing at the file's own path makes the writing fail although the target folder
    // exists.
    make_folder(drive_c("bilans/BIL_OTW.QAL"));
    open_main_window();
    click("Opcje dodatkowe");
    fill("pole_pth", "c:\\bilans");
    click("bt_wyn");
    EXPECT_THAT(message().text, HasText("BIL_OTW.QAL"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(has_message());
    EXPECT_FALSE(is_visible("lab_wyn1"));
    // The folder typed in is not saved when the run fails, so the setting still holds the path
    // that the page first showed.
    EXPECT_EQ(load_settings<ContractorExport>(year_path()).knt_pth, "c:\\raporty");
}

TEST_F(OpeningBalanceWindow, AFolderThatCannotBeMadeIsRefused)
{
    make_folder(drive_c());
    // A plain file stands where the parent folder should be, so no folder can be made under it and
    // the run is refused before any file is written.
    replace_file(drive_c("zajete"), "x");
    open_main_window();
    click("Opcje dodatkowe");
    fill("pole_pth", "c:\\zajete\\bo");
    click("bt_wyn");
    EXPECT_THAT(expect_message_titled("Nic z tego...").text, HasText("Nie jestem w stanie utworzyć foldera: "));
}

} // namespace
} // namespace qal
