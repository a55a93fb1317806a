#include "companions/de_rar_eru/answer.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/system/program.h"
#include "shell/installation.h"
#include "support/loopback_server.h"
#include "support/outside.h"
#include "support/values.h"

namespace qal::de_rar_eru {
namespace {

using namespace std::chrono_literals;

const QByteArray known_firm = R"({"result": {"subject": {
    "name": "ŻURAW\nSPÓŁKA JAWNA", "nip": "1234563218", "statusVat": "Czynny", "regon": "123456785", "krs": null,
    "workingAddress": null, "residenceAddress": "DŁUGA 5/7, 80-827 GDAŃSK",
    "accountNumbers": ["11222233334444555566667777"], "hasVirtualAccounts": false}}})";

class DeRarEru : public testing::Test {
protected:
    /// Runs the real program and gives the lines of its answer.
    QStringList ask(const QString& service, const QString& nip, const QString& bank_account = "XX")
    {
        save_settings(folder.path(), Installation{.line_dysk_c = "dysk", .line_wykaz_vat = service});
        succeeded = run_program({built_program("de_rar_eru"), {nip, bank_account, "2025.03.14"}, folder.path()}, 30s)
                        .succeeded();
        return QString::fromUtf8(read_file(folder.filePath("dysk/temp_qv/qv_nip.txt"))).chopped(2).split("\r\n");
    }

    QTemporaryDir folder;
    bool succeeded = false;
};

TEST_F(DeRarEru, AnswersWithTheCardLinesFirst)
{
    LoopbackServer server(200, known_firm);
    EXPECT_EQ(
        ask(server.address(), "PL1234563218", "11222233334444555566667777"),
        QStringList({"ŻURAW SPÓŁKA JAWNA", "", "80-827 GDAŃSK", "DŁUGA 5/7", "", "NIP: 1234563218", "REGON: 123456785",
                     "Status VAT na dzień 2025.03.14: Czynny", "Rachunek 11222233334444555566667777 jest w wykazie"}));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(server.asked(), "/api/search/nip/1234563218?date=2025-03-14");
}

TEST_F(DeRarEru, AFailureIsOneLineWhichFillsNoCard)
{
    const struct {
        int status;
        QByteArray body;
        QString reason;
    } cases[] = {
        {200, R"({"result": {"subject": null}})", "nie figuruje w wykazie"},
        {400, R"({"code": "WL-115", "message": "Zły\n\n\n\n\nnumer."})", "błędem 400: Zły numer."},
        {429, "", "błędem 429"},
        {200, "<html>przerwa techniczna</html>", "Niezrozumiała odpowiedź"},
    };
    for (const auto& [status, body, reason] : cases) {
        const LoopbackServer server(status, body);
        EXPECT_THAT(ask(server.address(), "1234563218"), testing::ElementsAre(HasText(reason)));
        EXPECT_FALSE(succeeded);
    }

    LoopbackServer server(200, known_firm);
    EXPECT_THAT(ask(server.address(), "../../12345"), testing::ElementsAre(HasText("Nieprawidłowy NIP")));
    EXPECT_EQ(server.asked(), "");
    EXPECT_THAT(ask(server.address(), "1234563218"), testing::ElementsAre(HasText("Brak połączenia")));
}

TEST(TaxpayerAnswer, FitsALongNameToTheCardAndWarnsOfAStrangeBankAccount)
{
    const Taxpayer taxpayer{.name = "PRZEDSIĘBIORSTWO ROBÓT DŹWIGOWYCH ŻURAW SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ",
                            .address = "HAUPTSTRASSE 1, BERLIN",
                            .bank_accounts = {"11"}};
    const QStringList lines = answer_lines(taxpayer, "22", "2025.03.14"_date);
    EXPECT_EQ(lines.first(4), QStringList({"PRZEDSIĘBIORSTWO ROBÓT DŹWIGOWYCH ŻURAW SPÓŁKA Z",
                                           "OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ", "", "HAUPTSTRASSE 1, BERLIN"}));
    EXPECT_THAT(lines.last(), HasText("22 NIE figuruje"));
}

} // namespace
} // namespace qal::de_rar_eru
