/*
 * Gives each of the two list readers a heading and a single row and checks what its amounts make
 * of it. A net other than zero gives an invoice, a net of zero or none drops the row, and an
 * amount that is no number refuses the whole file. The tables of cases hold the expected amount or
 * the wording of the refusal.
 */
#include "exchange/sources/invoice_lists.h"
#include "support/values.h"

namespace qal {
namespace {

TEST(SalesList, ReadsAnAmountWithItsCurrencyDropsARowOfNoNetAndRefusesOneThatIsNoNumber)
{
    // The gross stays 15,38 whatever net and VAT a case gives. The row of 1.234,56 is accepted all
    // the same, so the reader does not hold the three amounts against each other.
    const auto line = [](const QByteArray& net, const QByteArray& vat = "2,88") {
        return "FV 1;Kos;42;;;;25.03.14;23;" + net + ";" + vat + ";15,38;;;;;;;;;;;;\r\n";
    };
    const QByteArray header =
        "Numer;Nazwa;Id;NIP;Forma;X;Data;St;Netto;VAT;Brutto;N2;V2;B2;R;ND;DS;Adres;O;W;LP;ID;\r\n";
    // A currency is accepted behind the amount but not before it, and a missing VAT does not
    // refuse the row. The long run of nines is too large for an amount and is refused like a word,
    // not cut to a sum that fits.
    const struct {
        QByteArray net;
        QByteArray vat;
        std::optional<Amount> read; ///< none for no invoice
        QString refusal;
    } cases[] = {
        {"12,50 zł", "2,88", 12.50_zl, {}},
        {"1.234,56", "2,88", 1234.56_zl, {}},
        {"0,00", "2,88", std::nullopt, {}},
        {"", "2,88", std::nullopt, {}},
        {"12,50", "", 12.50_zl, {}},
        {"zł 12", "2,88", std::nullopt, "kwota netto \"zł 12\" nie jest liczbą"},
        {"12,50x", "2,88", std::nullopt, "kwota netto \"12,50x\" nie jest liczbą"},
        {"9999999999999999999999", "2,88", std::nullopt, "kwota netto \"9999999999999999999999\" nie jest liczbą"},
        {"12,50", "2,8,8", std::nullopt, "kwota VAT \"2,8,8\" nie jest liczbą"},
    };
    for (const auto& written : cases) {
        const auto invoices = sales_list_invoices({"rej.csv", header + line(written.net, written.vat)}, "202-0001");
        if (!written.refusal.isEmpty()) {
            ASSERT_FALSE(invoices) << written.net.data();
            EXPECT_EQ(invoices.refusal().text(), "Błąd w wierszu 2: " + written.refusal + ".\nrej.csv");
            continue;
        }
        ASSERT_TRUE(invoices) << written.net.data();
        if (!written.read) {
            EXPECT_TRUE(invoices->empty()) << written.net.data();
        } else {
            ASSERT_EQ(invoices->size(), 1u) << written.net.data();
            EXPECT_EQ(invoices->front().netto_23, *written.read) << written.net.data();
        }
    }
}

TEST(PurchaseList, DropsARowOfNoNetAndRefusesAnAmountThatIsNoNumber)
{
    // This list has commas between its fields, points in its numbers and the month first in its
    // dates, so an amount with a comma for the thousands has to come in quotes.
    const auto file = [](const QByteArray& amounts) {
        return InputFile{"rep.csv", "Lp,Nr,Data,D2,Nazwa,Adres,Kod,Miasto,St,Opis,NIP,Netto,VAT,Brutto\r\n"
                                    "1,FZ 1,03/14/2025,,Hurt,Polna 1,00-950,Warszawa,23,,111," +
                                        amounts + "\r\n"};
    };
    // The gross is taken as the list has it: 100.00 net without VAT and gross gives an invoice
    // with a gross of 0, not of 100.00. The net alone decides whether the row is dropped.
    const struct {
        QByteArray amounts;
        std::optional<Amount> gross; ///< none for no invoice
        QString refusal;
    } cases[] = {
        {"100.00,23.00,123.00", 123_zl, {}},
        {"\"1,000.00\",230.00,\"1,230.00\"", 1230_zl, {}},
        {"100.00,,", 0_zl, {}},
        {"0.00,0.00,0.00", std::nullopt, {}},
        {",,", std::nullopt, {}},
        {"12x,23.00,123.00", std::nullopt, "kwota netto \"12x\" nie jest liczbą"},
        {"100.00,n/a,123.00", std::nullopt, "kwota VAT \"n/a\" nie jest liczbą"},
        {"100.00,23.00,sto", std::nullopt, "kwota brutto \"sto\" nie jest liczbą"},
    };
    for (const auto& written : cases) {
        const auto invoices = purchase_list_invoices(file(written.amounts));
        if (!written.refusal.isEmpty()) {
            ASSERT_FALSE(invoices) << written.amounts.data();
            EXPECT_EQ(invoices.refusal().text(), "Błąd w wierszu 2: " + written.refusal + ".\nrep.csv");
            continue;
        }
        ASSERT_TRUE(invoices) << written.amounts.data();
        if (!written.gross) {
            EXPECT_TRUE(invoices->empty()) << written.amounts.data();
        } else {
            ASSERT_EQ(invoices->size(), 1u) << written.amounts.data();
            EXPECT_EQ(invoices->front().brutto, *written.gross) << written.amounts.data();
        }
    }
}

} // namespace
} // namespace qal
