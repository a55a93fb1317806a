/*
 * Follows bank lines from a statement or a list to posting files and on into the journal. The
 * lines become one file for each date, with a debit and a credit row for each line; the files are
 * written to a folder, read back by the posting reader and posted, and the sums on the accounts
 * are compared. An undated line or an empty set of files comes back as a refusal, while a missing
 * folder throws an Error.
 */
#include "samples.h"

#include "exchange/bank/bank_postings.h"
#include "exchange/bank/mt940.h"
#include "exchange/bank/posting_lists.h"
#include "platform/files/files.h"
#include "platform/values/error.h"
#include "posting/post_file.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Debit on the bank account, the default, is money coming in, and the counter account takes the
// opposite side. Bank number, symbol, accounts and descriptions are fixed, so the lines of a test
// differ just in number, date, amount and side.
StatementLine statement_line(const QString& numer, Date data, Amount kwota, Side bank_side = Side::wn)
{
    return {.bank = "61109010140000071219812874",
            .numer = numer,
            .data = data,
            .symbol = "WB",
            .kwota = kwota,
            .konto_b = Account("130-0001-000000"),
            .str_b = bank_side,
            .konto = Account("201-0001-000000"),
            .str_k = opposite(bank_side),
            .opis_1 = "Zapłata za FV 7",
            .opis_2 = "Źródło"};
}

// The six values go in by one call of arg, so a percent sign in a description is not taken for a
// place marker. The second description is left out and has to be checked on its own.
std::vector<std::string> rows_of(const BankPostingFile& file)
{
    std::vector<std::string> rows;
    for (const Dekret& row : file.rows)
        rows.push_back(
            QString("%1 %2 %3 %4 %5 %6")
                .arg(row.dokument, row.z_dnia.text(), row.konto.text(), row.strona.text(), row.kwota.text(), row.opis)
                .toStdString());
    return rows;
}

class BankPostings : public BookTest {
protected:
    /// Gives the book accounts of these numbers.
    void add_accounts(std::initializer_list<const char*> numbers)
    {
        for (const char* number : numbers)
            book.insert(KONTA, {.konto = Account(number), .opis = QString("Konto ") + number});
    }

    /// The title of the refusal; empty when the file was posted.
    QString post(const QString& path)
    {
        // A file can be refused while it is read or while it is posted, and both texts come out
        // the same way. The fixed user and clock keep the result independent of the day of the
        // run.
        const auto file = PostingFile::read(path, PostingFormat::table);
        if (!file)
            return file.refusal().text;
        const User user{.has_user = "ANNA", .has_prac = 7};
        const auto refusal =
            post_file(book, {}, user, Clock("2025.03.21 10:00:00"_time), *file, {"2025.03.20"_date, 1, false});
        return refusal ? refusal->text : QString();
    }

    /// The journal's sums on an account, debit then credit.
    std::pair<Amount, Amount> turnover(const QString& account) const
    {
        std::pair<Amount, Amount> sums;
        book.rows(zapisy1).for_each([&](const Zapis& line) {
            if (line.konto == Account(account))
                (line.strona == Side::wn ? sums.first : sums.second) += line.kwota;
        });
        return sums;
    }

    // This is just a path: a test has to make the folder before it writes there.
    QString folder = root.filePath("dekrety");
};

TEST_F(BankPostings, MakeAFileForEachDateWithTheCounterAccountBeforeTheBankAndStatementsByNumber)
{
    // The line without accounts is left out, and the other four fall on two dates. Sorting by
    // number puts 11/2025 first although it came later, and the two lines of 12/2025 keep their
    // order, 250 before 30. The long number is cut to twelve characters and loses its last blank.
    const std::vector<StatementLine> lines{
        statement_line("12/2025  (1)", "2025.03.07"_date, 250_zl),
        statement_line("9/2025", "2025.03.10"_date, 5_zl, Side::ma),
        {.numer = "no account", .data = "2025.03.07"_date, .kwota = 1_zl},
        statement_line("11/2025 and a long tail", "2025.03.07"_date, 40_zl, Side::ma),
        statement_line("12/2025  (1)", "2025.03.07"_date, 30_zl),
    };
    const auto files = bank_posting_files(lines);
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 2u);
    EXPECT_EQ((*files)[0].name, "WB250307.QAL");
    EXPECT_EQ((*files)[1].name, "WB250310.QAL");
    EXPECT_THAT(rows_of((*files)[0]), ElementsAre("11/2025 and 2025.03.07 201-0001-000000 WN 40.00 Zapłata za FV 7",
                                                  "11/2025 and 2025.03.07 130-0001-000000 MA 40.00 Zapłata za FV 7",
                                                  "12/2025  (1) 2025.03.07 201-0001-000000 MA 250.00 Zapłata za FV 7",
                                                  "12/2025  (1) 2025.03.07 130-0001-000000 WN 250.00 Zapłata za FV 7",
                                                  "12/2025  (1) 2025.03.07 201-0001-000000 MA 30.00 Zapłata za FV 7",
                                                  "12/2025  (1) 2025.03.07 130-0001-000000 WN 30.00 Zapłata za FV 7"));
    EXPECT_EQ((*files)[0].rows[0].opis_2, "Źródło");

    // A line that has accounts but no date refuses the whole set, unlike the line without accounts
    // above.
    StatementLine undated = statement_line("1", {}, 1_zl);
    EXPECT_FALSE(bank_posting_files(std::vector{undated}));
    // The name takes two digits of the year, so 1410 gives 10, as 2010 would.
    EXPECT_EQ(bank_posting_files(std::vector{statement_line("1", Date(1410, 7, 15), 1_zl)})->at(0).name,
              "WB100715.QAL");
}

TEST_F(BankPostings, OfAStatementPostWithoutRefusalAndBookItsTotals)
{
    const auto lines = read_mt940(sample_statement(), sample_statement_settings());
    ASSERT_TRUE(lines);
    add_accounts({"130-0001-000000", "201-0001-000000", "402-0000-000000"});
    make_folder(folder);
    const auto written = write_bank_postings(folder, *bank_posting_files(*lines));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->size(), 2);

    // The files go through the station's own reader, in code page 852, and post as balanced documents.
    const auto read_back = PostingFile::read(written->at(0), PostingFormat::table);
    ASSERT_TRUE(read_back);
    // The operation code 020 stays at the front of the description; the sample settings have
    // turned "Przelew od " into "Od ".
    EXPECT_EQ(read_back->lines().at(1).opis, "020Od ŚląskiejŹródło sp. z o.o.");
    for (const QString& path : *written)
        EXPECT_EQ(post(path), "") << path.toStdString();

    // The bank account takes the statements' inflows on the debit side and their outflows on the credit side.
    EXPECT_EQ(turnover("130-0001-000000"), std::pair(325_zl + 500_zl, 1234.50_zl));
    // Code 073 leads to 402 and code 020 to 201, so the counter accounts mirror the bank: 1234.50
    // on the debit side, and 325 + 500 = 825 on the credit side.
    EXPECT_EQ(turnover("402-0000-000000"), std::pair(1234.50_zl, 0_zl));
    EXPECT_EQ(turnover("201-0001-000000"), std::pair(0_zl, 825_zl));
}

TEST_F(BankPostings, OfAListPostAsOneDocument)
{
    const auto lines = read_sheet_list(sample_workbook(), BankSettings{});
    ASSERT_TRUE(lines);
    add_accounts({"130-0001-000000", "201-0000-000000", "402-0123-000000"});
    make_folder(folder);
    const auto written = write_bank_postings(folder, *bank_posting_files(*lines));
    ASSERT_TRUE(written);
    EXPECT_THAT(*written, ElementsAre(path_in(folder, "WB100715.QAL")));
    EXPECT_EQ(post(written->at(0)), "");
    // A negative amount stays on its side as -20 and is not turned into 20 on the credit side.
    EXPECT_EQ(turnover("130-0001-000000"), std::pair(-20_zl, 123.45_zl + 1234.56_zl));
}

TEST_F(BankPostings, AskBeforeReplacingAFileWithOtherRowsAndNeverReportNothingWrittenAsDone)
{
    make_folder(folder);
    const auto first = *bank_posting_files(std::vector{statement_line("12/2025", "2025.03.07"_date, 250_zl)});
    EXPECT_TRUE(files_with_other_rows(folder, first).isEmpty());
    ASSERT_TRUE(write_bank_postings(folder, first));
    // Making the same file again asks nothing; another statement of that date, or an unreadable file, is asked for.
    EXPECT_TRUE(files_with_other_rows(folder, first).isEmpty());
    // The same date gives the same file name, so the other statement number is what makes the rows
    // differ.
    const auto other = *bank_posting_files(std::vector{statement_line("13/2025", "2025.03.07"_date, 250_zl)});
    EXPECT_THAT(files_with_other_rows(folder, other), ElementsAre(path_in(folder, "WB250307.QAL")));
    replace_file(path_in(folder, "WB250307.QAL"), "not a table");
    EXPECT_THAT(files_with_other_rows(folder, first), ElementsAre(path_in(folder, "WB250307.QAL")));

    // Without accounts the line is dropped before its missing date can matter, so the set is empty
    // and not refused. The refusal comes at writing, where no files at all could pass for success.
    const auto nothing = bank_posting_files(std::vector{StatementLine{.numer = "1", .kwota = 1_zl}});
    ASSERT_TRUE(nothing);
    const auto refused = write_bank_postings(folder, *nothing);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.refusal().text.toStdString(), HasSubstr("nie zapisano żadnego pliku"));

    // A folder that is not there: the failure names the file, and the caller never gets to a success.
    try {
        (void)write_bank_postings(root.filePath("brak"), first);
        // Reached if the call returns at all: here even a refusal would be the wrong answer.
        FAIL() << "no failure";
    } catch (const Error& error) {
        EXPECT_THAT(error.text().toStdString(), HasSubstr("WB250307.QAL"));
    }
}

} // namespace
} // namespace qal
