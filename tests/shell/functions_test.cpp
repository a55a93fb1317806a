/*
 * Feeds the shell's small number, date, text, mask and check-sum functions with sample values and
 * compares the exact results, blanks included. Many tests pass pairs to expect_all or loop over a
 * table of cases. The last one needs a book, because category masks are looked up among stored
 * rows.
 */
#include "platform/files/files.h"
#include "shell/account_mask.h"
#include "shell/amount_words.h"
#include "shell/categories.h"
#include "shell/check_sums.h"
#include "shell/dates.h"
#include "shell/imported_contractors.h"
#include "shell/numbers.h"
#include "shell/polish_letters.h"
#include "shell/tables/documents.h"
#include "shell/texts.h"
#include "support/book_test.h"

namespace qal {
namespace {

/// Pairs of what a function gave and what it should have.
void expect_all(std::initializer_list<std::pair<QString, QString>> cases)
{
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Functions, WriteNumbers)
{
    // Padding zeros go in front of the sign, as in 0-5, and a number too wide for its field
    // becomes stars. For zero, transzero gives blanks as wide as its picture. val_coma rounds
    // -12.345 away from zero to -12,35 and does not pad it to 10, while round_spec drops trailing
    // zeros only down to the decimals asked for.
    expect_all({
        {strzero(7, 2), "07"},
        {strzero(-5, 3), "0-5"},
        {strzero(2.5_zl, 5, 1), "002.5"},
        {strzero(125, 2), "**"},
        {transzero(0_zl, u"999,999.99"), "          "},
        {transzero(1234.5_zl, u"999,999.99"), "  1,234.50"},
        {val_coma(-12.345_qty, 10, 2), "-12,35"},
        {vals(" 12,5 kg").text(), "12.500000"},
        {round_spec(1.230_qty, 1).text(), "1.23"},
        {round_spec(2_qty, 1).text(), "2.0"},
    });
}

TEST(Functions, WriteAndReadDates)
{
    const Date day = "2025.03.04"_date;
    // Months 0 and 13 give an empty text, and the names of days are padded to twelve characters.
    // datuspl reads the month first, so 14/03/2025 gives an empty date. The year 1410 and the
    // empty date both come out as eight blanks.
    expect_all({
        {mies(10) + mies(0) + mies(13), "PAŹDZIERNIK"},
        {dzien("2025.03.12"_date), "środa       "},
        {dzien("2025.03.16"_date) + dzien_de("2025.03.17"_date), "niedziela   Montag      "},
        {datuspl("03/14/2025, 10:15").text(), "2025.03.14"},
        {datuspl("14/03/2025").text(), ""},
        {QStringList{sdat(day), datpl(day), datplk(day), dat8pl(day), dat6(day), usdat(day), usdat2(day)}.join(' '),
         "25.03.04 04.03.2025 04-03-2025 04032025 250304 03.04.2025 04/03/2025"},
        {dat8("1410.07.14"_date) + dat8({}), QString(16, ' ')},
    });
    EXPECT_EQ(dni_mies(2024, 2), 29);
}

TEST(Functions, APostalCodeAndTownMakeOneLineThatReadsBackAsTheyWere)
{
    const struct {
        const char* postal_code;
        const char* town;
        const char* line;
    } cases[] = {
        {"00-950", "Warszawa", "00-950 Warszawa"},
        {" 30-001 ", " Kraków ", "30-001 Kraków"},
        // Without a code the line is the town alone; a leading blank would read back as part of a code.
        {"", "Berlin", "Berlin"},
        {"  ", "10115 Berlin", "10115 Berlin"},
        {"00-950", "", "00-950"},
        {"", "", ""},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(postal_line(example.postal_code, example.town), example.line) << example.line;
        const PostalTown read = split_postal_line(example.line);
        // The joined lines are compared, not the parts, because blanks around a code or a town are
        // dropped on joining.
        EXPECT_EQ(postal_line(read.postal_code, read.town), example.line) << example.line;
    }
    EXPECT_EQ(split_postal_line("00-950 Warszawa").postal_code, "00-950");
    EXPECT_EQ(split_postal_line("10115 Berlin").town, "10115 Berlin");
}

TEST(Functions, FilterTexts)
{
    // trans_9 takes the last nine digits backwards, so 12345678901 gives 109876543. cnv_nip keeps
    // at most 14 characters, and fun_pth adds a backslash only where it is missing and leaves a
    // blank path empty.
    expect_all({
        {fun_pth(" c:\\dane ") + fun_pth("d:\\") + fun_pth("  "), "c:\\dane\\d:\\"},
        {only_asc("Żółć & a@b"), "____ _ a@b"},
        {only_asc("Żółć;", polish_letters), "Żółć_"},
        {s_xml(R"(A&B <C> 'x' "y" /\)"), R"(A&amp;B &lt;C&gt; &apos;x&apos; &quot;y&quot; /\)"},
        {only_pl(" Łąka;\t1/2 & é! "), "Łąka1/2  !"},
        {cnv_nip("PL 123-456-78-90ł"), "PL1234567890"},
        {cnv_nip("12345678901234567890"), "12345678901234"},
        {trans_9("12-345678901"), "109876543"},
        {to_tel("601 202 303"), "48601202303"},
        {no_krop("ul. . ") + no_krop("..."), "ul."},
        {del_ch13("a\r\n\nb\r \n"), "a\r\rb\r"},
    });
}

TEST(Functions, RecodeOnlyThePolishLetters)
{
    using enum CodePage;
    // The recoded text is still a string, so it is encoded as windows_1250 to show the byte that
    // each letter has become.
    const auto bytes = [](const QString& text) { return encode(text, windows_1250).toHex(' ').toStdString(); };
    EXPECT_EQ(bytes(cnv_pl(polish_letters, windows_1250, latin_852)),
              "a9 a8 a2 e0 a5 a4 98 97 88 9d be bd ab 8d 86 8f e4 e3");
    EXPECT_EQ(bytes(cnv_pl(polish_letters, windows_1250, mazovia)),
              "91 90 a2 a3 86 8f 9e 98 92 9c a7 a1 a6 a0 8d 95 a4 a5");
    for (const CodePage page : {latin_852, mazovia})
        EXPECT_EQ(cnv_pl(cnv_pl("Zażółć gęślą jaźń ü", windows_1250, page), page, windows_1250), "Zażółć gęślą jaźń ü");
    EXPECT_EQ(cnv_pl_plain("Łódź é"), "Lodz é");
}

TEST(Functions, MatchMasks)
{
    // Loosely, a short mask needs only the beginning of the account to agree. Strictly, the rest
    // must be zeros too, so 201 takes 201-0000-000000 but not 201-0001-000123. Under no_mask the
    // strict test refuses 201-0001-000000, whose last group is zeros. The trailing blank in the
    // last mask counts as a character, so both tests fail.
    const struct {
        const char* account;
        QString mask;
        bool loosely;
        bool strictly;
    } cases[] = {
        {"201-0001-000123", "201", true, false},
        {"201-0000-000000", "201", true, true},
        {"201-0001-000000", "201-0001", true, true},
        {"201-0001-000123", "201-0001", true, false},
        {"201-0001-000123", no_mask, true, true},
        {"201-0001-000000", no_mask, true, false},
        {"201-0002-000001", "201-0001-??????", false, false},
        {"201-0000-000000", "201 ", false, false},
    };
    for (const auto& [account, mask, loosely, strictly] : cases) {
        EXPECT_EQ(test_zgod(Account(account), mask), loosely) << account << ' ' << mask.toStdString();
        EXPECT_EQ(test_zgod_strict(Account(account), mask), strictly) << account << ' ' << mask.toStdString();
    }
    EXPECT_FALSE(test_zgod(u"", u"AB?????", 7));
    // With a length of 7 the X in the eighth place is not compared, and question marks accept
    // characters that the text lacks.
    EXPECT_TRUE(test_zgod(u"AB", u"AB?????X", 7));

    const auto passes = [](const char* account, const QString& a, const QString& b, const QString& d) {
        return test_zgod4(Account(account), a, b, no_mask, d);
    };
    EXPECT_TRUE(passes("202-0000-000000", no_mask, no_mask, no_mask));
    // The masks a and b are alternatives, so this account passes through b. The next case shows
    // that no_mask in a admits nothing by itself once b is set.
    EXPECT_TRUE(passes("202-0000-000000", "201", "202", no_mask));
    EXPECT_FALSE(passes("202-0000-000000", no_mask, "201", no_mask));
    EXPECT_FALSE(passes("201-0001-000005", "201", no_mask, "201-0001"));
}

TEST(Functions, SpellAmounts)
{
    // The word for thousands takes the form that its number asks for: tysiąc after 1, tysiące
    // after 22, tysięcy after 21. slownie_short names the digits one at a time and leaves the
    // hundredths as figures.
    expect_all({
        {slownie(1234.56_zl), "złotych jeden tysiąc dwieścietrzydzieścicztery /groszy pięćdziesiątsześć "},
        {slownie(21000_zl), "złotych dwadzieściajeden tysięcy"},
        {slownie(112022000_zl), "złotych stodwanaście milionów dwadzieściadwa tysiące"},
        {slownie(2000000000.20_zl, "PLN"), "złotych dwa miliardy/groszy dwadzieścia "},
        {slownie(-5.10_zl, "EUR"), "EUR_minus pięć / dziesięć "},
        {slownie(0_zl), "złotych zero"},
        {slownie_short(-10.05_zl, "EUR"), "-jed * zer *  * 05 /100 EUR"},
    });
}

TEST(Functions, ComputeCheckSums)
{
    // 31C3 is the well-known check value of CRC-16/XMODEM for these nine digits. An empty text
    // gives two zeros, not four.
    expect_all({{sum_16("123456789"), "31C3"}, {sum_16(""), "00"}, {sum_16("A"), "58E5"}});
    // The first character is the lowest byte: 01, then 02 shifted by 8 bits and FF shifted by 16,
    // make FF0201.
    EXPECT_EQ(char_to_bin("\x01\x02\xFF"), 0xFF0201u);

    const QTemporaryDir folder;
    const QString file = folder.filePath("sums.txt");
    // The sum adds the character codes of the middle line without its trailing blanks: 49 + 32 +
    // 65 = 146. The title line is not part of it.
    replace_file(file, "TYTUL\r\n1 A  \r\n     1 C_SUM=146\r\n");
    EXPECT_TRUE(check_c_sum(file));
    EXPECT_FALSE(check_c_sum(file, CheckedLines::labelled));
}

TEST(Functions, NameTheContractorOfAnImportedEntry)
{
    const TmpAdr contractors{{{1, 7, "2025.03.04"_date}, {"Młyn ", "", "Żytnia 2", "Łódź"}}};
    const DateTime registered = ctot1("20250304101500");
    expect_all({
        {fun_ktr_imp(&contractors, 1, 7, registered), "Młyn \rŻytnia 2 Łódź"},
        {fun_ktr_imp(&contractors, 1, 8, registered), ""},
        {fun_ktr_imp(nullptr, 1, 7, registered), "brak..."},
    });
}

using Categories = BookTest;

TEST_F(Categories, AreFoundUnderTheMostSpecificMask)
{
    const Account account("201-0001-000123");
    // This mask fits the account but is not found, since fixed characters follow its question
    // mark. The row of type 2 must not answer for type 1 either.
    book.insert(KATEGOR, {.konto = "2?1" + QString(no_mask).mid(3), .typ = "1"});
    book.insert(KATEGOR, {.konto = account.text(), .typ = "2"});
    EXPECT_EQ(get_kat(book, "1", account), "");

    // The masks go in from the broadest to the narrowest, so the newest must win over those
    // already stored.
    for (const QString& mask : {QString(no_mask), "20" + QString(no_mask).mid(2), QString("201-0001-00012?")}) {
        book.insert(KATEGOR, {.konto = mask, .typ = "1"});
        EXPECT_EQ(get_kat(book, "1", account), mask);
    }
    EXPECT_EQ(get_kat(book, "2", account), account.text());
}

} // namespace
} // namespace qal
