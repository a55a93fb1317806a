#include "exchange/sources/converted_exports.h"
#include "platform/values/code_page.h"
#include "support/values.h"

namespace qal {
namespace {

/// A line of the converter's answer with these amounts, each right-aligned in its 12 places as the converter writes
/// them, and the rate after them.
QByteArray answer_line(const QString& netto, const QString& vat, const QString& brutto, const QString& rate = "23")
{
    const QString names = QString("2025.03.14").leftJustified(20) + QString("FV/1/2025").leftJustified(20) +
                          QString("Klient").leftJustified(30) + QString("Klient S.A.").leftJustified(240) +
                          QString("777-000-11-22").leftJustified(15);
    return encode(names + netto.rightJustified(12) + vat.rightJustified(12) + brutto.rightJustified(12) +
                      rate.rightJustified(2),
                  CodePage::windows_1250);
}

TEST(ConvertedAnswer, RefusesAnAmountThatIsNoNumberOrALineCutBeforeItsAmountsNamingTheLine)
{
    const QByteArray good = answer_line("100.00", "23.00", "123.00");
    // An empty amount is 0, an empty rate may be cut off and one of letters is kept as 0; an amount or rate read in
    // part would post a wrong sum or description.
    const struct {
        QByteArray line;
        QString refusal;
    } cases[] = {
        {answer_line("1 000,50", "", "1000.50"), {}},
        {answer_line("100.00", "23.00", "123.00", "").trimmed(), {}},
        {answer_line("100.00", "23.00", "123.00", "zw"), {}},
        {answer_line("100.00", "23.00", "123.00", "np"), {}},
        {answer_line("100.00", "23.00", "123.00", "2x"), "stawka VAT \"2x\" nie jest liczbą"},
        {answer_line("100.00", "23.00", "123.00", "-5"), "stawka VAT \"-5\" nie jest liczbą"},
        {answer_line("100.00", "23,00x", "123.00"), "kwota vat \"23,00x\" nie jest liczbą"},
        {answer_line("100.00", "23.00", "12 3.0.0"), "kwota brutto \"12 3.0.0\" nie jest liczbą"},
        {answer_line("sto", "23.00", "123.00"), "kwota netto \"sto\" nie jest liczbą"},
        {good.left(355), "wiersz ma 355 znaków, a kwoty odpowiedzi kończą się na 361. znaku"},
    };
    for (const auto& [line, refusal] : cases) {
        const auto rows = converted_rows({"c:/temp_qv/plik.txt", good + "\r\n" + line + "\r\n\r\n" + good});
        if (refusal.isEmpty()) {
            ASSERT_TRUE(rows) << line.constData();
            EXPECT_EQ(rows->size(), 3u) << line.constData();
            continue;
        }
        ASSERT_FALSE(rows) << line.constData();
        EXPECT_EQ(rows.refusal().text(), "Błąd w wierszu 2: " + refusal + ".\nc:/temp_qv/plik.txt");
    }
}

TEST(ConvertedAnswer, ReadsTheAmountsWhole)
{
    const auto rows = converted_rows({"plik.txt", answer_line("1 000,50", "", "1.000,50", " 8")});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(std::tie(rows->at(0).netto, rows->at(0).vat, rows->at(0).brutto, rows->at(0).stawka),
              std::tuple(Decimal<2>::from_text(u"1000.50"), Decimal<2>(), Decimal<2>::from_text(u"1000.50"), 8));
}

} // namespace
} // namespace qal
