/*
 * Checks the conversion of an invoice register, text with columns parted by semicolons, into lines
 * of fixed width, field by field at their positions. Two tests call answer_lines() in memory
 * through answer_of(); the last one starts the built program, which reads a file and writes
 * plik.txt into the folder that QAL_TEMP_QV names. A register that would lose something on the way
 * is refused with a reason.
 */
#include "companions/qv_qal_convert/invoice_register.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/program.h"
#include "platform/values/code_page.h"
#include "support/outside.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal::qv_qal_convert {
namespace {

using namespace std::chrono_literals;

// A refusal becomes a list of one text, so that one helper serves both outcomes. The list does not
// say which of them it holds; the tests tell by the number of lines or by the wording.
QStringList answer_of(const QByteArray& register_text)
{
    const auto lines = answer_lines({"rejestr.txt", register_text});
    return lines ? *lines : QStringList{lines.refusal().text()};
}

TEST(QvQalConvert, WritesEachInvoiceAsOneLineOfFixedFieldsWhateverTheColumnsOrder)
{
    // Column names match in capitals too, and the unknown `inna` is passed over. Quotes keep the
    // semicolon inside nazwa1. In 1.000,50 the dot parts the thousands, while in 12.30 it is the
    // decimal sign. The empty line between the rows yields no invoice.
    const QStringList answer = answer_of("\xEF\xBB\xBF"
                                         "BRUTTO;Numer;nazwa1;data;netto;vat;stawka;inna\r\n"
                                         "\"1 230,50\";FV/1;\"Żuraw; spółka\";2025-3-14;\"1.000,50\";230;23%;x\r\n"
                                         "\r\n"
                                         "12.30;FV/2;Kos;14.03.2025;10;2.3;;\r\n");
    ASSERT_EQ(answer.size(), 2);
    // The last amount starts at 349 and takes 12 characters, and the rate takes the final 2: 349 +
    // 12 + 2 = 363.
    EXPECT_EQ(answer[0].size(), 363);
    EXPECT_EQ(answer[0].left(10), "2025.03.14");
    EXPECT_EQ(answer[0].mid(20, 20).trimmed(), "FV/1");
    EXPECT_EQ(answer[0].mid(70, 60).trimmed(), "Żuraw; spółka");
    // Amounts stand against the right edge of their 12 characters, with a dot and two decimals
    // however the register wrote them.
    EXPECT_EQ(answer[0].mid(325, 12), "     1000.50");
    EXPECT_EQ(answer[0].mid(337, 12), "      230.00");
    EXPECT_EQ(answer[0].mid(349, 12), "     1230.50");
    EXPECT_EQ(answer[0].right(2), "23");
    // A date that is no date stays blank, for the window to count.
    EXPECT_EQ(answer[1].left(10), QString(10, ' '));
}

TEST(QvQalConvert, RefusesARegisterItCannotReadWholeNamingTheLine)
{
    const struct {
        QByteArray text;
        const char* reason;
    } cases[] = {
        {"numer;data;netto;vat\r\n", "brak kolumny \"brutto\""},
        {"numer;data;netto;vat;brutto\r\nFV/1;2025-03-14;dużo;0;0\r\n", "Błąd w wierszu 2"},
        {"", "nagłówka"},
        // Cut, these would say something else: a smaller amount, another invoice, another customer, another rate.
        {"numer;data;netto;vat;brutto\r\nFV/1;2025-03-14;0;0;12 345 678 901,23\r\n",
         "Błąd w wierszu 2: wartość \"12345678901.23\" kolumny brutto nie mieści się w 12 znakach"},
        {"numer;data;netto;vat;brutto\r\nFV/2025/03/000123/KRK;2025-03-14;1;0;1\r\n", "kolumny numer"},
        {"numer;data;netto;vat;brutto;nip\r\nFV/1;2025-03-14;1;0;1;PL 525-000-11-22\r\n", "kolumny nip"},
        {"numer;data;netto;vat;brutto;stawka\r\nFV/1;2025-03-14;1;0;1;100%\r\n", "kolumny stawka"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT(answer_of(bad.text).join("").toStdString(), testing::HasSubstr(bad.reason)) << bad.text.data();
}

TEST(QvQalConvert, RunsAsAProgramThatAnswersInCodePage1250OrLeavesNoAnswer)
{
    QTemporaryDir folder;
    const QString source = folder.filePath("rejestr.txt");
    // Encoded in code page 1250, unlike the UTF-8 text of the tests above, so the name comes out
    // right at the end only if the program also reads its input in that code page.
    replace_file(source, encode(u"numer;data;netto;vat;brutto;nazwa1\r\nFV/1;2025-03-14;1;0,23;1,23;Łódź\r\n",
                                CodePage::windows_1250));
    const QString answers = folder.filePath("temp_qv");
    // The output folder reaches the program through its environment, not as an argument.
    const auto run = [&](const QString& variant) {
        return run_program({.program = built_program("qv_qal_convert"),
                            .arguments = {source, variant},
                            .environment = {{"QAL_TEMP_QV", answers}}},
                           30s);
    };
    EXPECT_TRUE(run("REJESTR").succeeded());
    const QString answer = decode(read_file(path_in(answers, "plik.txt")), CodePage::windows_1250);
    // The 363 characters of the line and two that end it.
    EXPECT_EQ(answer.size(), 365);
    EXPECT_EQ(answer.mid(70, 4), "Łódź");

    // The good answer has to go first, or the last check would find it there and say nothing about
    // the refused run.
    remove_file(path_in(answers, "plik.txt"));
    const ProgramRun refused = run("INNY");
    EXPECT_FALSE(refused.succeeded());
    EXPECT_THAT(refused.errors.toStdString(), testing::HasSubstr("Nieznany rodzaj pliku"));
    EXPECT_FALSE(file_exists(path_in(answers, "plik.txt")));
}

} // namespace
} // namespace qal::qv_qal_convert
