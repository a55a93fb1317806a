#include "exchange/year_end/opening_balance.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "posting/post_file.h"
#include "posting/posted_files.h"
#include "posting/posting_file.h"
#include "settlement/settlement_book.h"
#include "shell/tables/chart.h"

namespace qal {
namespace {

using testing::ElementsAre;

const Date today = "2025.12.31"_date;

/// A line as the tests compare it.
struct Seen {
    QString konto;
    QString strona;
    Amount kwota;
    Quantity ilosc = {};
    QString dokument_k = {};

    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& seen)
    {
        return out << seen.konto.toStdString() << ' ' << seen.strona.toStdString() << ' '
                   << seen.kwota.text().toStdString() << ' ' << seen.ilosc.text().toStdString() << ' '
                   << seen.dokument_k.toStdString();
    }
};

/// The mask of everything under an account given in its short form: "201" stands for 201-????-??????.
QString under(const QString& head)
{
    return QString(no_mask).replace(0, head.size(), head);
}

std::vector<Seen> seen(const OpeningBalance& balance)
{
    std::vector<Seen> lines;
    for (const OpeningLine& line : balance.lines)
        lines.push_back({line.konto.text(), line.strona.text(), line.kwota, line.ilosc, line.dokument_k});
    return lines;
}

class OpeningBalanceTest : public SettlementBook {
protected:
    void add_account(const char* konto, Amount wn = {}, Amount ma = {}, Amount quantity_wn = {})
    {
        book.insert(KONTA, {.konto = Account(konto), .sal_new_wn = wn, .sal_new_ma = ma, .sli_new_wn = quantity_wn});
    }

    OpeningBalance run(const OpeningBalanceOrder& order = {})
    {
        return opening_balance(book, SettlementRules(settings), order, today);
    }

    /// The customer's open items, its account marked as a receivable.
    std::vector<Seen> items()
    {
        return seen(run({.specified = true, .receivables = {"000", "201", "000", "000", "000", "000"}}));
    }

    const Account leaf{"201-0001-000000"};

    void SetUp() override
    {
        add_account("201-0000-000000");
        add_account("201-0001-000000", 5_zl);
    }
};

TEST_F(OpeningBalanceTest, OnlyAccountsWithoutSubAccountsGiveTheirBalanceAndTheMasksChooseAmongThem)
{
    add_account("100-0000-000000", 10_zl);
    add_account("130-0000-000000", {}, {}, 3_zl);
    add_account("140-0000-000000");
    add_account("201-0002-000000");
    add_account("201-0002-000001", {}, 7_zl);
    add_account("201-0002-000002", 2_zl);
    add_account("202-0001-000000", {}, 4_zl);

    EXPECT_THAT(seen(run()),
                ElementsAre(Seen{"100-0000-000000", "WN", 10_zl}, Seen{"130-0000-000000", "MA", {}, -3_qty},
                            Seen{"201-0001-000000", "WN", 5_zl}, Seen{"201-0002-000001", "MA", 7_zl},
                            Seen{"201-0002-000002", "WN", 2_zl}, Seen{"202-0001-000000", "MA", 4_zl}));
    EXPECT_EQ(run().totals, (Sides{17_zl, 11_zl}));

    OpeningBalanceOrder order;
    order.masks = {under("201"), no_mask, under("201-0001"), no_mask};
    EXPECT_THAT(seen(run(order)),
                ElementsAre(Seen{"201-0002-000001", "MA", 7_zl}, Seen{"201-0002-000002", "WN", 2_zl}));
    order.masks = {under("100"), under("202"), no_mask, no_mask};
    EXPECT_THAT(seen(run(order)),
                ElementsAre(Seen{"100-0000-000000", "WN", 10_zl}, Seen{"202-0001-000000", "MA", 4_zl}));
}

TEST_F(OpeningBalanceTest, AReceivableGivesItsOpenItemsUnderTheirKeys)
{
    post(leaf, {.kwota = 100_zl, .dokument_k = "1/25"});
    post(leaf, {.strona = "MA", .kwota = 100_zl, .dokument_k = "1/25", .symbol = "WB"});
    post(leaf, {.kwota = 100_zl, .dokument_k = "2/25"});
    post(leaf, {.strona = "MA", .kwota = 40_zl, .dokument_k = "2/25", .symbol = "WB"});
    post(leaf, {.strona = "MA", .kwota = 30_zl, .dokument_k = "3/25", .symbol = "WB"});
    // The key holds the date, so these two stay apart.
    post(leaf, {.kwota = 20_zl, .dokument_k = "4/25", .z_dnia_k = "2025.02.01"_date});
    post(leaf, {.strona = "MA", .kwota = 20_zl, .dokument_k = "4/25", .z_dnia_k = "2025.02.02"_date, .symbol = "WB"});
    post(leaf, {.kwota = 8_zl, .dokument_k = "5/25"}, ZAP_DOD);

    EXPECT_THAT(items(), ElementsAre(Seen{"201-0001-000000", "WN", 100_zl, {}, "2/25"},
                                     Seen{"201-0001-000000", "WN", 8_zl, {}, "5/25"},
                                     Seen{"201-0001-000000", "WN", 20_zl, {}, "4/25"},
                                     Seen{"201-0001-000000", "MA", 40_zl, {}, "2/25"},
                                     Seen{"201-0001-000000", "MA", 30_zl, {}, "3/25"},
                                     Seen{"201-0001-000000", "MA", 20_zl, {}, "4/25"}));
    // Unticked, the same account gives its balance.
    EXPECT_THAT(seen(run({.receivables = {"201"}})), ElementsAre(Seen{"201-0001-000000", "WN", 5_zl}));
}

TEST_F(OpeningBalanceTest, AnItemOffItsSideIsReversedWithItsQuantityAndKeepsItsCurrencyAndWholeKey)
{
    const QString long_number = "FAKTURA-2025/03/000123/ODDZIAL";
    post(leaf, {.strona = "MA",
                .kwota = 50_zl,
                .dokument_k = long_number,
                .symbol = "WB",
                .stat_roz = "F",
                .waluta = "EUR",
                .ilosc = 12.5_qty});
    post(leaf, {.kwota = 10_zl, .dokument_k = "9/25", .symbol = "RK", .ilosc = 2_qty});

    const OpeningBalance balance = run({.specified = true, .receivables = {"201"}});
    EXPECT_THAT(seen(balance), ElementsAre(Seen{"201-0001-000000", "WN", -50_zl, -12.5_qty, long_number},
                                           Seen{"201-0001-000000", "MA", -10_zl, -2_qty, "9/25"}));
    const OpeningLine& reversed = balance.lines.front();
    EXPECT_EQ(reversed.waluta, "EUR");
    EXPECT_EQ(reversed.data_plat, "2025.01.10"_date);
    EXPECT_EQ(reversed.opis_2, ("FV / " + long_number + ", z dn.2025.01.10").left(50));
    // The item lines keep the account's net balance: -50 on the debit and -10 on the credit.
    EXPECT_EQ(balance.totals.difference(), -40_zl);
}

TEST_F(OpeningBalanceTest, AnAccountWithoutEntriesOrUnderSyntheticZeroGivesNoItemsAndAPayableTakesCreditsAsInvoices)
{
    add_account("000-0001-000000", 3_zl);
    post(Account("000-0001-000000"), {.kwota = 3_zl});
    add_account("202-0000-000000");
    add_account("202-0001-000000", {}, 9_zl);
    post(Account("202-0001-000000"), {.strona = "MA", .kwota = 70_zl, .symbol = "FZ"});
    post(Account("202-0001-000000"), {.strona = "WN", .kwota = 30_zl, .symbol = "WB"});
    // The customer's balance of 5.00 goes, as it has no entries to specify; "000" is never a receivable.
    EXPECT_THAT(items(), ElementsAre(Seen{"000-0001-000000", "WN", 3_zl}, Seen{"202-0001-000000", "MA", 9_zl}));
    EXPECT_THAT(seen(run({.specified = true, .payables = {"202"}})),
                ElementsAre(Seen{"000-0001-000000", "WN", 3_zl}, Seen{"201-0001-000000", "WN", 5_zl},
                            Seen{"202-0001-000000", "MA", 70_zl, {}, "1/25"},
                            Seen{"202-0001-000000", "WN", 30_zl, {}, "1/25"}));
}

TEST_F(OpeningBalanceTest, TheFileHoldsOneUnmarkedDocumentThatThePostingReads)
{
    post(leaf, {.kwota = 100_zl, .dokument_k = "FV-0000000000000000000000001"});
    const QString folder = root.filePath("raporty/bo");
    const auto made = make_opening_balance(book, SettlementRules(settings), {.specified = true, .receivables = {"201"}},
                                           folder, " BIL_OTW ", today);
    ASSERT_TRUE(made);

    const QString path = folder + "/BIL_OTW.QAL";
    const DbfTable table = read_dbf(path);
    EXPECT_FALSE(table.mark);
    QStringList names;
    for (const FieldSpec& field : table.fields)
        names << field.name + ' ' + QString::number(field.width);
    EXPECT_EQ(names, QStringList({"symbol 2", "dokument 20", "z_dnia 8", "data_plat 8", "symbol_k 2", "dokument_k 30",
                                  "z_dnia_k 8", "kwota 16", "ilosc 16", "cena 16", "waluta 3", "konto 15", "rodzaj 1",
                                  "rodzaj_2 1", "strona 2", "opis 50", "opis_2 50"}));

    const auto file = PostingFile::read(path, PostingFormat::table);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->documents().size(), 1);
    const Dekret& line = file->lines().front();
    EXPECT_EQ(line.symbol, "BO");
    EXPECT_EQ(line.dokument, "BO.1");
    EXPECT_EQ(line.z_dnia, today);
    EXPECT_EQ(line.dokument_k, "FV-0000000000000000000000001");
    EXPECT_EQ(line.opis, "Bilans otwarcia");
}

TEST_F(OpeningBalanceTest, TheSameBalanceDrawnAgainOnAnotherDayIsKnownAsPostedAlready)
{
    post(leaf, {.kwota = 100_zl, .dokument_k = "1/25", .data_plat = "2026.01.20"_date});
    add_account("700-0000-000000", {}, 100_zl);
    Book next = new_book(root.filePath("2026"), {2026, 1});
    for (const Konto& row : book.rows(konta).all())
        next.insert(KONTA, {.konto = row.konto, .rodzaj = row.rodzaj, .opis = row.opis});

    const QString folder = root.filePath("raporty");
    const auto drawn_on = [&](Date day) {
        EXPECT_TRUE(make_opening_balance(book, SettlementRules(settings), {.specified = true, .receivables = {"201"}},
                                         folder, "BIL_OTW", day));
        return *PostingFile::read(folder + "/BIL_OTW.QAL", PostingFormat::table);
    };
    const PostingFile first = drawn_on(today);
    ASSERT_EQ(first.lines().size(), 2);
    const Clock clock("2026.01.02 10:00:00"_time);
    ASSERT_FALSE(post_file(next, FiscalYear::calendar(2026), {}, clock, first, {"2026.01.01"_date, 1}));

    const PostingFile again = drawn_on("2026.01.03"_date);
    EXPECT_EQ(again.lines().front().z_dnia, "2026.01.03"_date);
    EXPECT_EQ(earlier_posting(next, again.mark()), clock.now());
}

TEST_F(OpeningBalanceTest, ANamelessFileOrAFolderThatCannotBeMadeIsRefusedAndAFileThatCannotBeWrittenThrowsItsPath)
{
    const auto nameless = make_opening_balance(book, SettlementRules(settings), {}, root.path(), "  ", today);
    ASSERT_FALSE(nameless);
    EXPECT_EQ(nameless.refusal().field, RefusedField(OpeningBalancePart::file_name));
    EXPECT_TRUE(list_files(root.path(), "*.QAL").empty());

    const QString blocked = root.filePath("plik");
    replace_file(blocked, "x");
    const auto refused = make_opening_balance(book, SettlementRules(settings), {}, blocked + "/bo", "BIL_OTW", today);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.refusal().text, "Nie jestem w stanie utworzyć foldera: " + blocked + "/bo");

    const QString taken = root.filePath("BIL_OTW.QAL");
    make_folder(taken);
    try {
        (void)make_opening_balance(book, SettlementRules(settings), {}, root.path(), "BIL_OTW", today);
        FAIL() << "written over a folder";
    } catch (const Error& error) {
        EXPECT_EQ(error.path(), taken);
    }
}

} // namespace
} // namespace qal
