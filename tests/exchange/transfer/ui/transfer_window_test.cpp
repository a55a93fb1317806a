/*
 * Presses the transfer window's buttons, lets the real companion talk to a MariaDB server, and
 * compares the server's rows, the window's texts and the book. The tests share one server, but
 * each has its own small book and database name. Settings that a test brings along are written
 * before the main window opens, since the opening protects their password; the companion then runs
 * to its end within the press of the button. Helpers find and kill the companion during an import
 * and turn a book into comparable text.
 */
#include "ledger/rebuild.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/system/program.h"
#include "platform/ui/fields.h"
#include "posting/posting_lock.h"
#include "shell/settings/exchange_settings.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "support/mariadb_server.h"
#include "support/outside.h"
#include "support/ui/program_test.h"

#include "sample_book/sample_book.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace qal {
namespace {

using namespace std::chrono_literals;

/// The process of the companion that this test's program has started, or 0.
pid_t running_companion()
{
    // Entries that are not numbers, such as self, fail toInt. A process may end before its stat
    // file is opened, so that failure is passed over.
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool is_process = false;
        const pid_t pid = entry.toInt(&is_process);
        QFile stat("/proc/" + entry + "/stat");
        if (!is_process || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state parent ..."
        const QByteArray line = stat.readAll();
        // The name may itself contain parentheses, so it ends at the last closing one. For "812
        // (qal_transfer) S 640 ..." the text after the bracket and the space splits into S and
        // 640, which makes rest[1] the parent.
        const qsizetype name_end = line.lastIndexOf(')');
        const QByteArray name = line.mid(line.indexOf('(') + 1, name_end - line.indexOf('(') - 1);
        const QList<QByteArray> rest = line.mid(name_end + 2).split(' ');
        // The parent must be this very process, so a companion started by another test program at
        // the same time is left alone.
        if (name == "qal_transfer" && rest.size() > 1 && rest[1].toInt() == getpid())
            return pid;
    }
    return 0;
}

/// Kills the companion with SIGKILL once it has begun to write the book, from a thread of its own, since the window
/// waits for the companion without a limit. The book's rollback journal exists only while a writing is under way.
class KillMidImport {
public:
    explicit KillMidImport(QString journal) : journal_(std::move(journal)), watcher_([this] { watch(); }) {}
    // Destroying a std::thread that was not joined would end the whole test program; stop_ keeps
    // the join from waiting out the 120 seconds when no companion came.
    ~KillMidImport()
    {
        stop_ = true;
        watcher_.join();
    }

    bool killed() const { return killed_; }

private:
    void watch()
    {
        const auto give_up = std::chrono::steady_clock::now() + 120s;
        while (!stop_ && std::chrono::steady_clock::now() < give_up) {
            // Both conditions are needed: a companion still talking to the server has not begun to
            // write the book, and killing it then would prove nothing about a half-written one.
            if (const pid_t companion = running_companion(); companion != 0 && QFileInfo::exists(journal_)) {
                killed_ = ::kill(companion, SIGKILL) == 0;
                return;
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    const QString journal_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> killed_ = false;
    // Declared last because members are built in this order: the thread uses the path and both
    // flags from its first moment.
    std::thread watcher_;
};

// Walks the lines by the zapisy1 index, so the order in which records were written does not
// matter. Station, date and symbol are not compared.
QStringList journal_of(const Book& book)
{
    QStringList lines;
    for (const Zapis& line : book.rows(zapisy1).all())
        lines << QString("%1/%2/%3/%4 %5 %6 %7 %8 %9")
                     .arg(line.rok)
                     .arg(line.miesiac)
                     .arg(line.pozycja)
                     .arg(line.zapis)
                     .arg(line.dokument, line.konto.text(), line.strona.text(), line.kwota.text(), line.opis);
    return lines;
}

// The balances are those stored with the accounts, so comparing them also tests the rebuilding of
// the ledger.
QStringList balances_of(const Book& book)
{
    QStringList accounts;
    for (const Konto& row : book.rows(konta).all())
        accounts << row.konto.text() + ' ' + row.opis + ' ' + row.saldo_wn.text() + ' ' + row.saldo_ma.text();
    return accounts;
}

/// A small year: a bank, a customer with its card and a sales account, and three documents of March.
class TransferWindow : public ProgramTest {
protected:
    void SetUp() override
    {
        if (!server)
            server = std::make_unique<MariaDbServer>();
        ASSERT_TRUE(server->running());
        for (const auto& [account, description] :
             {std::pair("100-0000-000000", "Kasa"), std::pair("201-0000-000000", "Odbiorcy"),
              std::pair("201-0001-000000", "Żuraw i Spółka"), std::pair("700-0000-000000", "Sprzedaż")})
            book().insert(KONTA, {.konto = Account(account), .opis = description});
        // The card is a row of its own in a full transfer: four accounts, this card and six
        // journal lines make the 11 rows expected below.
        book().insert(ADR_KNT, {.konto = Account("201-0001-000000"), .nazwa_1 = "Żuraw i Spółka"});
        add_document(1, "FV 1/2025", "201-0001-000000", "700-0000-000000", 1230_zl);
        add_document(2, "KP 1/2025", "100-0000-000000", "201-0001-000000", 1000_zl);
        add_document(3, "FV 2/2025", "201-0001-000000", "700-0000-000000", 45.67_zl);
    }

    void add_document(int position, const QString& number, const char* debit, const char* credit, Amount amount)
    {
        // The same amount goes to both sides, so each document balances and passes the check
        // before an export. The symbol is the number's first two characters, FV for FV 1/2025.
        for (const auto& [line, account, side] : {std::tuple(1, debit, "WN"), std::tuple(2, credit, "MA")})
            book().insert(ZAPISY, {.rok = 2025,
                                   .miesiac = 3,
                                   .stanowisko = 1,
                                   .pozycja = position,
                                   .zapis = line,
                                   .data = "2025.03.10"_date,
                                   .symbol = number.left(2),
                                   .dokument = number,
                                   .kwota = amount,
                                   .konto = Account(account),
                                   .strona = side,
                                   .opis = "Sprzedaż towarów"});
    }

    /// The year folder's settings, with the password in clear as an older file has it; the opening protects it.
    void set_transfer(const QString& type)
    {
        TransferSettings settings;
        settings.trans_typ = type;
        settings.trans_serwer = server->address();
        settings.trans_baza = database;
        settings.trans_user = MariaDbServer::user;
        settings.trans_haslo = MariaDbServer::password;
        // The folder must be that of the built program, as the window refuses to run a companion
        // from elsewhere.
        settings.trans_pth = QFileInfo(built_program("qal_transfer")).path();
        settings.trans_nr = 12;
        save_settings(year_path(), settings);
    }

    /// Makes an office's sample book of so many lines in `office` and puts its year on the server, for the client of
    /// number 12.
    void send_office_year(const QTemporaryDir& office, int lines)
    {
        ASSERT_TRUE(make_sample_book(office.path(), lines));
        // Calls the companion directly, without the window. The dash stands for the password,
        // which follows on standard input as a line of its own.
        const ProgramRun sent = run_program(
            {built_program("qal_transfer"),
             {server->address(), database, MariaDbServer::user, "-", "12", "2025", sample_year_folder(office.path()),
              "E", "ALL", "201-0000", "202-0000", "2025", "20250101", "20251231"},
             {},
             QByteArray(MariaDbServer::password) + '\n'},
            120s);
        ASSERT_TRUE(sent.succeeded()) << sent.errors.toStdString();
    }

    void transfer_everything()
    {
        // The last click returns when the companion has ended; after an import the question about
        // the ledger may then be waiting.
        click("Opcje dodatkowe");
        click("pełny");
        click("Transfer danych");
    }

    static inline std::unique_ptr<MariaDbServer> server;
    // A random name for each test keeps their rows apart on the shared server and lets the
    // transfer numbers start at 1.
    QString database = "biuro_" + QString::number(QRandomGenerator::global()->bounded(1'000'000'000));
};

TEST_F(TransferWindow, AnOfficeSendsTheYearAndThenTenDocumentsAndAClientReceivesItIntoAnEmptyBook)
{
    set_transfer("EKSPORT");
    FiscalYear year = FiscalYear::calendar(2025);
    ASSERT_FALSE(rebuild_ledger(book(), year));

    open_main_window();
    transfer_everything();
    EXPECT_EQ(text("pole_info"), "Transfer nr 1: wysłano 11 wierszy.");
    screenshot("opcje_transfer_eksport");
    // 1230.00, 1000.00 and 45.67 make 2275.67, and with both sides of the documents 4551.34.
    EXPECT_EQ(server->query("SELECT COUNT(*), SUM(kwota) FROM " + database + ".zapisy WHERE qal_klient = 12").trimmed(),
              "6\t4551.34");
    EXPECT_FALSE(read_file(year_path("TRNS.MEM")).contains(MariaDbServer::password));

    // Ten more documents: the incremental transfer carries their twenty lines and nothing else.
    for (int position = 4; position <= 13; ++position)
        add_document(position, "KP " + QString::number(position) + "/2025", "100-0000-000000", "201-0001-000000",
                     Amount::whole(position));
    click("przyrostowy");
    click("Transfer danych");
    EXPECT_EQ(text("pole_info"), "Transfer nr 2: wysłano 20 wierszy.");
    // The amounts 4 to 13 add up to 85, twice 170. MIN compares text, so KP 10/2025 comes before
    // KP 4/2025; KP 1/2025 would come earlier still, which shows that it was not sent again.
    EXPECT_EQ(server
                  ->query("SELECT COUNT(*), MIN(dokument), SUM(kwota) FROM " + database +
                          ".zapisy WHERE qal_klient = 12 AND qal_nr = 2")
                  .trimmed(),
              "20\tKP 10/2025\t170.00");
    // The balances must take in the ten new documents before they are recorded as what the client
    // should get.
    ASSERT_FALSE(rebuild_ledger(book(), year));
    const QStringList journal = journal_of(book());
    const QStringList balances = balances_of(book());

    // The client's book of the same year, still empty.
    {
        Transaction transaction = book().write();
        for (const char* table : {"ZAPISY", "KONTA", "ADR_KNT", "CALY_ROK"})
            book().sql(std::string("DELETE FROM ") + table).run();
        transaction.commit();
    }
    set_transfer("IMPORT");
    open_main_window();
    transfer_everything();
    answer_yes("Czy na pewno chcesz wykonać operację odtwarzania księgi?!");
    EXPECT_TRUE(is_checked("Konta"));
    EXPECT_EQ(journal_of(book()), journal);
    EXPECT_EQ(balances_of(book()), balances);
}

TEST_F(TransferWindow, AKilledImportLeavesTheClientsBookAsItWas)
{
    // The office's year of 20,000 lines on the server, for the client of number 12.
    QTemporaryDir office;
    ASSERT_NO_FATAL_FAILURE(send_office_year(office, 20'000));

    set_transfer("IMPORT");
    const QStringList journal = journal_of(book());
    const QStringList balances = balances_of(book());
    open_main_window();
    {
        // The watcher must run before the button is pressed, for transfer_everything comes back
        // only after the companion's end. The block joins its thread before the book is read.
        const KillMidImport killer(year_path("QAL.DBC-journal"));
        transfer_everything();
        EXPECT_TRUE(killer.killed());
    }
    EXPECT_EQ(text("pole_info"), "Program komunikacyjny przerwał pracę; księga nie została zmieniona.");
    EXPECT_FALSE(has_message());
    EXPECT_EQ(journal_of(book()), journal);
    EXPECT_EQ(balances_of(book()), balances);
}

TEST_F(TransferWindow, AnImportWhoseNoteTheServerRefusesStillRebuildsTheLedgerFromTheRowsReceived)
{
    QTemporaryDir office;
    ASSERT_NO_FATAL_FAILURE(send_office_year(office, 1'000));
    // The receipt's rows reach the book; only the server's note of them fails.
    server->query("ALTER TABLE " + database + ".qal_odbiory DROP COLUMN odebrano");

    set_transfer("IMPORT");
    open_main_window();
    transfer_everything();
    answer_yes("Czy na pewno chcesz wykonać operację odtwarzania księgi?!");
    EXPECT_TRUE(is_checked("Konta"));
    click("Opcje dodatkowe");
    EXPECT_THAT(text("pole_info"), HasText("Transfer nr 1 został odebrany do księgi"));
    EXPECT_EQ(journal_of(book()), journal_of(Book(sample_year_folder(office.path()))));
    // Rebuilding once more must change nothing; if the window had skipped its own rebuilding, the
    // balances would move now.
    const QStringList balances = balances_of(book());
    FiscalYear year = FiscalYear::calendar(2025);
    ASSERT_FALSE(rebuild_ledger(book(), year));
    EXPECT_EQ(balances_of(book()), balances);
}

TEST_F(TransferWindow, AnUnbalancedDocumentStaysHomeWithItsLinesListed)
{
    set_transfer("EKSPORT");
    // A third line for document 2 makes 1001.00 against 1000.00. Its number 7 leaves a gap, which
    // the check closes: the listing shows the line as 3.
    book().insert(ZAPISY, {.rok = 2025,
                           .miesiac = 3,
                           .stanowisko = 1,
                           .pozycja = 2,
                           .zapis = 7,
                           .data = "2025.03.10"_date,
                           .kwota = 1_zl,
                           .konto = Account("100-0000-000000"),
                           .strona = "WN"});
    open_main_window();
    transfer_everything();
    expect_message("Błędne dane - sprawdź spójność księgi...");
    EXPECT_EQ(text("pole_info"), "Zapis: 1  WN      1000.00\nZapis: 2                    MA      1000.00\n"
                                 "Zapis: 3  WN         1.00\n");
    EXPECT_EQ(server->query("SHOW DATABASES LIKE '" + database + "'"), "");
    // The check numbered the first document's lines, which had a gap, and left the rest.
    EXPECT_EQ(book().rows(zapisy1).key(2025, 3, 1, 2, 3).first()->kwota, 1_zl);
}

TEST_F(TransferWindow, TheSettingsLiveInTheRootFileWhichTheAdministratorMayStartFromTheDefaults)
{
    // No settings exist yet: the transfer is disabled, and 0 on the unlocking button means that no
    // station holds the lock.
    open_main_window();
    click("Opcje dodatkowe");
    EXPECT_FALSE(is_enabled("bt_tr"));
    EXPECT_FALSE(is_visible("opc_trans"));
    EXPECT_EQ(text("bt_odbl"), "odblokuj stanowisko nr: 0");
    EXPECT_FALSE(is_enabled("bt_odbl"));
    click("?");
    EXPECT_THAT(text("pole_info"), HasText("MARZEC: ilość dekretów: 6\n"));
    EXPECT_THAT(text("pole_info"), HasText("Sumaryczna ilość dekretów: 6"));
    screenshot("opcje_transfer");

    click("Opcje");
    EXPECT_THAT(expect_message_titled("Nic z tego...").text, HasText("Brak pliku: "));
    answer_yes("Utworzyć plik z parametrami transferu z wartości domyślnych?");
    EXPECT_EQ(text("p_pth"), "c:\\qal\\exe");
    EXPECT_EQ(text("p_knt1"), "201-0000");
    EXPECT_EQ(text("p_knt2"), "203-0000");
    EXPECT_EQ(text("p_rod"), "2025.01.01");
    EXPECT_EQ(text("p_rdo"), "2025.12.31");
    EXPECT_FALSE(is_visible("p_dok"));
    // The type is chosen before the password is typed, because a change of type empties that
    // field, as the second visit shows.
    click("eksport z biura rachunkowego do klienta");
    fill("p_ser", server->address());
    fill("p_baz", database);
    fill("p_usr", MariaDbServer::user);
    fill("p_has", MariaDbServer::password);
    screenshot("tran_opc");
    click("Zapisz dane");
    EXPECT_TRUE(is_enabled("bt_tr"));
    EXPECT_TRUE(is_visible("opc_trans"));
    const QByteArray file = read_file(root_path("trns.mem"));
    EXPECT_TRUE(file.contains("EKSPORT"));
    EXPECT_FALSE(file.contains(MariaDbServer::password));

    // Another type asks for the password again; saved without it, the transfer cannot be pressed.
    click("Opcje");
    EXPECT_EQ(find<ui::TextField>("p_has").value(), MariaDbServer::password);
    click("import przez klienta biura rachunkowego");
    EXPECT_EQ(find<ui::TextField>("p_has").value(), "");
    click("Zapisz dane");
    EXPECT_FALSE(is_enabled("bt_tr"));

    // A lock left behind by a station that ended abnormally.
    release_posting_lock(book(), now);
    // Writes the holder straight into the table, so no posting is needed. Leaving the page and
    // coming back lets the button show the lock anew.
    book().sql("UPDATE BLOK SET stanowisko = 4").run();
    click("Kartoteka");
    click("Opcje dodatkowe");
    EXPECT_EQ(text("bt_odbl"), "odblokuj stanowisko nr: 4");
    click("bt_odbl");
    EXPECT_EQ(posting_lock_holder(book()), 0);
    EXPECT_FALSE(is_enabled("bt_odbl"));
}

TEST_F(TransferWindow, OnlyTheAdministratorOpensTheSettingsAndAMissingProgramIsNamed)
{
    set_transfer("EKSPORT");
    // Neither place offers the companion: the program's own folder becomes nie_ma, where there is
    // none, and the settings go back to their default folder instead of the built one.
    companions = Companions(launch_path("nie_ma"));
    TransferSettings moved = load_settings<TransferSettings>(year_path());
    moved.trans_pth = TransferSettings().trans_pth;
    save_settings(year_path(), moved);
    set_rights("D");
    open_main_window();
    click("Opcje dodatkowe");
    click("Opcje");
    expect_message("Brak uprawnień...");
    click("Transfer danych");
    expect_message("Brak programu komunikacyjnego...");
}

TEST_F(TransferWindow, AProgramThatTheSettingsPlaceInAnotherFolderNeverRunsNorHearsThePassword)
{
    set_transfer("EKSPORT");
    const QString planted = drive_c("obcy/qal_transfer");
    make_folder(drive_c("obcy"));
    // The script would copy its standard input, where the password is sent, to the file heard; the
    // absence of that file shows that it never ran.
    replace_file(planted, ("#!/bin/sh\ncat > '" + drive_c("obcy/heard") + "'\n").toUtf8());
    QFile::setPermissions(planted, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TransferSettings moved = load_settings<TransferSettings>(year_path());
    moved.trans_pth = "c:\\obcy";
    save_settings(year_path(), moved);

    open_main_window();
    transfer_everything();
    expect_message("Program QAL_TRANSFER jest uruchamiany tylko z folderu programu:\n" + built_program({}) +
                   "\n\nUstawienie wskazuje inny folder:\n" + drive_c("obcy") + "\n");
    EXPECT_FALSE(file_exists(drive_c("obcy/heard")));
}

} // namespace
} // namespace qal
