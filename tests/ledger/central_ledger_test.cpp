/*
 * Builds a central book out of several component books and compares contractor cards with a
 * central register. add_component() prepares small branch books on disk, and merge() runs the
 * build over them, collecting its progress text in log. The build works on the fixture's book and
 * also changes its fiscal year, so the tests look at both afterwards.
 */
#include "ledger/central_ledger.h"

#include "ledger/accounts.h"
#include "ledger/contractor_differences.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "support/ledger_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::Field;

class CentralLedger : public LedgerTest {
protected:
    // The central book starts with an account and a document of its own, so a test can tell what a
    // merge replaces and what it keeps.
    CentralLedger()
    {
        add_accounts({"130"});
        write_document(book, {2025, 3, 9, 1}, {{"130", "WN", 1_zl}, {"130", "MA", 1_zl}});
    }
    // Each branch has the same two accounts, described by the branch's name, and one balanced
    // document. The component pairs a shown path such as d:\north with the real folder; messages
    // and the log use the shown one.
    void add_component(const QString& name, Amount kwota)
    {
        Book branch = new_book(root.filePath(name), {2024, 5});
        for (const char* konto : {"130", "401"})
            branch.insert(KONTA, {.konto = fill_knt(konto), .rodzaj = "W", .opis = name});
        write_document(branch, {2024, 5, 1, 1}, {{"401", "WN", kwota}, {"130", "MA", kwota}});
        // A fixed registration time lets the test see that merged lines keep the time from their
        // branch.
        branch.set(branch.rows(ZAPISY), &Zapis::time_rej, "2024.05.10 14:15:16"_time);
        components.push_back({"d:\\" + name, branch.folder()});
    }
    auto merge()
    {
        return build_central_ledger(book, year, components, "2025.03.14"_date,
                                    [this](const QString& text) { log += text; });
    }

    std::vector<Component> components;
    QString log;
};

TEST_F(CentralLedger, ReplacesTheJournalCompletesTheChartAndRebuilds)
{
    add_component("north", 100_zl);
    add_component("south", 50_zl);

    const auto merged = merge();

    // The outer result says that the merge was not refused, the inner one that it ended without a
    // fault.
    ASSERT_TRUE(merged && !*merged);
    // Two branches with two lines each give four; the central book's own document is gone.
    EXPECT_THAT(journal(), AllOf(testing::SizeIs(4), Each(Field(&Zapis::time_rej, "2024.05.10 14:15:16"_time))));
    EXPECT_EQ(figures("401").saldo.wn, 150_zl);
    // Both branches describe 401, and the first one's text is taken. Account 130 was in the
    // central chart already and keeps its own description.
    EXPECT_EQ(fun_op(book, "401"_account), "north");
    EXPECT_EQ(fun_op(book, "130"_account), "Konto 130");
    EXPECT_EQ(year, FiscalYear::calendar(2024));
    EXPECT_EQ(book.active_month(), (Month{2024, 5}));
    EXPECT_EQ(read_dbf(book.file("doks/z_2.dbf")).as<Zapis>().at(0).kwota, 50_zl);
    EXPECT_EQ(read_dbf(book.file("doks/k_1.dbf")).fields.size(), 3U);
    EXPECT_THAT(log, HasText("eksport: d:\\north\\\r\neksport: d:\\south\\\r\n"));
}

TEST_F(CentralLedger, ChangesNothingWhenAComponentOrTheBookItselfCannotBeHad)
{
    add_component("north", 100_zl);
    add_component("south", 50_zl);
    const auto before = journal();
    {
        // The second Book lives only in this block, so the next merge fails for the damaged
        // component and not for a busy book.
        const Book other_copy(book.folder());
        EXPECT_THAT(refusal_text(merge()), HasText("księgę centralną " + book.folder() + " używa teraz inna kopia"));
    }
    // The damaged component comes second. The journal and the one-row chart must still be
    // untouched, so a good first component may not be merged before the second has been opened.
    replace_file(Book::file_in(components[1].folder), QByteArray(4096, 'x'));

    EXPECT_THAT(refusal_text(merge()), HasText("d:\\south"));
    EXPECT_FALSE(log.contains("south"));
    EXPECT_EQ(journal(), before);
    EXPECT_EQ(book.rows(KONTA).count(), 1);
}

TEST_F(CentralLedger, ListsTheCardsThatDifferFromTheCentralRegister)
{
    const auto differences = [&](const char* group, SiblingTable table = SiblingTable::customers) {
        return contractor_differences(book, group, table, root.path(), "d:\\hob");
    };
    EXPECT_EQ(differences("201-0000").refusal().title, "D:\\HOB\\JOX.DBC");

    replace_file(root.filePath("hob.dbc"), {});
    // Card 2 differs by name and card 4 by nip, so both are listed. Card 3 differs only in
    // nazwa_4, which does not count, and account 201-0005 has no card and is passed over.
    write_dbf(root.filePath("odbiorcy.dbf"), std::vector<SiblingCard>{
                                                 {.kod = 1, .nazwa_1 = "ABC", .nip = "111"},
                                                 {.kod = 2, .nazwa_1 = "ABC SPÓŁKA", .nip = "111"},
                                                 {.kod = 3, .nazwa_1 = "ABC", .nazwa_4 = "ul. Polna", .nip = "111"},
                                                 {.kod = 4, .nazwa_1 = "ABC", .nip = "1119"},
                                             });
    for (const char* konto : {"201-0001", "201-0002", "201-0003", "201-0004", "201-0005", "203-0007-000002"}) {
        add_accounts({konto});
        book.insert(ADR_KNT, {.konto = fill_knt(konto), .nazwa_1 = "ABC", .nip = "111"});
    }

    const auto code = [](int kod) { return Field(&ContractorDifference::kod, kod); };
    EXPECT_THAT(*differences("201-0000"), ElementsAre(code(2), code(4)));
    // In this group the code is the last part of the account: 203-0007-000002 is compared with
    // card 2.
    EXPECT_THAT(*differences("203-0007"), ElementsAre(code(2)));
    EXPECT_THAT(refusal_text(differences("201-0000", SiblingTable::suppliers)), HasText("Brak dostępu"));
}

} // namespace
} // namespace qal
