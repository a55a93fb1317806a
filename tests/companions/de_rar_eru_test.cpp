/*
 * Runs the built de_rar_eru program against loopback servers and checks the answer files that it
 * leaves in a temporary folder. In both fixtures ask() writes settings that point the program at a
 * server, runs it and reads the answer back: card lines in UTF-8 for a taxpayer, tab-separated
 * lines in windows-1250 for exchange rates. The outcome kept in the fixture's fields is that of
 * the last run, so it must be read before the next call. The endless answers go through
 * peak_megabytes() instead, and one test calls answer_lines() directly.
 */
#include "companions/de_rar_eru/answer.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/system/program.h"
#include "platform/values/code_page.h"
#include "shell/installation.h"
#include "shell/start_up.h"
#include "support/loopback_server.h"
#include "support/outside.h"
#include "support/values.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace qal::de_rar_eru {
namespace {

using namespace std::chrono_literals;

// Inside a raw string \n stays a JSON escape, so the name reaches the program with a real line
// break in it.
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
        // Every line ends in CR LF, the last one too; without chopping those two characters the
        // split would add an empty line at the end.
        return QString::fromUtf8(read_file(folder.filePath("dysk/temp_qv/qv_nip.txt"))).chopped(2).split("\r\n");
    }

    QTemporaryDir folder;
    bool succeeded = false;
    QString errors; ///< what the program said of its failure
};

// The “PL” before the number is dropped for the request, and the date 2025.03.14 goes out as
// 2025-03-14. The address “DŁUGA 5/7, 80-827 GDAŃSK” is split before its postcode: the town comes
// third and the street fourth.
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

TEST_F(DeRarEru, DropsTheControlCharactersOfTheServersTexts)
{
    QByteArray hostile = known_firm;
    hostile.replace("SPÓŁKA", R"(SP\u0000ÓŁ\u001bKA\u007f)").replace("GDAŃSK", R"(GDA\u0007ŃSK)");
    hostile.replace("Czynny", R"(Czyn\u0000ny)");
    LoopbackServer server(200, hostile);
    const QStringList lines = ask(server.address(), "1234563218");
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(lines.first(8),
              QStringList({"ŻURAW SPÓŁKA JAWNA", "", "80-827 GDAŃSK", "DŁUGA 5/7", "", "NIP: 1234563218",
                           "REGON: 123456785", "Status VAT na dzień 2025.03.14: Czynny"}));
    // CR and LF are let through as line ends. Without uchar the bytes of Polish letters would be
    // negative where char is signed, and would pass for control characters.
    const QByteArray file = read_file(folder.filePath("dysk/temp_qv/qv_nip.txt"));
    EXPECT_FALSE(std::ranges::any_of(
        file, [](char byte) { return (byte != '\r' && byte != '\n' && uchar(byte) < 32) || byte == 127; }));
}

// ElementsAre with one matcher demands exactly one line. In the 400 case five line breaks in the
// server's message must shrink to one space, or it would spread over further lines.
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

    // The number becomes part of the request's path, so a malformed one has to be refused before
    // anything is sent: asked() stays empty.
    LoopbackServer server(200, known_firm);
    EXPECT_THAT(ask(server.address(), "../../12345"), testing::ElementsAre(HasText("Nieprawidłowy NIP")));
    EXPECT_EQ(server.asked(), "");
    // With the server gone: Polish words for the user, the network library's own in the working root's error log.
    save_settings(folder.path(), RootPointer{"dane"});
    make_folder(folder.filePath("dane"));
    EXPECT_THAT(ask(server.address(), "1234563218"),
                testing::ElementsAre(QString("Brak połączenia z serwerem 127.0.0.1: serwer odmówił połączenia")));
    EXPECT_THAT(QString::fromUtf8(read_file(folder.filePath("dane/BLEDY.LOG"))),
                HasText("serwer odmówił połączenia | " + server.address()));
}

/// Answers every request on loopback with an HTTP head and then `piece` over and over, until the client hangs up or
/// `most` bytes have gone, from a thread of its own.
class FloodServer {
public:
    // The listener is opened before the thread starts, so address() holds as soon as the
    // constructor returns.
    FloodServer(const QByteArray& head, const QByteArray& piece, qint64 most)
    {
        LoopbackListener listener = LoopbackListener::open("flood server");
        listener_ = listener.socket;
        address_ = std::move(listener.address);
        thread_ = std::thread([this, head, piece, most] {
            // Serves one connection after another; the loop ends only when accept4 fails, which
            // the destructor's shutdown brings about.
            for (int connection; (connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                char request[4096];
                (void)::recv(connection, request, sizeof request, 0);
                // MSG_NOSIGNAL turns a client that has hung up into a failed send; without it
                // SIGPIPE would end the whole test program. The head does not count towards
                // `most`.
                bool open = ::send(connection, head.data(), head.size(), MSG_NOSIGNAL) == head.size();
                for (qint64 sent = 0; open && sent < most; sent += piece.size())
                    open = ::send(connection, piece.data(), piece.size(), MSG_NOSIGNAL) == piece.size();
                ::close(connection);
            }
        });
    }
    FloodServer(const FloodServer&) = delete;
    // Shutdown wakes the thread from accept4, join waits for it to finish with its present client,
    // and only then is the descriptor closed. Closed earlier, its number could be given to another
    // file while the thread still used it.
    ~FloodServer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }

    const QString& address() const { return address_; }

private:
    int listener_;
    QString address_;
    std::thread thread_;
};

/// Runs the real program in `folder` and gives the most memory that it held, in MB.
long peak_megabytes(const QString& folder, const QStringList& arguments)
{
    // Everything that allocates memory is done before the fork. The test may have a server thread
    // running, and the child of a process with threads may call only async-signal-safe functions
    // until it executes the program.
    const QByteArray program = built_program("de_rar_eru").toLocal8Bit();
    std::vector<QByteArray> texts{program};
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    const QByteArray place = folder.toLocal8Bit();
    const pid_t child = ::fork();
    if (child == 0) {
        // _exit leaves without running the exit handlers inherited from the test. Code 127 marks a
        // program that could not be started, whose memory figure would mean nothing.
        if (::chdir(place.constData()) == 0)
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    // wait4 gives the usage of this one child, where getrusage would give the maximum over all
    // children so far. Linux counts ru_maxrss in kB, hence the division.
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 127);
    return usage.ru_maxrss / 1024;
}

TEST_F(DeRarEru, AnEndlessAnswerIsGivenUpWithTheMemoryThatItHoldsBounded)
{
    // Read faster than we look at it, a body piles up wherever it waits, whatever the limit on what we keep.
    const QByteArray block(64 * 1024, 'x');
    // Three bodies without end: one chunk announced as 2,147,483,647 bytes, of which at most 1 GB
    // ever comes; chunks of 16 bytes, 2,048 to a piece; and a body without a length, which lasts
    // until the connection closes.
    const struct {
        QByteArray head;
        QByteArray piece;
    } floods[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7fffffff\r\n", block},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         QByteArray("10\r\n0123456789abcdef\r\n").repeated(2048)},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", block},
    };
    for (const auto& [head, piece] : floods) {
        const FloodServer server(head, piece, qint64(1) << 30);
        save_settings(folder.path(), Installation{.line_dysk_c = "dysk", .line_wykaz_vat = server.address()});
        EXPECT_LT(peak_megabytes(folder.path(), {"1234563218", "XX", "2025.03.14"}), 60) << head.toStdString();
        EXPECT_THAT(QString::fromUtf8(read_file(folder.filePath("dysk/temp_qv/qv_nip.txt"))),
                    HasText("jest dłuższa niż"));
    }
}

// The first line takes 48 characters; with the next word it would have 60, so the break falls
// between words. This address has no postcode of the form 80-827 and goes whole into the fourth
// line.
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

// The rates try the conversions: 0.00026412 is written with six decimals as 0.000264, the whole
// number 1 as 1.000000, and the last name is cut to its first 20 characters. Table A has only a
// middle rate, so the second rate is written as 0.
const QByteArray table_a = R"json([{"table":"A","no":"234/A/NBP/2020","effectiveDate":"2020-12-01","rates":[
    {"currency":"euro","code":"EUR","mid":4.4769},
    {"currency":"rupia indonezyjska","code":"IDR","mid":0.00026412},
    {"currency":"SDR (MFW)","code":"XDR","mid":5.3678},
    {"currency":"wymieniacz międzynarodowy","code":"ZZZ","mid":1}]}])json";
const QByteArray table_c =
    R"json([{"table":"C","no":"234/C/NBP/2020","tradingDate":"2020-11-30","effectiveDate":"2020-12-01",
    "rates":[{"currency":"euro","code":"EUR","bid":4.4292,"ask":4.5186}]}])json";
const QByteArray table_c_2002 = R"json([{"table":"C","no":"1/C/NBP/2002","tradingDate":"2001-12-31",
    "effectiveDate":"2002-01-02","rates":[{"country":"Austria","symbol":"786","code":"ATS","bid":0.2544,"ask":0.2596}]}])json";

class NbpRates : public testing::Test {
protected:
    /// Runs the real program for a range and gives its answer file, or "-" when it left none.
    QString ask(const QString& service, const QString& from, const QString& to)
    {
        save_settings(folder.path(), Installation{.line_dysk_c = "dysk", .line_kursy_nbp = service});
        // An old answer is put in place first. A run that fails must remove it, or “stare” would
        // be read as its answer; a file that is gone gives “-”.
        replace_file(answer_path(), "stare");
        const ProgramRun run = run_program({built_program("de_rar_eru"), {"NBP", from, to}, folder.path()}, 30s);
        succeeded = run.succeeded();
        errors = QString::fromUtf8(run.errors).trimmed();
        return file_exists(answer_path()) ? decode(read_file(answer_path()), CodePage::windows_1250) : "-";
    }

    QString answer_path() const
    {
        make_folder(folder.filePath("dysk/temp_qv"));
        return folder.filePath("dysk/temp_qv/qv_nbp.txt");
    }

    QTemporaryDir folder;
    bool succeeded = false;
    QString errors; ///< what the program said of its failure
};

QString tables(const char* kind, const char* from, const char* to)
{
    return QString("/api/exchangerates/tables/%1/%2/%3/?format=json").arg(kind, from, to);
}

// The first query covers 93 days, both ends counted (31 + 31 + 28 + 3), and the rest of the range
// goes in a second one. For each stretch table A is asked before table C, and the 404 for the
// second stretch means no tables, not a failure.
TEST_F(NbpRates, SplitsALongRangeAndAnswersBothTablesWithNamesCutAndAnEmptyRangePassedOver)
{
    // 2021.03.04 onwards is a second query, to which the server knows no table and answers 404.
    LoopbackServer server({{tables("A", "2020-12-01", "2021-03-03"), {200, table_a}},
                           {tables("C", "2020-12-01", "2021-03-03"), {200, table_c}}});
    EXPECT_EQ(ask(server.address(), "2020.12.01", "2021.03.10"),
              "A\t2020.12.01\t234/A/NBP/2020\tEUR\teuro\t4.476900\t0\r\n"
              "A\t2020.12.01\t234/A/NBP/2020\tIDR\trupia indonezyjska\t0.000264\t0\r\n"
              "A\t2020.12.01\t234/A/NBP/2020\tXDR\tSDR (MFW)\t5.367800\t0\r\n"
              "A\t2020.12.01\t234/A/NBP/2020\tZZZ\twymieniacz międzynar\t1.000000\t0\r\n"
              "C\t2020.12.01\t234/C/NBP/2020\tEUR\teuro\t4.429200\t4.518600\r\n");
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(server.asked().split(u'\n'),
              QStringList({tables("A", "2020-12-01", "2021-03-03"), tables("C", "2020-12-01", "2021-03-03"),
                           tables("A", "2021-03-04", "2021-03-10"), tables("C", "2021-03-04", "2021-03-10")}));

    LoopbackServer old_tables({{tables("C", "2002-01-02", "2002-01-02"), {200, table_c_2002}}});
    EXPECT_EQ(ask(old_tables.address(), "2002.01.02", "2002.01.02"),
              "C\t2002.01.02\t1/C/NBP/2002\tATS\tAustria\t0.254400\t0.259600\r\n");
}

// The code arrives as a control character followed by EUR, so the characters must be dropped
// before the code is checked for its three letters.
TEST_F(NbpRates, DropsTheControlCharactersOfTheBanksTexts)
{
    QByteArray hostile = table_c;
    hostile.replace("euro", R"(eu\u0000ro\u001b)").replace("234/C", R"(234\u0007/C)").replace("EUR", R"(\u0000EUR)");
    LoopbackServer server({{tables("C", "2020-12-01", "2020-12-01"), {200, hostile}}});
    EXPECT_EQ(ask(server.address(), "2020.12.01", "2020.12.01"),
              "C\t2020.12.01\t234/C/NBP/2020\tEUR\teuro\t4.429200\t4.518600\r\n");
    EXPECT_TRUE(succeeded);
}

TEST_F(NbpRates, AnyFailureLeavesNoAnswerRatherThanPartOfTheRange)
{
    // Table A is answered in full here, so “-” shows that its good rows are not written when table
    // C fails.
    for (const auto& [status, body] : {std::pair(500, QByteArray("awaria")), {200, QByteArray("<html/>")}}) {
        LoopbackServer server({{tables("A", "2020-12-01", "2020-12-07"), {200, table_a}},
                               {tables("C", "2020-12-01", "2020-12-07"), {status, body}}});
        EXPECT_EQ(ask(server.address(), "2020.12.01", "2020.12.07"), "-");
        EXPECT_FALSE(succeeded);
    }
    // A rate that is no number spoils the whole answer rather than going in as 0 or as its leading digits.
    for (const char* rate : {R"("4.42x")", "null", R"("")"}) {
        QByteArray broken = table_c;
        broken.replace("4.5186", rate);
        LoopbackServer server({{tables("A", "2020-12-01", "2020-12-07"), {200, table_a}},
                               {tables("C", "2020-12-01", "2020-12-07"), {200, broken}}});
        EXPECT_EQ(ask(server.address(), "2020.12.01", "2020.12.07"), "-") << rate;
        EXPECT_FALSE(succeeded);
    }
    // Neither is a code or a day cut to its width, nor is a rate without its code passed over.
    const struct {
        const char* written;
        const char* wrong;
        const char* says;
    } cases[] = {
        {R"("effectiveDate":"2020-12-01")", R"("effectiveDate":"2020-12-0199")",
         "data tabeli 234/A/NBP/2020 \"2020-12-0199\" nie jest datą"},
        {R"("code":"IDR")", R"("code":"")", "kod waluty \"\" z dnia 2020.12.01 nie ma trzech liter"},
        {R"("code":"IDR")", R"("code":"IDRX")", "kod waluty \"IDRX\" z dnia 2020.12.01 nie ma trzech liter"},
    };
    for (const auto& [written, wrong, says] : cases) {
        QByteArray broken = table_a;
        broken.replace(written, wrong);
        LoopbackServer server({{tables("A", "2020-12-01", "2020-12-07"), {200, broken}},
                               {tables("C", "2020-12-01", "2020-12-07"), {200, table_c}}});
        EXPECT_EQ(ask(server.address(), "2020.12.01", "2020.12.07"), "-") << wrong;
        EXPECT_FALSE(succeeded);
        EXPECT_THAT(errors, HasText(says));
    }
    QString closed;
    {
        // The server is destroyed at the end of this block, so its address stays known while
        // nobody listens there any more.
        LoopbackServer gone(200, table_a);
        closed = gone.address();
    }
    EXPECT_EQ(ask(closed, "2020.12.01", "2020.12.07"), "-");
    EXPECT_FALSE(succeeded);
}

} // namespace
} // namespace qal::de_rar_eru
