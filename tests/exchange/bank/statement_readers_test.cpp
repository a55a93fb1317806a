/*
 * Feeds small bank files, many of them built as byte strings in the tests, to the MT940 reader and
 * to the readers of tab-separated and workbook posting lists. A reader takes a file or a path with
 * bank settings and answers with either a list of StatementLine or a refusal that carries a line
 * number and a message. A test that asserts which of the two came does so before looking inside
 * it. Expected line numbers count from 1 over the whole text, so a line added to a shared sample
 * string moves the numbers of the cases built on it.
 */
#include "samples.h"

#include "exchange/bank/mt940.h"
#include "exchange/bank/posting_lists.h"
#include "platform/files/files.h"
#include "platform/values/code_page.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Puts the bytes under one fixed file name without touching the disk. The refusal tests look for
// "wyciag.txt" in the message, so the name can change only here and there together.
InputFile statement_file(const QByteArray& text)
{
    return {"wyciag.txt", text};
}

// Flattens a transaction to one string, so that a whole list can be compared in one assertion.
// konto_b, the bank's account in the books, stands before the slash and konto, the counter
// account, after it, as in "130-0001-000000/201-0001-000000".
QString summary(const StatementLine& line)
{
    // The form of arg() that takes several strings fills %1 to %7 in a single pass; the number
    // pozycja needs a call of its own, which fills the lowest mark left, %8. A description holding
    // a percent sign and a digit would be taken for such a mark in that second call, so sample
    // texts have to do without one.
    return QString("%1 %2 %3 %4 %5/%6 %7 %8")
        .arg(line.numer, line.data.text(), line.str_b.text(), line.kwota.text(), line.konto_b.text(), line.konto.text(),
             line.opis_1)
        .arg(line.pozycja);
}

// The last figure of each expected string is pozycja: 1 for the three lines of the first statement
// and 2 for the line of the third. It passes over the skipped statement, while the number in
// brackets, (1) and then (3), does not.
TEST(Mt940, ReadsEachTransactionOfTheStatementsNotSkippedWithItsPostingAndRunningTotals)
{
    const auto lines = read_mt940(sample_statement(), sample_statement_settings());
    ASSERT_TRUE(lines) << lines.refusal().text().toStdString();
    // The reversed debit (RD) is money in, and the digit after the mark belongs to the amount. The second
    // statement's account is skipped, but it still counts in the third's number.
    EXPECT_THAT(*lines, testing::Pointwise(testing::Truly([](const auto& pair) {
                                               return summary(std::get<0>(pair)) == std::get<1>(pair);
                                           }),
                                           std::vector<QString>{
                                               "12/2025  (1) 2025.03.07 WN 250.00 130-0001-000000/201-0001-000000 "
                                               "020Od ŚląskiejŹródło sp. z o.o. 1",
                                               "12/2025  (1) 2025.03.07 MA 1234.50 130-0001-000000/402-0000-000000 "
                                               "073Opłata za prąd 1",
                                               "12/2025  (1) 2025.03.07 WN 75.00 130-0001-000000/201-0001-000000 "
                                               "020Zwrot obciążenia 1",
                                               "5/2025  (3) 2025.03.10 WN 500.00 130-0001-000000/201-0001-000000 "
                                               "020Wpłatagotówki 2",
                                           }))
        << lines->size();

    // A debit at the bank is money out, so the bank account is credited (MA) and str_k, the side
    // of the counter account, has to be the opposite one, WN. linia1 holds the transaction without
    // its ":61:" tag.
    const StatementLine& second = (*lines)[1];
    EXPECT_EQ(second.linia1, "2503070307D1234,50NTRF77/03");
    EXPECT_EQ(second.linia2, "REF 77/03");
    EXPECT_EQ(second.opis_2, "REF 77/03");
    EXPECT_EQ(second.str_k, Side::wn);
    EXPECT_EQ(second.symbol, "WB");
    EXPECT_EQ(second.bank, "61109010140000071219812874");
    EXPECT_EQ(second.line, 10);

    // On each line the totals so far; on the last of a whole statement the balances agree.
    const StatementLine& last_of_first = (*lines)[2];
    // The totals grow from line to line: 250.00 in and 1234.50 out at the second, then 250.00 +
    // 75.00 = 325.00 in at the third. The balances are those of the whole statement: 1000.00 +
    // 325.00 - 1234.50 = 90.50.
    EXPECT_EQ(second.obr_wn, 250_zl);
    EXPECT_EQ(second.obr_ma, 1234.50_zl);
    EXPECT_EQ(last_of_first.saldo_p, 1000_zl);
    EXPECT_EQ(last_of_first.saldo_k, 90.50_zl);
    EXPECT_EQ(last_of_first.obr_wn, 325_zl);
    EXPECT_TRUE(last_of_first.difference().is_zero());
    // The difference is the opening balance plus WN, less MA, less the closing balance. Here that
    // is 1000.00 + 250.00 - 1234.50 - 90.50 = -75.00, exactly what the third line has yet to bring
    // in.
    EXPECT_EQ(second.difference(), -75_zl);

    // The file ended before the third statement's ":62F:": its transaction is kept, without a closing balance.
    const StatementLine& unclosed = (*lines)[3];
    EXPECT_EQ(unclosed.saldo_p, -100_zl);
    // A closing balance that is absent reads as 0.00, so a zero here does not prove that the bank
    // reported one.
    EXPECT_EQ(unclosed.saldo_k, 0_zl);
}

TEST(Mt940, TakesIso88592WhereItsLettersShowAndCodePage1250Otherwise)
{
    // Ą, Ś and Ź have different bytes in the two code pages, for instance 0xA1 and 0xA5 for Ą,
    // while Ł and Ż share theirs, 0xA3 and 0xAF. Only the first three pairs can tell the pages
    // apart, so the sample has to keep them.
    const QString letters = "Ąą Śś Źź Łł Żż";
    const QByteArray iso = encode(letters, CodePage::iso_8859_2);
    const QByteArray windows = encode(letters, CodePage::windows_1250);
    EXPECT_EQ(mt940_code_page(iso), CodePage::iso_8859_2);
    EXPECT_EQ(mt940_code_page(windows), CodePage::windows_1250);
    EXPECT_EQ(mt940_code_page("Łódź"), CodePage::windows_1250);
    // Two lines joined by a carriage return and a line feed come back with neither character left
    // on them, and the last line needs no line end.
    EXPECT_EQ(mt940_lines(statement_file(":86:" + iso + "\r\n:86:" + iso)),
              QStringList({":86:" + letters, ":86:" + letters}));
    EXPECT_EQ(mt940_lines(statement_file(":86:" + windows)), QStringList(":86:" + letters));
}

TEST(Mt940, ReadsTheMarkAndTheAmountOfATransaction)
{
    // The text begins after the ":61:" tag. side is the side of the bank account in the books, the
    // mirror of the bank's mark: a credit C is WN, a debit D is MA, and a leading R turns them
    // round. nullopt stands for text that must not be read at all, such as one with the mark X or
    // a date of five digits.
    const struct {
        const char* text;
        std::optional<Side> side;
        Amount kwota;
    } cases[] = {
        {"2503070307C250,00NTRF", Side::wn, 250_zl},
        {"2503070307CN250,00NTRF", Side::wn, 250_zl},
        {"2503070307D1234,50NTRF", Side::ma, 1234.50_zl},
        {"2503070307RD75,00NMSC", Side::wn, 75_zl},
        {"2503070307RC75,00NMSC", Side::ma, 75_zl},
        {"2503070307D000000001000,5S073NONREF", Side::ma, 1000.50_zl},
        {"250307D15NTRF", Side::ma, 15_zl}, // no entry date, no decimals
        {"2503070307X12,00NTRF", std::nullopt, {}},
        {"25030C12,00NTRF", std::nullopt, {}},
    };
    for (const auto& expected : cases) {
        const auto read = transaction_amount(QString(expected.text));
        // Both sides are compared as "present or not" first, because the side and the amount may
        // be looked at only when both exist.
        ASSERT_EQ(bool(read), expected.side.has_value()) << expected.text;
        if (read) {
            EXPECT_EQ(read->bank_side, *expected.side) << expected.text;
            EXPECT_EQ(read->kwota, expected.kwota) << expected.text;
        }
    }
}

TEST(Mt940, RefusesAnAmountThatIsNoAmountAtItsLineNamingTheFile)
{
    const auto statement = [](const QByteArray& amount) {
        return "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C250307PLN0,00\n"
               ":61:2503070307C1,00NTRF\n:86:020a\n:61:2503070307D" +
               amount + "\n:86:020b\n:62F:C250307PLN1,00\n";
    };
    // The same frame with a proper amount has to be read, so a refusal below is due to the amount
    // alone. Its balances do not agree, as 0.00 + 1.00 - 2.00 is not 1.00, which by itself is no
    // reason to refuse a file.
    ASSERT_TRUE(read_mt940(statement_file(statement("2,00NTRF")), sample_statement_settings()));
    // The amount with a zero byte is given its length, since a QByteArray made from plain text
    // ends at the first zero. Its literal is split in two because the digits after "\0" would
    // otherwise be taken into the octal escape. The message shows that byte as "\x00" so that it
    // stays visible.
    const struct {
        QByteArray amount;
        const char* says;
    } cases[] = {
        {"1 250,00NTRF", "\"1 250,00\" nie jest kwotą"},
        {"1,250,00NTRF", "\"1,250,00\" nie jest kwotą"},
        {"250,123NTRF", "\"250,123\" nie jest kwotą"},
        {"25O,00NTRF", "\"25O,00\" nie jest kwotą"},
        {QByteArray("2\0"
                    "00,00NTRF",
                    10),
         "\"2\\x0000,00\" nie jest kwotą"},
        {",50NTRF", "\",50\" nie jest kwotą"},
        {"12345678901234567890123,00NTRF", "nie jest kwotą"},
        {"1234567890123,00NTRF", "nie jest kwotą"}, // wider than the format's fifteen characters
        // A line that ends before the type of the transaction was cut off, maybe within its amount.
        {"12", "urwany"},
        {"12,50NT", "urwany"},
    };
    for (const auto& expected : cases) {
        const auto lines = read_mt940(statement_file(statement(expected.amount)), sample_statement_settings());
        ASSERT_FALSE(lines) << expected.says;
        EXPECT_EQ(lines.refusal().number, 8) << expected.says;
        EXPECT_THAT(lines.refusal().text().toStdString(), HasSubstr("Błąd w wierszu 8: ")) << expected.says;
        EXPECT_THAT(lines.refusal().text().toStdString(), HasSubstr(expected.says));
        EXPECT_THAT(lines.refusal().text().toStdString(), HasSubstr("wyciag.txt"));
    }
}

TEST(Mt940, ReadsEveryTransactionOfAStatementCutAnywhereOrRefusesTheFileAtALine)
{
    const QByteArray whole = "\x01\r\n:20:ST250307\r\n:25:PL61109010140000071219812874\r\n:28C:1\r\n"
                             ":60F:C250307PLN0,00\r\n:61:2503070307C1,00NTRF\r\n:86:020abc\r\n"
                             ":61:2503070307D12,50NTRFNONREF\r\nREF\r\n:86:073de\r\nfg\r\n:62F:C250307PLN1,00\r\n";
    const auto full = read_mt940(statement_file(whole), sample_statement_settings());
    ASSERT_TRUE(full);
    ASSERT_EQ(full->size(), 2u);
    // Starts at one byte, because an empty text is refused as a file and not at a line, and stops
    // short of the full length, which was read above.
    for (qsizetype cut = 1; cut < whole.size(); ++cut) {
        const QByteArray text = whole.first(cut);
        const auto lines = read_mt940(statement_file(text), sample_statement_settings());
        if (!lines) {
            EXPECT_GT(lines.refusal().number, 0) << text.toStdString();
            continue;
        }
        // Each transaction whose tag survived the cut must come back, or the file must have been
        // refused; none may vanish silently. The text counted includes the line feed, so a tag
        // counts only at the start of a line.
        ASSERT_EQ(lines->size(), size_t(text.count("\n:61:"))) << text.toStdString();
        // An amount cut short can still look like a number: "D12" left of "D12,50" would read as
        // 12.00. Comparing each amount with the full reading catches that.
        for (size_t index = 0; index < lines->size(); ++index)
            EXPECT_EQ((*lines)[index].kwota, (*full)[index].kwota) << text.toStdString();
    }
}

TEST(Mt940, ReadsTheAccountWithOrWithoutASlashAndTheCountryBeforeItsDigits)
{
    // QByteArray(account) gives the first + a byte array to work on, as two plain character
    // pointers cannot be added.
    const auto statement = [](const char* account) {
        return "\x01\n:20:ST250307\n" + QByteArray(account) +
               "\n:28C:1\n:60F:C250307PLN0,00\n:61:2503070307C1,00NTRF\n:62F:C250307PLN1,00\n";
    };
    // Letters before the digits and a currency after them are dropped. A slash before the account
    // goes too, but one within it stays, as in "12345678/0000123456". An account without an entry
    // in the settings is still read, with konto_b 000-0000-000000.
    const struct {
        const char* line;
        const char* bank;
        const char* konto_b;
    } cases[] = {
        {":25:PL61109010140000071219812874", "61109010140000071219812874", "130-0001-000000"},
        {":25:/PL61109010140000071219812874", "61109010140000071219812874", "130-0001-000000"},
        {":25:61109010140000071219812874", "61109010140000071219812874", "130-0001-000000"},
        {":25:/61109010140000071219812874", "61109010140000071219812874", "130-0001-000000"},
        {":25:PL61109010140000071219812874PLN", "61109010140000071219812874", "130-0001-000000"},
        {":25:XY12345678/0000123456", "12345678/0000123456", "000-0000-000000"},
    };
    for (const auto& expected : cases) {
        const auto lines = read_mt940(statement_file(statement(expected.line)), sample_statement_settings());
        ASSERT_TRUE(lines) << expected.line;
        ASSERT_EQ(lines->size(), 1u) << expected.line;
        EXPECT_EQ(lines->front().bank, expected.bank) << expected.line;
        EXPECT_EQ(lines->front().konto_b.text(), expected.konto_b) << expected.line;
    }
    // The skipped account is skipped in each form.
    for (const char* line : {":25:/PL11222233334444555566667777", ":25:11222233334444555566667777"})
        EXPECT_TRUE(read_mt940(statement_file(statement(line)), sample_statement_settings())->empty()) << line;
}

TEST(Mt940, RefusesABrokenOrUndatedStatementAtItsLineAndReadsNoneOfTheFile)
{
    const QByteArray good = "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C250307PLN0,00\n"
                            ":61:2503070307C1,00NTRF\n:62F:C250307PLN1,00\n";
    ASSERT_TRUE(read_mt940(statement_file(good), sample_statement_settings()));
    // Amounts of the format's full width add up beyond what an amount holds: the totals with 93 of them, the
    // difference to the closing balance with 92 and a debit balance.
    QByteArray wide = "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C250307PLN0,00\n";
    for (int transaction = 0; transaction < 92; ++transaction)
        wide += ":61:2503070307C999999999999999NTRF\n";
    const struct {
        QByteArray text;
        int line;
        const char* says;
    } cases[] = {
        {good + "\x01\n:25:PL61109010140000071219812874\n", 9, ":20:, :25:"},
        {good + "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:60F:C250307PLN0,00\n", 11, ":28C:, :60F:"},
        {good + "\x01\n:20:ST251399\n:25:PL61109010140000071219812874\n", 9, "daty"},
        {good + "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C250307PLNx\n", 12,
         "saldo początkowe"},
        {good + "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C250307PLN0,00\n:61:250307X1,00\n",
         13, "znacznika"},
        {good + "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C250307PLN0,00\n\x01\n", 13,
         ":62F:"},
        {good + "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C250307PLN1 000,00\n", 12,
         "saldo początkowe \"1 000,00\" nie jest kwotą"},
        // Without its currency the balance would be read from within its date: 15.24 for 16915.24.
        {good + "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C250307PLN0,00\n"
                ":61:2503070307C1,00NTRF\n:62F:C25022816915,24\n",
         14, "saldo końcowe nie ma trzyliterowego kodu waluty"},
        {good + "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C2503070,00\n", 12,
         "saldo początkowe nie ma trzyliterowego kodu waluty"},
        // A transaction of a statement whose start the bank left out, and a tag that the file was cut within.
        {good + ":20:ST250308\n:25:PL61109010140000071219812874\n:28C:2\n:60F:C250308PLN1,00\n"
                ":61:2503080308C1,00NTRF\n",
         12, "poza wyciągiem"},
        {":61:2503080308C1,00NTRF\n" + good, 1, "poza wyciągiem"},
        // A skipped account's statement ends at its closing balance too.
        {good + "\x01\n:20:ST250307\n:25:PL11222233334444555566667777\n:28C:9\n:60F:C250307PLN0,00\n"
                ":61:2503070307C5,00NTRF\n:62F:C250307PLN5,00\n:20:ST250308\n:25:PL61109010140000071219812874\n"
                ":28C:2\n:60F:C250308PLN1,00\n:61:2503080308C1,00NTRF\n",
         19, "poza wyciągiem"},
        {good + "\x01\n:20:ST250307\n:25:PL61109010140000071219812874\n:28C:1\n:60F:C250307PLN0,00\n"
                ":61:2503070307C1,00NTRF\n:86:020abc\n:6",
         15, "urwane"},
        {wide + ":61:2503070307C999999999999999NTRF\n", 98, "zakres"},
        {wide + ":62F:D250307PLN999999999999999\n", 98, "różnica między saldami a obrotami"},
    };
    for (const auto& expected : cases) {
        const auto lines = read_mt940(statement_file(expected.text), sample_statement_settings());
        ASSERT_FALSE(lines) << expected.says;
        EXPECT_EQ(lines.refusal().number, expected.line) << expected.says;
        EXPECT_THAT(lines.refusal().message.toStdString(), HasSubstr(expected.says));
        EXPECT_THAT(lines.refusal().text().toStdString(), HasSubstr("wyciag.txt"));
    }
    // A skipped account's statement is not read at all, so its head does not matter.
    const QByteArray skipped = good + "\x01\n:20:ST251399\n:25:PL11222233334444555566667777\n:61:x\n";
    // The one line left is that of the good statement. The impossible date stands in ":20:",
    // before the account, so it can be judged only once ":25:" has shown whether the statement
    // counts; for an account that does count it is still reported at the line of its ":20:".
    EXPECT_EQ(read_mt940(statement_file(skipped), sample_statement_settings())->size(), 1u);
}

TEST(Mt940, RefusesAFileWithoutTheMarkThatBeginsAStatementNamingTheFileAndTheMark)
{
    // Tags without the mark and a file of no bytes are the same case. The refusal concerns the
    // file as a whole, so it has FilePart::file in place of a line to point to.
    for (const QByteArray& text : {QByteArray("no statement here\n:20:ST250307\n"), QByteArray()}) {
        const auto lines = read_mt940(statement_file(text), sample_statement_settings());
        ASSERT_FALSE(lines);
        EXPECT_EQ(lines.refusal().part, FilePart::file);
        EXPECT_THAT(lines.refusal().message.toStdString(), HasSubstr("nie zawiera żadnego wyciągu"));
        EXPECT_THAT(lines.refusal().message.toStdString(), HasSubstr("0x01"));
        EXPECT_THAT(lines.refusal().text().toStdString(), HasSubstr("wyciag.txt"));
    }
}

TEST(PostingLists, ReadAmountsWithEitherSeparatorForTheDecimalsAndNoOtherText)
{
    // With both separators present the last one begins the decimals, so "1.234,56" and "1,234.56"
    // are the same amount; a lone point, as in "1.5", does so too. The minus may stand at either
    // end. Empty text counts as zero, while a currency with no number is no amount.
    const struct {
        const char* text;
        std::optional<Amount> kwota;
    } cases[] = {
        {"1234,56", 1234.56_zl},
        {"1 234,56", 1234.56_zl},
        {"1.234,56", 1234.56_zl},
        {"1,234.56", 1234.56_zl},
        {"1.234.567,89", 1234567.89_zl},
        {"-12,50 zł", -12.50_zl},
        {"12,50-", -12.50_zl},
        {"1.5", 1.50_zl},
        {"", 0_zl},
        {"12,5,6", std::nullopt},
        {"12x", std::nullopt},
        {"abc", std::nullopt},
        {"zł", std::nullopt},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(list_amount(QString(expected.text)), expected.kwota) << expected.text;
}

TEST(PostingLists, RefuseARowWhoseAmountOrNumberIsNoNumberNamingTheRow)
{
    // Above it a heading, an empty row and a row of words without accounts, which are all left out.
    const QByteArray above = "Rejestr\t\tArkusz\tLp\tKnt.WN\tKnt.MA\tKwota\n\nR1\t\tMarzec\t\t\t\tRazem\n";
    const struct {
        QByteArray row;
        QString refusal;
    } cases[] = {
        {"R1\t\tM\t1\t201\t130\t12,50 zł", {}},
        {"R1\t\tM\t\t201\t130\t12,50", {}},
        {"R1\t\tM\t1\t201\t130\t", {}},
        {"R1\t\tM\t1\t201\t130\t12x", "kwota \"12x\" nie jest liczbą"},
        {"R1\t\tM\t1\t201\t130\tabc", "kwota \"abc\" nie jest liczbą"},
        {"R1\t\tM\t1\t201\t130\t12,5,6", "kwota \"12,5,6\" nie jest liczbą"},
        {"R1\t\tM\t1a\t201\t130\t12,50", "liczba porządkowa \"1a\" nie jest liczbą całkowitą"},
    };
    for (const auto& [row, refusal] : cases) {
        // The source text is UTF-8 and the lists are fed to the reader in Windows-1250, so the row
        // is recoded, which matters for the ł of "12,50 zł".
        const auto lines =
            read_tab_list({"lista.txt", above + encode(QString::fromUtf8(row), CodePage::windows_1250)}, {});
        if (refusal.isEmpty()) {
            ASSERT_TRUE(lines) << row.constData();
            // The row that ends in a tab has an empty amount. It is accepted but gives no line, so
            // the list is empty and not refused.
            EXPECT_EQ(lines->size(), row.endsWith('\t') ? 0u : 1u) << row.constData();
            continue;
        }
        ASSERT_FALSE(lines) << row.constData();
        EXPECT_EQ(lines.refusal().text(), "Błąd w wierszu 4: " + refusal + ".\nlista.txt");
    }
}

TEST(PostingLists, FillOutShortAccounts)
{
    // Missing parts are filled with zeros, and a part that is too wide gives up leading ones:
    // "000123" becomes "0123" in the four-digit middle. Blanks around the text are ignored.
    const struct {
        const char* text;
        const char* account;
    } cases[] = {
        {"201", "201-0000-000000"},        {" 201 ", "201-0000-000000"},           {"201-0123", "201-0123-000000"},
        {"201-000123", "201-0123-000000"}, {"201-0123-000045", "201-0123-000045"},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(list_account(QString(expected.text)).text(), expected.account) << expected.text;
}

// Puts the fields that a list fills into one string, with bars that keep empty ones visible. A row
// with no second description, symbol_k, dokument_k or date ends in "||" and two blanks: one joins
// symbol_k to dokument_k, the other stands before the date.
QString list_summary(const StatementLine& line)
{
    return QString("%1 %2 %3 %4 %5|%6|%7 %8")
        .arg(line.list.lp)
        .arg(line.konto_b.text(), line.konto.text(), line.kwota.text(), line.opis_1, line.opis_2,
             line.symbol_k + " " + line.dokument_k, line.z_dnia_k.text());
}

TEST(PostingLists, ReadATabListAsOneDocumentOfDebitsAndCreditsLeavingOutRowsOfNoAmount)
{
    const QByteArray text = encode(u"Rejestr\t\tArkusz\tLp\tKnt.WN\tKnt.MA\tKwota\tNum.\tKomentarz\r\n"
                                   u"R1\t\tMarzec\t1\t201\t130-0001\t\"1.234,56\"\tN1\t\"Zapłata Ala ma kota za "
                                   u"fakturę FV 12/03\"\t\t\t\t\t\t\t\tFV\t12/03\t2025.03.01\r\n"
                                   u"\r\n"
                                   u"R1\t\tMarzec\t2\t402-000123\t130-0001-000000\t0,00\tN2\tZerowa\r\n"
                                   u"R1\t\tMarzec\t3\t130-0001\t201\t-20\tN3\tZwrot\r\n",
                                   CodePage::windows_1250);
    const auto lines = read_tab_list({"lista.txt", text}, BankSettings{});
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    // The words "Ala ma kota" are taken out of the comment, which leaves two blanks, and the rest
    // is split after 25 characters: "Zapłata  za fakturę FV 12" goes to opis_1 and "/03" to
    // opis_2.
    EXPECT_EQ(list_summary((*lines)[0]).toStdString(),
              "1 201-0000-000000 130-0001-000000 1234.56 Zapłata  za fakturę FV 12|/03|FV 12/03 2025.03.01");
    // A negative amount keeps its sign and its accounts keep their sides; they are not swapped to
    // make it positive.
    EXPECT_EQ(list_summary((*lines)[1]).toStdString(), "3 130-0001-000000 201-0000-000000 -20.00 Zwrot||  ");
    const StatementLine& first = (*lines)[0];
    EXPECT_EQ(first.line, 2);
    // A list brings no date, document number or bank account of its own, so fixed values stand in
    // for them. The user can type a real number in the window later.
    EXPECT_EQ(first.data, list_date);
    EXPECT_EQ(first.numer, "xxxxx");
    EXPECT_EQ(first.symbol, "PK");
    EXPECT_EQ(first.bank, "X");
    EXPECT_EQ(first.str_b, Side::wn);
    EXPECT_EQ(first.str_k, Side::ma);
    EXPECT_EQ(first.list.rejestr, "R1");
    EXPECT_EQ(first.list.arkusz, "Marzec");
    EXPECT_EQ(first.list.nrwl, "N1");

    // The amount is read whole: cut to its field's twelve characters, "123 456 789,12" would lose its grosze.
    const auto long_amount = read_tab_list({"lista.txt", "R1\t\tM\t1\t201\t130\t123 456 789,12\n"}, {});
    EXPECT_EQ(long_amount->at(0).kwota, 123456789.12_zl);
    // Twenty digits are more than an amount holds. The row has to be refused with its number, here
    // 1 as there is no heading, and must not wrap round to some other sum.
    const auto too_large = read_tab_list({"lista.txt", "R1\t\tM\t1\t201\t130\t99999999999999999999\n"}, {});
    ASSERT_FALSE(too_large);
    EXPECT_EQ(too_large.refusal().number, 1);
}

TEST(PostingLists, ReadTheFirstSheetOfAWorkbookThatAnotherProgramWrote)
{
    const auto lines = read_sheet_list(sample_workbook(), BankSettings{});
    ASSERT_TRUE(lines) << lines.refusal().text().toStdString();
    std::vector<std::string> read;
    std::ranges::transform(*lines, std::back_inserter(read),
                           [](const StatementLine& line) { return list_summary(line).toStdString(); });
    EXPECT_THAT(
        read, ElementsAre("1 201-0000-000000 130-0001-000000 123.45 Zapłata  za fakturę FV 12|/03|FV 12/03 2025.03.01",
                          "2 402-0123-000000 130-0001-000000 1234.56 Opłata||  ",
                          "4 130-0001-000000 201-0000-000000 -20.00 Zwrot||  "));
    // The third line kept comes from row 6, so line follows the rows of the sheet and not the
    // count of lines returned.
    EXPECT_EQ((*lines)[2].line, 6);
}

TEST(PostingLists, NameTheWorkbookThatCannotBeRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("lista.xls");
    // The name promises a workbook but the content is plain text, so the refusal has to come from
    // the content. QTemporaryDir deletes the folder and the file at the end of the test.
    replace_file(path, "Rejestr\tKwota\n");
    const auto lines = read_sheet_list(path, BankSettings{});
    ASSERT_FALSE(lines);
    EXPECT_THAT(lines.refusal().text().toStdString(), HasSubstr("Plik XLS ma błędny format"));
    EXPECT_THAT(lines.refusal().text().toStdString(), HasSubstr(path.toStdString()));
}

TEST(PostingLists, RefuseAWorkbookThatClaimsMoreRowsThanItsFormatHolds)
{
    // Spoilt by the stress run: the sheet claims 234,881,536 rows, which were once all made and walked. The bytes that
    // make the claim also break its records off, which refuses it first.
    const auto lines = read_sheet_list(test_sample("exchange/samples/lista_dlugosc.xls"), BankSettings{});
    ASSERT_FALSE(lines);
    // A damaged workbook is told apart from a file that is no workbook, which gets "Plik XLS ma
    // błędny format".
    EXPECT_THAT(lines.refusal().text().toStdString(), HasSubstr("jest uszkodzony"));
}

} // namespace
} // namespace qal
