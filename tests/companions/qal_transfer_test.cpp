/*
 * Runs the built qal_transfer program between two books and a real MariaDB server: “E” sends the
 * office's book, “I” receives it into the client's. Failures are brought about by altering tables,
 * freezing the server, killing connections, or putting a relay or a fake server in the way; the
 * tests then look at the exit code, the words said and whether books and tables are as they were.
 * The server processes are shared by the whole fixture, so a global setting changed in one test
 * has to be put back. Some tests use transfer::Server or scan_book() directly.
 */
#include "companions/qal_transfer/digests.h"
#include "companions/qal_transfer/server.h"
#include "ledger/rebuild.h"
#include "platform/files/files.h"
#include "platform/system/program.h"
#include "platform/values/error.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "shell/tables/registers.h"
#include "support/book_test.h"
#include "support/loopback_server.h"
#include "support/mariadb_server.h"
#include "support/outside.h"
#include "support/values.h"

#include "sample_book/sample_book.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <csignal>

#include <malloc.h>
#include <sys/resource.h>

namespace qal {
namespace {

using namespace std::chrono_literals;

/// Every row of a table as the book stores it, deleted ones too, one text a row in record order.
QStringList rows_of(const Book& book, const AnyTable& table)
{
    QStringList rows;
    Statement all =
        book.sql("SELECT " + column_list(table.row_type(), "t") + " FROM " + table.name + " t ORDER BY t.recno");
    while (all.next()) {
        QStringList cells;
        // The cells are taken as raw bytes, not through the row's type, so a difference in how a
        // value is stored shows up too.
        for (int column = 0; column < all.column_count(); ++column)
            cells << QString::fromUtf8(all.bytes(column));
        rows << cells.join(u'|');
    }
    return rows;
}

// The tables compared between the two books after a transfer. A table added to the transfer stays
// unchecked until it is listed here.
const auto carried = std::to_array<AnyTable>({ZAPISY, KONTA, ADR_KNT, REJESTRY, R_SPRZED, R_ZAKUP, ADRESY});

/// The columns of the chart that the journal does not decide.
QStringList chart_of(const Book& book)
{
    QStringList accounts;
    for (const Konto& row : book.rows(konta).all())
        accounts << row.konto.text() + ' ' + row.opis + ' ' + row.rodzaj.text();
    return accounts;
}

// Holds figures that a rebuild of the ledger works out from the journal, so compare two books by
// it after rebuilding both.
QStringList balances_of(const Book& book)
{
    QStringList balances;
    for (const Konto& row : book.rows(konta).all())
        balances << row.konto.text() + ' ' + row.bilans_wn.text() + ' ' + row.bilans_ma.text() + ' ' +
                        row.saldo_wn.text() + ' ' + row.saldo_ma.text() + ' ' + row.sal_new_wn.text() + ' ' +
                        row.sal_new_ma.text();
    return balances;
}

// One server process serves the whole suite, while each test has a random database name, a sample
// office book and an empty client book of its own. Tests may therefore break tables in their own
// database freely, but must undo what they change in the server's global settings or in its
// running state.
class QalTransfer : public testing::Test {
protected:
    // Ends both servers after the last test, while the test program is still running, rather than
    // leaving them to the destruction of static objects.
    static void TearDownTestSuite()
    {
        server.reset();
        encrypting.reset();
    }

    /// A second server, which offers TLS with a certificate of its own for 127.0.0.1.
    static MariaDbServer& encrypting_server()
    {
        // Started by the first test that asks for it. The check is an EXPECT because ASSERT can be
        // used only in functions that return nothing.
        if (!encrypting)
            encrypting = std::make_unique<MariaDbServer>(MariaDbServer::Tls::offered);
        EXPECT_TRUE(encrypting->running());
        return *encrypting;
    }

    void SetUp() override
    {
        if (!server)
            server = std::make_unique<MariaDbServer>();
        // A fatal failure in SetUp keeps the test's body from running, so the tests may rely on
        // `server` and `office` without checking them.
        ASSERT_TRUE(server->running());
        // Large enough for a transfer to report its ten thousandth row: the tests that interfere
        // midway wait for that message.
        ASSERT_TRUE(make_sample_book(launch.path(), 20'000));
        office = std::make_unique<Book>(sample_year_folder(launch.path()));
    }

    // Fourteen arguments, in the order that the program expects; tests may append the seconds of
    // silence allowed from the server and then the arguments of the encryption. The 7 is the
    // client's number, found again on the server in qal_klient. The address stands first, so a
    // test that goes through a relay replaces element 0.
    QStringList arguments(const QString& folder, const QString& type, const QString& scope, const QString& database,
                          const MariaDbServer* at = nullptr) const
    {
        return {(at ? at : server.get())->address(),
                database,
                MariaDbServer::user,
                "-",
                "7",
                "2025",
                folder,
                type,
                scope,
                "201-0000#203-0000",
                "202-0000",
                "2025",
                "20250101",
                "20251231"};
    }

    /// Runs the real companion with the password on its standard input.
    ProgramRun transfer(const QString& folder, const QString& type, const QString& scope,
                        const QString& password = MariaDbServer::password) const
    {
        return run_program(
            {built_program("qal_transfer"), arguments(folder, type, scope, database), {}, password.toUtf8() + '\n'},
            120s);
    }
    // Both use the test's one database, so what send() leaves on the server is what receive()
    // takes from it.
    ProgramRun send(const QString& scope) const { return transfer(office->folder(), "E", scope); }
    ProgramRun receive(const QString& scope) const { return transfer(client.folder(), "I", scope); }

    /// What the server does to a transfer under way.
    enum class Midway { freezes, drops_the_line };

    /// Starts the companion with the server's silence cut to two seconds, and once the companion has said `when` the
    /// server freezes or closes its connection. The companion must give up by itself, whichever call of the client
    /// library was waiting, and its message must begin with `why`. `link` is the encryption's arguments, for `at`.
    void stopped_midway(const QString& folder, const QString& type, const QByteArray& when, Midway how,
                        const QString& why, MariaDbServer& at = *server, const QStringList& link = {}) const
    {
        QProcess companion;
        companion.start(built_program("qal_transfer"), arguments(folder, type, "ALL", database, &at) << "2" << link);
        companion.write(QByteArray(MariaDbServer::password) + '\n');
        companion.closeWriteChannel();
        // Output may come in pieces, so it is gathered until `when` is whole. The wait fails when
        // the companion ends or is silent for a minute, and then the check below reports what it
        // did say.
        QByteArray said;
        while (!said.contains(when) && companion.waitForReadyRead(60'000))
            said += companion.readAllStandardOutput();
        EXPECT_TRUE(said.contains(when)) << said.toStdString();
        if (how == Midway::freezes) {
            at.freeze();
        } else {
            // Finds the companion's connections by its user name and kills each, which the client
            // sees as a closed line.
            const QString connections = at.query("SELECT ID FROM information_schema.PROCESSLIST WHERE USER='" +
                                                 QString(MariaDbServer::user) + "'");
            for (const QString& id : connections.split(u'\n', Qt::SkipEmptyParts))
                at.query("KILL CONNECTION " + id);
        }
        // Thaws on every way out, so that later tests find the shared server running. Where
        // nothing was frozen the call is made as well.
        const auto thaw = qScopeGuard([&at] { at.thaw(); });
        // The companion allows two seconds of silence; within the 30 given here it has to end by
        // itself, since a frozen server stays so until this function returns.
        EXPECT_TRUE(companion.waitForFinished(30'000)) << "the companion waits for ever";
        EXPECT_EQ(companion.exitCode(), 1);
        // “Transfer nr” begins the line that announces a finished transfer, so it must be absent
        // here.
        EXPECT_FALSE(companion.readAllStandardOutput().contains("Transfer nr"));
        const QString message = QString::fromUtf8(companion.readAllStandardError());
        EXPECT_TRUE(message.startsWith(why)) << message.toStdString();
    }
    // Only the beginning of the message, since the length of the silence follows.
    QString silent(const MariaDbServer& at = *server) const
    {
        return "Serwer bazy danych " + at.address() + " nie odpowiada od ";
    }

    // Chooses the test's database in the same batch as the statement. Columns come back separated
    // by tabs and rows by line breaks, so an empty result is an empty text.
    QString on_server(const QString& sql) const { return server->query("USE " + database + ";\n" + sql).trimmed(); }

    // Goes on after a difference, so that each differing table is named. Rows marked as deleted
    // must agree too.
    void expect_client_equals_office() const
    {
        for (const AnyTable& table : carried)
            EXPECT_EQ(rows_of(client, table), rows_of(*office, table)) << table.name;
    }

    /// Ten documents of two lines each, posted into the office's March.
    void post_ten_documents()
    {
        // Each document balances: document 7 puts 7 on account 100 in “WN” and 7 on account 201 in
        // “MA”. The document's text carries Polish letters, by which a test can see whether they
        // survive the transfer.
        Transaction transaction = office->write();
        for (int document = 1; document <= 10; ++document) {
            for (const auto& [line, account, side] :
                 {std::tuple(1, "100-0000-000000", "WN"), std::tuple(2, "201-0100-000000", "MA")})
                office->insert(ZAPISY, {.rok = 2025,
                                        .miesiac = 3,
                                        .stanowisko = 9,
                                        .pozycja = document,
                                        .zapis = line,
                                        .data = "2025.03.31"_date,
                                        .symbol = "KP",
                                        .dokument = "KP " + QString::number(document) + "/ŻÓŁĆ",
                                        .kwota = Amount::whole(document),
                                        .konto = Account(account),
                                        .strona = side});
        }
        transaction.commit();
    }

    static inline std::unique_ptr<MariaDbServer> server;
    static inline std::unique_ptr<MariaDbServer> encrypting;
    // Members are destroyed in reverse order, so each book is closed before the temporary folder
    // that holds it is removed. The client's book is made from `client_root` and has to be
    // declared after it.
    QTemporaryDir launch;
    std::unique_ptr<Book> office;
    QTemporaryDir client_root;
    Book client = new_book(client_root.filePath("2025"), {2025, 1});
    // Drawn anew for each test, as the fixture does not drop the databases of earlier ones.
    QString database = "firma_" + QString::number(QRandomGenerator::global()->bounded(1'000'000'000));
};

TEST_F(QalTransfer, AClientReceivesTheOfficesYearAndItsLedgerAgrees)
{
    const ProgramRun sent = send("ALL");
    ASSERT_TRUE(sent.succeeded()) << sent.errors.toStdString();
    EXPECT_THAT(QString::fromUtf8(sent.output), HasText("Transfer nr 1: wysłano"));
    const ProgramRun received = receive("ALL");
    ASSERT_TRUE(received.succeeded()) << received.errors.toStdString();
    expect_client_equals_office();

    // Balances are derived from the journal. With both ledgers rebuilt, equal rows have to yield
    // the same chart, the same balances and the same active month.
    FiscalYear year = FiscalYear::calendar(2025);
    ASSERT_FALSE(rebuild_ledger(client, year));
    FiscalYear office_year = FiscalYear::calendar(2025);
    ASSERT_FALSE(rebuild_ledger(*office, office_year));
    EXPECT_EQ(chart_of(client), chart_of(*office));
    EXPECT_EQ(balances_of(client), balances_of(*office));
    EXPECT_EQ(client.active_month(), office->active_month());
    // The server keeps what a receiving system reads as it stands: amounts with their point, texts in Polish.
    const Zapis first = *office->record(ZAPISY, 1);
    EXPECT_EQ(on_server("SELECT kwota, dokument FROM zapisy WHERE qal_recno = 1"),
              first.kwota.text() + '\t' + first.dokument);
}

TEST_F(QalTransfer, AnIncrementalTransferCarriesOnlyWhatChanged)
{
    ASSERT_TRUE(send("ALL").succeeded());
    ASSERT_TRUE(receive("ALL").succeeded());
    post_ten_documents();
    {
        // One line changed and one deleted; with the 20 lines of the ten documents the next
        // transfer must carry 22 rows. The deleted line counts as one, for the server has to learn
        // of it.
        Transaction transaction = office->write();
        Zapis first = *office->record(ZAPISY, 1);
        first.opis = "Poprawiony opis";
        office->update(ZAPISY, first, &Zapis::opis);
        office->remove(ZAPISY, 2);
        transaction.commit();
    }

    const ProgramRun sent = send("INC");
    ASSERT_TRUE(sent.succeeded()) << sent.errors.toStdString();
    EXPECT_THAT(QString::fromUtf8(sent.output), HasText("Transfer nr 2: wysłano 22 wierszy."));
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM zapisy WHERE qal_klient = 7 AND qal_nr = 2"), "22");
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM zapisy WHERE qal_nr = 2 AND dokument LIKE 'KP %/ŻÓŁĆ'"), "20");
    EXPECT_EQ(on_server("SELECT wierszy, zakres FROM qal_transfery WHERE qal_nr = 2"), "22\tINC");

    const ProgramRun received = receive("INC");
    ASSERT_TRUE(received.succeeded()) << received.errors.toStdString();
    EXPECT_THAT(QString::fromUtf8(received.output), HasText("odebrano 22 wierszy"));
    expect_client_equals_office();

    // Nothing changed since: nothing goes, and the client receives nothing.
    EXPECT_THAT(QString::fromUtf8(send("INC").output), HasText("wysłano 0 wierszy"));
    EXPECT_THAT(QString::fromUtf8(receive("INC").output), HasText("odebrano 0 wierszy"));
}

/// The sending's count of rows, from its last line.
qint64 rows_sent(const ProgramRun& run)
{
    // Without a match captured(1) is empty and the count is 0, so a run that failed gives the same
    // number as one that had nothing to send.
    static const QRegularExpression sent("wysłano (\\d+) wierszy\\.");
    return sent.match(QString::fromUtf8(run.output)).captured(1).toLongLong();
}

TEST_F(QalTransfer, TwoLinesAlikeThatChangeAlikeAndTwoLinesThatSwapAreSentByTheNextIncrementalTransfer)
{
    {
        Transaction transaction = office->write();
        // The same row is inserted twice, so the two copies differ only in their record number and
        // stand last in the table.
        Zapis twin = *office->record(ZAPISY, 3);
        for (int copy = 0; copy < 2; ++copy)
            office->insert(ZAPISY, twin);
        transaction.commit();
    }
    ASSERT_TRUE(send("ALL").succeeded());
    ASSERT_TRUE(receive("ALL").succeeded());
    const QString twins = on_server("SELECT MAX(qal_recno) FROM zapisy");
    const QString before_swap = on_server("SELECT opis, konto FROM zapisy WHERE qal_recno=1");

    // Both copies deleted: once they cancelled out in their block's summary, and the server kept them as they were.
    {
        Transaction transaction = office->write();
        office->remove(ZAPISY, twins.toLongLong());
        office->remove(ZAPISY, twins.toLongLong() - 1);
        transaction.commit();
    }
    const ProgramRun deleted = send("INC");
    ASSERT_TRUE(deleted.succeeded()) << deleted.errors.toStdString();
    EXPECT_EQ(rows_sent(deleted), 2);
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM zapisy WHERE qal_usuniety=1 AND qal_nr=2"), "2");

    // Two lines of one block that swap their contents.
    office->sql("UPDATE ZAPISY SET recno=-1 WHERE recno=1").run();
    // With the first row parked at -1 its number is free, and no two rows bear the same number at
    // any step. Afterwards record 2 must hold on the server what record 1 held before, which a
    // digest blind to record numbers would not notice.
    office->sql("UPDATE ZAPISY SET recno=1 WHERE recno=2").run();
    office->sql("UPDATE ZAPISY SET recno=2 WHERE recno=-1").run();
    const ProgramRun swapped = send("INC");
    ASSERT_TRUE(swapped.succeeded()) << swapped.errors.toStdString();
    EXPECT_EQ(rows_sent(swapped), 2);
    EXPECT_EQ(on_server("SELECT opis, konto FROM zapisy WHERE qal_recno=2"), before_swap);

    ASSERT_TRUE(receive("INC").succeeded());
    expect_client_equals_office();
}

TEST_F(QalTransfer, TheFirstIncrementalTransferAfterDigestsOfAnOlderFormSendsEverythingAgainAndSaysSo)
{
    const ProgramRun full = send("ALL");
    ASSERT_TRUE(full.succeeded());
    // A server whose digests were made before they took in the record number has no note of their form.
    on_server("DELETE FROM qal_bloki WHERE blok < 0");
    // Without the note, kept as a block with a negative number, the digests count as old and every
    // row goes again. This sending writes the note anew, so the next one sends nothing.
    const ProgramRun again = send("INC");
    ASSERT_TRUE(again.succeeded()) << again.errors.toStdString();
    EXPECT_THAT(QString::fromUtf8(again.output), HasText("Skróty wierszy na serwerze były w dawnej postaci, więc ten "
                                                         "transfer wysłał wszystkie wiersze ponownie."));
    EXPECT_EQ(rows_sent(again), rows_sent(full));
    const ProgramRun then = send("INC");
    EXPECT_EQ(rows_sent(then), 0);
    EXPECT_FALSE(then.output.contains("dawnej postaci"));
}

// The companion is killed with SIGKILL and can clean up nothing, so the book's own transaction has
// to undo the rows already written.
TEST_F(QalTransfer, AKilledImportLeavesTheClientsBookAsItWas)
{
    ASSERT_TRUE(send("ALL").succeeded());
    const QStringList before = rows_of(client, ZAPISY);
    const QStringList chart_before = rows_of(client, KONTA);

    QProcess companion;
    companion.start(built_program("qal_transfer"), arguments(client.folder(), "I", "ALL", database));
    companion.write(QByteArray(MariaDbServer::password) + '\n');
    companion.closeWriteChannel();
    ASSERT_TRUE(companion.waitForStarted());
    // The import reports each ten thousand rows while its transaction is still open.
    QByteArray said;
    while (!said.contains("Odebrano") && companion.waitForReadyRead(60'000))
        said += companion.readAllStandardOutput();
    ASSERT_TRUE(said.contains("Odebrano 10000 wierszy...")) << said.toStdString();
    ::kill(pid_t(companion.processId()), SIGKILL);
    companion.waitForFinished();
    EXPECT_FALSE(said.contains("Transfer nr"));

    // Opened afresh, as the next program to use the book would open it.
    const Book reopened(client.folder());
    EXPECT_EQ(rows_of(reopened, ZAPISY), before);
    EXPECT_EQ(rows_of(reopened, KONTA), chart_before);
}

TEST_F(QalTransfer, AServerThatStopsAnsweringMidwayEndsTheReceiptAndTheBookIsAsItWas)
{
    ASSERT_TRUE(send("ALL").succeeded());
    const QStringList before = rows_of(client, ZAPISY);
    stopped_midway(client.folder(), "I", "Odebrano 10000 wierszy...", Midway::freezes, silent());
    EXPECT_EQ(rows_of(Book(client.folder()), ZAPISY), before);
    // A full receipt afterwards shows that the broken one left nothing behind that stands in the
    // way.
    EXPECT_TRUE(receive("ALL").succeeded());
}

TEST_F(QalTransfer, AServerThatStopsAnsweringMidwayEndsTheSendingAndRecordsNothing)
{
    stopped_midway(office->folder(), "E", "Wysłano 10000 wierszy...", Midway::freezes, silent());
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "0");
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM zapisy"), "0");
    // The broken sending used up no number: the next one is again the first.
    EXPECT_THAT(QString::fromUtf8(send("ALL").output), HasText("Transfer nr 1:"));
}

TEST_F(QalTransfer, ASendingThatWaitsForTheServerHoldsUpNoPostingOfAnotherCopy)
{
    for (const char* scope : {"ALL", "INC"}) {
        if (std::string_view(scope) == "INC") {
            // Every row changed, so that the incremental sending too has more than ten thousand to send.
            Transaction transaction = office->write();
            office->sql("UPDATE ZAPISY SET opis = 'Zmieniony ' || recno").run();
            transaction.commit();
        }
        QProcess companion;
        // The 60 seconds of silence allowed must outlast the posting, or the companion would give
        // up on the frozen server and the exit code of 0 would not come.
        companion.start(built_program("qal_transfer"), arguments(office->folder(), "E", scope, database) << "60");
        companion.write(QByteArray(MariaDbServer::password) + '\n');
        companion.closeWriteChannel();
        QByteArray said;
        while (!said.contains("Wysłano 10000 wierszy...") && companion.waitForReadyRead(60'000))
            said += companion.readAllStandardOutput();
        ASSERT_TRUE(said.contains("Wysłano 10000 wierszy...")) << said.toStdString();
        // While the companion waits for the frozen server, another copy posts into the same book.
        server->freeze();
        {
            // Thaws at the end of this block, before the wait for the companion, which needs the
            // server again to finish. A book still locked by the sending would show as an
            // exception from the posting.
            const auto thaw = qScopeGuard([] { server->thaw(); });
            EXPECT_NO_THROW(post_ten_documents()) << scope;
        }
        ASSERT_TRUE(companion.waitForFinished(120'000)) << scope;
        EXPECT_EQ(companion.exitCode(), 0) << scope << companion.readAllStandardError().toStdString();
    }
}

TEST_F(QalTransfer, AServerThatDropsTheLineMidwayIsNamedAndNothingChanges)
{
    ASSERT_TRUE(send("ALL").succeeded());
    const QStringList before = rows_of(client, ZAPISY);
    const QString dropped = "Serwer bazy danych " + server->address() + " zerwał połączenie";
    stopped_midway(client.folder(), "I", "Odebrano 10000 wierszy...", Midway::drops_the_line, dropped);
    EXPECT_EQ(rows_of(Book(client.folder()), ZAPISY), before);
    stopped_midway(office->folder(), "E", "Wysłano 10000 wierszy...", Midway::drops_the_line, dropped);
    // The 1 is the complete sending at the start; the one that was cut off is not recorded.
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "1");
}

TEST_F(QalTransfer, AReceiptThatTheServerCannotNoteSaysThatTheBookHoldsItsRows)
{
    ASSERT_TRUE(send("ALL").succeeded());
    // With the column gone, only the note of the receipt fails. The rows are committed to the
    // client's book before it, so such a failure means that they are fetched twice rather than
    // lost.
    on_server("ALTER TABLE qal_odbiory DROP COLUMN odebrano");
    const ProgramRun received = receive("ALL");
    // Its own end, by which the program knows that the book has new rows and rebuilds the ledger from them.
    EXPECT_EQ(received.exit_code, 3);
    const QString said = QString::fromUtf8(received.errors);
    EXPECT_THAT(said, HasText("Transfer nr 1 został odebrany do księgi"));
    EXPECT_THAT(said, HasText("następny odbiór pobierze te dane ponownie"));
    EXPECT_THAT(said, testing::Not(HasText("nic nie zostało zmienione")));
    EXPECT_EQ(rows_of(client, ZAPISY), rows_of(*office, ZAPISY));
}

TEST_F(QalTransfer, AnIncrementalSendingToATableThatLacksAColumnIsRefusedAsAFullOneIs)
{
    ASSERT_TRUE(send("ALL").succeeded());
    on_server("ALTER TABLE zapisy DROP COLUMN opis");
    // Nothing has changed since the full sending, so the incremental one has no rows to send; it
    // must check the table's columns all the same.
    for (const char* scope : {"INC", "ALL"}) {
        const ProgramRun refused = send(scope);
        EXPECT_FALSE(refused.succeeded()) << scope;
        EXPECT_THAT(QString::fromUtf8(refused.errors),
                    HasText("Tabela zapisy na serwerze bazy danych nie ma kolumny opis"));
    }
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "1");
}

/// The cipher of a link to the server, empty for one in clear; throws as the connection does.
std::string cipher_to(const QString& address, const transfer::Encryption& encryption = {})
{
    // The status is asked of this very session, so it tells of this link and not of other
    // connections to the server.
    transfer::Server link(address, MariaDbServer::user, MariaDbServer::password, 60, encryption);
    return link
        .single("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME=?",
                {std::string("Ssl_cipher")})
        .value_or("");
}

/// What the connection's failure says, or nothing when it connects.
QString refusal_of(const QString& address, const transfer::Encryption& encryption)
{
    try {
        cipher_to(address, encryption);
    } catch (const Error& error) {
        return error.text();
    }
    return {};
}

TEST_F(QalTransfer, AColumnOfAnotherTypeOrWiderThanTheBooksIsRefusedBeforeAnythingIsSized)
{
    ASSERT_TRUE(send("ALL").succeeded());
    const QStringList before = rows_of(client, ZAPISY);
    struct Case {
        const char* change;
        const char* type;
        const char* said;
    };
    for (const auto& [change, type, said] : {
             // 4 GB a value, by the server's word; two such columns once ended the client with no word of its own.
             Case{"MODIFY opis LONGTEXT NOT NULL, MODIFY dokument LONGTEXT NOT NULL", "I",
                  "ma kolumnę dokument innego typu niż księga: longtext zamiast varchar(30)"},
             Case{"MODIFY opis VARCHAR(500) NOT NULL", "E", "ma kolumnę opis innego typu niż księga: varchar(500)"},
             Case{"MODIFY kwota DECIMAL(16,4) NOT NULL", "I", "ma kolumnę kwota innego typu niż księga: decimal(16,4)"},
             Case{"MODIFY qal_recno VARCHAR(20) NOT NULL", "I", "ma kolumnę qal_recno innego typu niż księga"},
         }) {
        on_server(QString("ALTER TABLE zapisy ") + change);
        const ProgramRun refused = transfer(type == QString("I") ? client.folder() : office->folder(), type, "ALL");
        // Ending by exit with code 1 tells a refusal apart from a crash.
        EXPECT_EQ(refused.end, ProgramRun::End::exited) << change;
        EXPECT_EQ(refused.exit_code, 1) << change;
        EXPECT_THAT(QString::fromUtf8(refused.errors),
                    HasText(QString("Tabela zapisy na serwerze bazy danych ") + said))
            << change;
        // Dropped so that the full sending makes the table again with the right types. With the
        // sending at the start these four make the 5 transfers counted at the end.
        on_server("DROP TABLE zapisy");
        ASSERT_TRUE(send("ALL").succeeded());
    }
    // Gives the largest peak of any child waited for so far, in kB, so no companion may have
    // passed 256 MB. A buffer sized by a LONGTEXT column's 4 GB would.
    rusage used{};
    ::getrusage(RUSAGE_CHILDREN, &used);
    EXPECT_LT(used.ru_maxrss, 256 * 1024) << "kB at the most of a companion";
    EXPECT_EQ(rows_of(Book(client.folder()), ZAPISY), before);
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "5");
}

TEST_F(QalTransfer, AValueOfTheServersThatIsNoNumberEndsTheTransferWithAMessageNamingItsColumn)
{
    ASSERT_TRUE(send("ALL").succeeded());
    ASSERT_TRUE(receive("ALL").succeeded());
    const QStringList before = rows_of(client, ZAPISY);
    struct Case {
        const char* change;
        const char* type;
        const char* scope;
        const char* said;
    };
    // No damage is undone between the cases, so they pile up: each new value has to be met before
    // the older ones, or on a path that does not read them. The values try trailing letters, too
    // many digits, NULL, a minus sign and text.
    for (
        const auto& [change, type, scope, said] : {
            Case{"ALTER TABLE qal_odbiory MODIFY qal_nr VARCHAR(20) NOT NULL; UPDATE qal_odbiory SET qal_nr='1x'", "I",
                 "INC", "Tabela qal_odbiory na serwerze bazy danych ma w kolumnie qal_nr wartość „1x”"},
            Case{
                "ALTER TABLE qal_odbiory MODIFY qal_nr VARCHAR(60) NOT NULL; UPDATE qal_odbiory SET qal_nr=REPEAT('1',40)",
                "I", "INC", "Tabela qal_odbiory na serwerze bazy danych ma w kolumnie qal_nr wartość dłuższą"},
            Case{"ALTER TABLE qal_bloki MODIFY wierszy BIGINT NULL; UPDATE qal_bloki SET wierszy=NULL", "E", "INC",
                 "Tabela qal_bloki na serwerze bazy danych ma w kolumnie wierszy wartość pustą (NULL)"},
            Case{"ALTER TABLE qal_bloki MODIFY skrot VARCHAR(40) NOT NULL; UPDATE qal_bloki SET skrot='-1'", "E", "INC",
                 "Tabela qal_bloki na serwerze bazy danych ma w kolumnie skrot wartość „-1”"},
            // A NULL amount once came into the book as 0,00 without a word.
            Case{"ALTER TABLE zapisy MODIFY kwota DECIMAL(16,2) NULL; UPDATE zapisy SET kwota=NULL WHERE qal_recno=5",
                 "I", "ALL", "Tabela zapisy na serwerze bazy danych ma w kolumnie kwota wartość pustą (NULL)"},
            // Once the end of the companion through std::terminate, with no word of ours.
            Case{"ALTER TABLE qal_transfery MODIFY qal_nr VARCHAR(20) NOT NULL; UPDATE qal_transfery SET qal_nr='nr1'",
                 "I", "ALL", "Tabela qal_transfery na serwerze bazy danych ma w kolumnie qal_nr wartość „nr1”"},
        }) {
        on_server(change);
        const QString folder = type == QString("I") ? client.folder() : office->folder();
        const ProgramRun refused = transfer(folder, type, scope);
        EXPECT_EQ(refused.end, ProgramRun::End::exited) << change;
        EXPECT_EQ(refused.exit_code, 1) << change;
        EXPECT_THAT(QString::fromUtf8(refused.errors), HasText(said)) << change;
    }
    // The client received a whole year at the start, so a refused receipt has to leave these rows
    // in place, not an empty book.
    EXPECT_EQ(rows_of(Book(client.folder()), ZAPISY), before);
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "1");
}

TEST_F(QalTransfer, AValueThatDoesNotFitIsRefusedWhateverTheServersModeAndNothingIsRecorded)
{
    ASSERT_TRUE(send("ALL").succeeded());
    const QString mode = server->query("SELECT @@GLOBAL.sql_mode").trimmed();
    // Both settings are global and the server is shared, so they are put back however the test
    // ends.
    const auto restore =
        qScopeGuard([&] { server->query("SET GLOBAL sql_mode='" + mode + "'; SET GLOBAL local_infile=1"); });
    // Narrowed with the chart's descriptions in it, which the server cuts where its own mode lets it.
    on_server("SET SESSION sql_mode=''; ALTER TABLE konta MODIFY opis VARCHAR(3) NOT NULL");
    // Taken after the cut, so the comparison further down shows that the refused sendings changed
    // nothing in the chart.
    const QString chart = on_server("SELECT GROUP_CONCAT(opis ORDER BY qal_recno) FROM konta");
    struct Case {
        const char* mode;
        int local_data;
    };
    // A lax server once cut "Środki trwałe" to "Śro" and the transfer was recorded as sent.
    for (const auto& [mode, local_data] : {Case{"", 0}, Case{"", 1}, Case{"STRICT_TRANS_TABLES", 1}}) {
        // Global settings take effect in connections opened afterwards, so every run of the
        // companion meets the new ones. Without local data the rows go by statements, with it as
        // loads, and both ways must refuse alike.
        server->query(QString("SET GLOBAL sql_mode='%1'; SET GLOBAL local_infile=%2").arg(mode).arg(local_data));
        const ProgramRun refused = send("ALL");
        EXPECT_EQ(refused.exit_code, 1) << mode << local_data;
        EXPECT_THAT(QString::fromUtf8(refused.errors),
                    HasText("Serwer odpowiedział: Data too long for column 'opis' at row 1"))
            << mode << local_data;
        EXPECT_FALSE(refused.output.contains("Transfer nr")) << mode << local_data;
    }
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "1");
    EXPECT_EQ(on_server("SELECT GROUP_CONCAT(opis ORDER BY qal_recno) FROM konta"), chart);

    // A date that the book holds damaged, which a lax server zeroes.
    on_server("SET SESSION sql_mode=''; ALTER TABLE konta MODIFY opis VARCHAR(60) NOT NULL");
    server->query("SET GLOBAL sql_mode=''");
    // Written by SQL, past the book's own types, since 30 February is no date.
    office->sql("UPDATE ZAPISY SET z_dnia='2025-02-30' WHERE recno=7").run();
    const ProgramRun refused = send("ALL");
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_THAT(QString::fromUtf8(refused.errors), HasText("Incorrect date value: '2025-02-30'"));
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "1");
}

TEST_F(QalTransfer, ALoadThatTheServerTakesWithAWarningIsRefusedNamingTheRow)
{
    const auto restore = qScopeGuard([&] { server->query("SET GLOBAL local_infile=1"); });
    struct Case {
        qint64 recno;
        int local_data;
    };
    // The server counts the rows of each load, or of each statement where it takes no local data, from 1, so the row
    // that it names is not the book's beyond the first load.
    for (const auto& [recno, local_data] : {Case{7, 1}, Case{10'007, 1}, Case{10'007, 0}}) {
        server->query(QString("SET GLOBAL local_infile=%1").arg(local_data));
        // Kept so that the row can be restored after the run: each case is to meet one damaged row
        // only.
        const QString symbol = office->record(ZAPISY, recno)->symbol;
        // Blanks past a text's width are cut with a note even in strict mode; the book keeps none, unless damaged.
        office->sql("UPDATE ZAPISY SET symbol='FZ   ' WHERE recno=?", whole(recno)).run();
        const ProgramRun refused = send("ALL");
        EXPECT_EQ(refused.exit_code, 1) << recno << local_data;
        const QString said = QString::fromUtf8(refused.errors);
        EXPECT_THAT(said, HasText("Serwer bazy danych przyjął dane tabeli zapisy (wiersz nr " + QString::number(recno) +
                                  " księgi) ze zmianą"))
            << local_data;
        EXPECT_THAT(said, HasText("Serwer odpowiedział: Data truncated for column 'symbol' at row ")) << local_data;
        // The server took the data with a mere warning, so the refusal must come from the program,
        // which then leaves nothing of the sending committed.
        EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "0") << recno << local_data;
        EXPECT_EQ(on_server("SELECT COUNT(*) FROM zapisy"), "0") << recno << local_data;
        office->sql("UPDATE ZAPISY SET symbol=? WHERE recno=?", symbol, whole(recno)).run();
    }
}

/// A relay in front of the test server that meddles once: "swallow-load" swallows the first load of a sending and
/// answers it with "OK", "lose-commit" passes COMMIT on and cuts the client off before the answer, "lose-receipt"
/// does the same with the note of a receipt, "swallow-execute" answers "OK" to the first statement holding `text`
/// without the server ever running it, and "hold" holds that statement back until `release`.
class MeddlingRelay {
public:
    // Only the port is handed over, the part of the address after the colon. The relay prints its
    // own port as its first line, so the constructor returns with address() ready.
    MeddlingRelay(const QString& mode, const QString& server_address, const QString& text = {})
    {
        QStringList arguments{test_sample("support/meddling_relay.py"), mode, server_address.section(u':', 1)};
        if (!text.isEmpty())
            arguments << text;
        relay_.start("/usr/bin/python3", arguments);
        port_ = next_line().toInt();
    }
    // The relay ends by itself once its client has gone; it is killed only if that takes more than
    // 30 seconds.
    ~MeddlingRelay()
    {
        if (!relay_.waitForFinished(30'000))
            relay_.kill();
    }
    QString address() const { return "127.0.0.1:" + QString::number(port_); }
    /// Whether the relay holds the statement back, once it does.
    bool held() { return next_line() == "held"; }
    void release()
    {
        // An empty line is the relay's signal to pass the statement on.
        relay_.write("\n");
        relay_.waitForBytesWritten(10'000);
    }
    /// What it did, once the client has gone: "swallowed N" for the load that it kept from the server, or "cut off".
    QString told()
    {
        // The port's line has been read by the constructor and “held” by held(), so what is left
        // is the relay's account. Call it after the companion has ended, since it waits for the
        // relay to finish.
        relay_.waitForFinished(30'000);
        return QString::fromUtf8(relay_.readAllStandardOutput()).trimmed();
    }

private:
    /// The relay's next line, once it is whole: a pipe may bring a line's end apart from the line.
    QByteArray next_line()
    {
        while (!relay_.canReadLine() && relay_.waitForReadyRead(60'000)) {
        }
        return relay_.readLine().trimmed();
    }

    QProcess relay_;
    int port_ = 0;
};

TEST_F(QalTransfer, ASendingIsRefusedWhenTheServerHoldsFewerRowsThanWereSent)
{
    const qsizetype lines = rows_of(*office, ZAPISY).size();
    // The journal has to need more than one load; otherwise the server would be left with no rows
    // at all and the counts would show less.
    ASSERT_GT(lines, 10'000);
    MeddlingRelay relay("swallow-load", server->address());
    QStringList through_relay = arguments(office->folder(), "E", "ALL", database);
    through_relay[0] = relay.address();
    const ProgramRun refused = run_program(
        {built_program("qal_transfer"), through_relay, {}, QByteArray(MariaDbServer::password) + '\n'}, 120s);
    // However many rows the first load carried, the server holds that many fewer than were sent.
    const QString told = relay.told();
    ASSERT_TRUE(told.startsWith("swallowed ")) << told.toStdString();
    // Ten characters is the length of “swallowed ”. If 10,000 of 25,000 rows were swallowed, the
    // program must say 15,000 of 25,000.
    const qsizetype swallowed = told.mid(10).toLongLong();
    EXPECT_GT(swallowed, 0);
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_THAT(QString::fromUtf8(refused.errors),
                HasText("Serwer bazy danych przyjął do tabeli zapisy " + QString::number(lines - swallowed) +
                        " wierszy z " + QString::number(lines) + " wysłanych"));
    EXPECT_FALSE(refused.output.contains("Transfer nr"));
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "0");
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM zapisy"), "0");
}

TEST_F(QalTransfer, ASendingIsRefusedWhenTheServerKeepsARowThatTheBookNoLongerHas)
{
    ASSERT_TRUE(send("ALL").succeeded());
    // `kept` leaves out the rows marked as deleted, `held` counts them too, since a full sending
    // clears and sends both.
    const QString kept = on_server("SELECT COUNT(*) FROM zapisy WHERE qal_usuniety=0");
    const QString held = on_server("SELECT COUNT(*) FROM zapisy");
    // Takes the row out of the table instead of marking it as deleted. The server knows three
    // states in qal_usuniety: 0 for a live row, 1 for one marked in the book and 2 for one gone
    // from it.
    office->sql("DELETE FROM ZAPISY WHERE recno=5").run();
    struct Case {
        const char* scope;
        const char* swallowed;
        QString said;
    };
    for (const auto& [scope, swallowed, said] : {
             // The mark of a row gone from the book, which no later sending would set again.
             Case{"INC", "SET qal_usuniety=2", "Serwer bazy danych przyjął do tabeli zapisy 0 wierszy z 1 wysłanych"},
             // What a full sending clears first; the row gone from the book would stay there as the book's.
             Case{"ALL", "DELETE FROM `zapisy`",
                  "Serwer bazy danych ma w tabeli zapisy " + held + " wierszy klienta, choć wysłano " +
                      QString::number(held.toLongLong() - 1)},
         }) {
        // A new relay for each case, as it meddles once. In the full sending, 20,000 rows held
        // would be met by 19,999 sent: the one left over is record 5.
        MeddlingRelay relay("swallow-execute", server->address(), swallowed);
        QStringList through_relay = arguments(office->folder(), "E", scope, database);
        through_relay[0] = relay.address();
        const ProgramRun refused = run_program(
            {built_program("qal_transfer"), through_relay, {}, QByteArray(MariaDbServer::password) + '\n'}, 120s);
        EXPECT_EQ(relay.told(), QString("swallowed ") + swallowed);
        EXPECT_EQ(refused.exit_code, 1) << scope;
        EXPECT_THAT(QString::fromUtf8(refused.errors), HasText(said)) << scope;
        EXPECT_FALSE(refused.output.contains("Transfer nr")) << scope;
        EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "1") << scope;
        // The refused sending is rolled back, so record 5 still counts as a live row on the server
        // and the other rows are as they were.
        EXPECT_EQ(on_server("SELECT COUNT(*) FROM zapisy WHERE qal_usuniety=0"), kept) << scope;
    }
}

// A lost answer leaves two outcomes that the program cannot tell apart, so it may claim neither
// success nor that nothing changed.
TEST_F(QalTransfer, AnAnswerToTheCommitLostOnTheWayIsToldAsAnUnknownOutcomeWhichTheNextTransferFindsOut)
{
    MeddlingRelay relay("lose-commit", server->address());
    QStringList through_relay = arguments(office->folder(), "E", "ALL", database);
    through_relay[0] = relay.address();
    const ProgramRun cut = run_program(
        {built_program("qal_transfer"), through_relay, {}, QByteArray(MariaDbServer::password) + '\n'}, 120s);
    EXPECT_EQ(relay.told(), "cut off");
    EXPECT_EQ(cut.exit_code, 1);
    const QString said = QString::fromUtf8(cut.errors);
    EXPECT_THAT(said, HasText("Nie wiadomo, czy serwer bazy danych zapisał transfer nr 1"));
    EXPECT_THAT(said, testing::Not(HasText("nic nie zostało")));
    // It was committed; the next transfer finds every row there and sends none again.
    EXPECT_EQ(on_server("SELECT COUNT(*) FROM qal_transfery"), "1");
    // Number 2 and no rows show that the first transfer was recorded in full.
    const ProgramRun next = send("INC");
    EXPECT_THAT(QString::fromUtf8(next.output), HasText("Transfer nr 2: wysłano 0 wierszy."));

    // A receipt whose note the server may or may not have made.
    MeddlingRelay receipt_relay("lose-receipt", server->address());
    through_relay = arguments(client.folder(), "I", "ALL", database);
    through_relay[0] = receipt_relay.address();
    const ProgramRun received = run_program(
        {built_program("qal_transfer"), through_relay, {}, QByteArray(MariaDbServer::password) + '\n'}, 120s);
    EXPECT_EQ(receipt_relay.told(), "cut off");
    // Exit code 3 instead of 1: the rows are already committed to the client's book, whatever
    // became of the note.
    EXPECT_EQ(received.exit_code, 3);
    EXPECT_THAT(QString::fromUtf8(received.errors),
                HasText("ale nie wiadomo, czy serwer bazy danych zapisał potwierdzenie odbioru: jeśli nie, następny "
                        "odbiór pobierze te dane ponownie"));
    expect_client_equals_office();
    // Whether or not the note was made, a further incremental receipt has to leave the books
    // equal.
    ASSERT_TRUE(receive("INC").succeeded());
    expect_client_equals_office();
}

TEST_F(QalTransfer, AReceiptSeesTheServerAsItWasWhenItBeganWhateverASendingCommitsMeanwhile)
{
    ASSERT_TRUE(send("ALL").succeeded());
    const QStringList chart = rows_of(*office, KONTA);
    MeddlingRelay relay("hold", server->address(), "FROM `konta`");
    QStringList through_relay = arguments(client.folder(), "I", "ALL", database);
    through_relay[0] = relay.address();
    QProcess companion;
    companion.start(built_program("qal_transfer"), through_relay);
    ASSERT_TRUE(companion.waitForStarted(10'000));
    companion.write(QByteArray(MariaDbServer::password) + '\n');
    companion.waitForBytesWritten(10'000);
    companion.closeWriteChannel();
    // held() has to return before the second sending starts, and release() may follow only once
    // that has committed; in any other order the two transfers would not overlap.
    ASSERT_TRUE(relay.held());
    // The office sends its year again in full while the receipt has read the journal but not yet the chart: every row
    // of the chart now belongs to the second transfer, which the receipt had not seen when it began.
    ASSERT_TRUE(send("ALL").succeeded());
    relay.release();
    ASSERT_TRUE(companion.waitForFinished(60'000));
    EXPECT_EQ(companion.exitCode(), 0) << companion.readAllStandardError().toStdString();
    // Still number 1, though number 2 was committed before the chart was read: the receipt works
    // on one snapshot of the server, taken at its beginning.
    EXPECT_THAT(QString::fromUtf8(companion.readAllStandardOutput()), HasText("Transfer nr 1: odebrano"));
    EXPECT_EQ(rows_of(client, KONTA), chart);
    EXPECT_EQ(rows_of(client, ZAPISY), rows_of(*office, ZAPISY));

    // Having noted only number 1, the client is still due number 2 and takes it here.
    const ProgramRun next = receive("INC");
    EXPECT_THAT(QString::fromUtf8(next.output), HasText("Transfer nr 2: odebrano"));
    expect_client_equals_office();
}

TEST_F(QalTransfer, AReceiptFromADatabaseWithoutTablesIsRefusedAndMakesNone)
{
    // The database exists but is empty: a sending makes the tables, a receipt must refuse and
    // leave the database as it is.
    server->query("CREATE DATABASE " + database);
    const ProgramRun refused = receive("ALL");
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_THAT(QString::fromUtf8(refused.errors), HasText("Na serwerze bazy danych nie ma tabeli qal_transfery"));
    EXPECT_EQ(on_server("SHOW TABLES"), "");
}

TEST_F(QalTransfer, TheLinkIsEncryptedWheneverTheServerOffersIt)
{
    // With default settings the cipher's name tells the two cases apart: some name inside TLS,
    // empty in clear. A server without TLS is no reason to refuse.
    EXPECT_NE(cipher_to(encrypting_server().address()), "");
    // A server without TLS is served as before, in clear.
    EXPECT_EQ(cipher_to(server->address()), "");
}

TEST_F(QalTransfer, TheSettingsCanRequireTheLinkEncryptedAndTheServersCertificateVerified)
{
    using Mode = transfer::Encryption::Mode;
    const MariaDbServer& tls = encrypting_server();
    EXPECT_NE(cipher_to(tls.address(), {.mode = Mode::required}), "");
    EXPECT_NE(cipher_to(tls.address(), {.mode = Mode::verified, .authority = tls.certificate_file()}), "");

    // A certificate that signed itself stands in for a relay's own, and "127.1" reaches the same server by a name that
    // its certificate does not bear.
    QTemporaryDir folder;
    // It bears the same address as the real certificate, so only the signature tells the two
    // apart, and a check of the name alone would accept it.
    const QString other = folder.filePath("inny.pem");
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", folder.filePath("inny.key"), "-out", other});
    ASSERT_TRUE(openssl.waitForFinished(60'000) && openssl.exitCode() == 0);
    const QString port = tls.address().section(u':', 1);
    const struct {
        QString address;
        transfer::Encryption encryption;
        QString refusal;
    } refused[] = {
        {server->address(),
         {.mode = Mode::required},
         " nie oferuje szyfrowania TLS, którego wymaga ustawienie trans_tls"},
        {server->address(), {.mode = Mode::verified, .authority = tls.certificate_file()}, " nie oferuje szyfrowania"},
        {tls.address(), {.mode = Mode::verified, .authority = other}, " nie przedstawił certyfikatu"},
        {"127.1:" + port,
         {.mode = Mode::verified, .authority = tls.certificate_file()},
         " nie przedstawił certyfikatu"},
        {tls.address(), {.mode = Mode::verified}, "wymaga pliku certyfikatu (trans_ca)"},
        {tls.address(), {.mode = Mode::verified, .authority = folder.filePath("brak.pem")}, "Brak pliku szyfrowania"},
    };
    for (const auto& [address, encryption, refusal] : refused) {
        const QString said = refusal_of(address, encryption);
        EXPECT_THAT(said, HasText(refusal)) << address.toStdString();
        // A leading blank means that the words follow the server's name, so the message has to
        // begin with that name; the other refusals are about the certificate's file, missing in
        // the settings or on disk.
        if (refusal.startsWith(u' ')) {
            EXPECT_THAT(said.toStdString(), testing::StartsWith(("Serwer bazy danych " + address).toStdString()));
        }
    }
    // Not verified, the name does not matter.
    EXPECT_NE(cipher_to("127.1:" + port, {.mode = Mode::required}), "");
}

TEST_F(QalTransfer, AServerThatStopsAnsweringOnAnEncryptedLinkIsNamedAsSilentAsOnAClearOne)
{
    MariaDbServer& tls = encrypting_server();
    // The companion's further argument that demands encryption, given after the seconds of
    // silence.
    const QStringList required{"wymagane"};
    stopped_midway(office->folder(), "E", "Wysłano 10000 wierszy...", Midway::freezes, silent(tls), tls, required);
    // A complete sending between the two halves gives the receipt something to read. It is spelled
    // out because send() speaks to the server without TLS.
    const ProgramRun sent = run_program({built_program("qal_transfer"),
                                         arguments(office->folder(), "E", "ALL", database, &tls) << "60" << required,
                                         {},
                                         QByteArray(MariaDbServer::password) + '\n'},
                                        120s);
    ASSERT_TRUE(sent.succeeded()) << sent.errors.toStdString();
    stopped_midway(client.folder(), "I", "Odebrano 10000 wierszy...", Midway::freezes, silent(tls), tls, required);
    EXPECT_TRUE(rows_of(Book(client.folder()), ZAPISY).isEmpty());
}

TEST_F(QalTransfer, RefusalsChangeNothingAndNeverShowThePassword)
{
    // There is no database yet for this test, so the receipt fails before it finds any table.
    const ProgramRun nothing_yet = receive("ALL");
    EXPECT_FALSE(nothing_yet.succeeded());
    const ProgramRun wrong_password = transfer(office->folder(), "E", "ALL", "Złe hasło 2");
    EXPECT_FALSE(wrong_password.succeeded());
    // Our words first, naming the server; the server's own follow, marked as its words.
    const QStringList said = QString::fromUtf8(wrong_password.errors).trimmed().split('\n');
    ASSERT_EQ(said.size(), 2) << wrong_password.errors.toStdString();
    EXPECT_EQ(said[0], "Nie można połączyć się z serwerem bazy danych " + server->address() + '.');
    EXPECT_THAT(said[1], HasText("Serwer odpowiedział: Access denied"));
    EXPECT_FALSE(wrong_password.errors.contains("Złe hasło"));

    // Each call is to fail on its arguments, so the password given here is of no account.
    const auto refused = [&](QStringList changed) {
        return run_program({built_program("qal_transfer"), changed, {}, "x\n"}, 30s);
    };
    // The backtick would close the quoted name and let the rest run as SQL, were the name not
    // checked first.
    QStringList bad_name = arguments(office->folder(), "E", "ALL", "firma`; DROP DATABASE mysql; --");
    EXPECT_THAT(QString::fromUtf8(refused(bad_name).errors), HasText("Nazwa bazy danych może mieć tylko"));
    EXPECT_THAT(QString::fromUtf8(refused(arguments(office->folder(), "E", "SOME", database)).errors),
                HasText("INC albo ALL"));
    // Leaves out the first argument, so 13 remain.
    EXPECT_THAT(QString::fromUtf8(refused(arguments(office->folder(), "E", "ALL", database).mid(1)).errors),
                HasText("14 argumentów"));
    // None of the failed runs has created the database, the one with a good name and a wrong
    // password included.
    EXPECT_EQ(server->query("SHOW DATABASES LIKE '" + database + "'"), "");
    EXPECT_TRUE(rows_of(client, ZAPISY).isEmpty());
}

/// A fake server of ours in Python, run on the loopback address until its one client has gone.
class HostileServer {
public:
    // Blocks until the script has printed its port; a port still 0 means that it did not start
    // within 30 seconds.
    HostileServer(const QString& script, const QStringList& arguments)
    {
        server_.start("/usr/bin/python3", QStringList{test_sample("support/" + script)} + arguments);
        if (server_.waitForReadyRead(30'000))
            port_ = server_.readLine().trimmed().toInt();
        EXPECT_NE(port_, 0) << "the fake server did not start";
    }
    ~HostileServer()
    {
        if (!server_.waitForFinished(30'000))
            server_.kill();
    }
    QString address() const { return "127.0.0.1:" + QString::number(port_); }
    /// What it printed of the client, once the client has gone: for a file request, "refused" or "served".
    QStringList answers()
    {
        // Waits for the script to end, so it has to be called after the client's run, or it would
        // wait out the 30 seconds.
        server_.waitForFinished(30'000);
        return QString::fromUtf8(server_.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QProcess server_;
    int port_ = 0;
};

// The protocol lets a server answer a statement with a request for a local file of the client's,
// and a client library that serves it would hand over whatever path is named. Both directions are
// tried, each with a file of its own for what the server gets.
TEST(QalTransferAgainstAHostileServer, ItHandsOverNoFileThatTheServerAsksFor)
{
    QTemporaryDir folder;
    const QString key = folder.filePath("klucz_prywatny.pem");
    replace_file(key, "TAJNY KLUCZ UŻYTKOWNIKA");
    for (const char* type : {"I", "E"}) {
        const QString received = folder.filePath(QString("received_") + type);
        ProgramRun run;
        QStringList answers;
        {
            HostileServer server("file_asking_server.py", {key, received});
            run = run_program({built_program("qal_transfer"),
                               {server.address(), "firma", "biuro", "-", "7", "2025", folder.path(), type, "ALL", "X",
                                "X", "2025", "20250101", "20251231"},
                               {},
                               "hasło\n"},
                              60s);
            // Asked inside the block, while the server object still exists, and after the run,
            // since answers() waits for the script to end.
            answers = server.answers();
        }
        EXPECT_FALSE(run.succeeded()) << type;
        EXPECT_FALSE(read_file(received).contains("TAJNY")) << type;
        // The server did ask, and was answered with no file.
        EXPECT_THAT(answers, testing::Contains("refused")) << type << " " << run.errors.toStdString();
        EXPECT_THAT(answers, testing::Not(testing::Contains("served"))) << type;
    }
}

TEST(QalTransferAgainstAHostileServer, AFileRefusedComesFirstInTheMessageWhateverTheServerAnswersToTheRefusal)
{
    QTemporaryDir folder;
    // The file is not created here; the refusal has to name its path all the same.
    const QString key = folder.filePath("klucz_prywatny.pem");
    for (const char* answer : {"ok", "error"}) {
        ProgramRun run;
        QString address;
        {
            HostileServer server("file_asking_server.py", {key, folder.filePath("received"), answer});
            address = server.address();
            run = run_program({built_program("qal_transfer"),
                               {address, "firma", "biuro", "-", "7", "2025", folder.path(), "I", "ALL", "X", "X",
                                "2025", "20250101", "20251231"},
                               {},
                               "hasło\n"},
                              60s);
        }
        const QStringList said = QString::fromUtf8(run.errors).trimmed().split(u'\n');
        EXPECT_EQ(said.value(0), "Serwer bazy danych " + address + " zażądał pliku, którego program nie wysyła: " + key)
            << answer;
        // value() gives an empty text for a line that is not there, so after “ok” the message must
        // have no words of the server's.
        EXPECT_EQ(said.value(1), answer == std::string("error") ? "Serwer odpowiedział: Injected refusal" : "")
            << answer;
    }
}

TEST(QalTransferAgainstAHostileServer, AFileRefusedInALoadIsToldEvenWhereTheServerThenSaysItTakesNoLocalData)
{
    QTemporaryDir folder;
    const QString key = folder.filePath("klucz_prywatny.pem");
    // 1148: the server's "local data is not allowed", which otherwise sends the rows by statements instead.
    HostileServer server("file_asking_server.py", {key, folder.filePath("received"), "error:1148"});
    QString said;
    try {
        transfer::Server link(server.address(), "biuro", MariaDbServer::password);
        // Tries a load, during which the fake server asks for the key. Error 1148 alone would
        // count as a plain no; after a refused file it must come out as an exception.
        link.takes_local_data("zapisy");
    } catch (const Error& error) {
        said = error.text();
    }
    EXPECT_EQ(said.split(u'\n').value(0),
              "Serwer bazy danych " + server.address() + " zażądał pliku, którego program nie wysyła: " + key);
}

/// Runs openssl with the arguments; the test fails when it does not succeed.
void run_openssl(const QStringList& arguments)
{
    // An ASSERT here leaves only this function; the calling test goes on and may fail later for
    // want of the file.
    QProcess openssl;
    openssl.start("openssl", arguments);
    ASSERT_TRUE(openssl.waitForFinished(60'000) && openssl.exitCode() == 0) << arguments.join(' ').toStdString();
}

TEST(QalTransferAgainstAHostileServer, ItLogsInByNoMethodThatWouldHandOverThePassword)
{
    QTemporaryDir folder;
    const QString received = folder.filePath("received");
    // The server's own key, as the office copies it, and a certificate of the relay's own making.
    const QString key = folder.filePath("klucz_serwera.pem");
    // The private half stays in serwer.key; the program is given only the public half, in `key`.
    run_openssl({"genrsa", "-out", folder.filePath("serwer.key"), "2048"});
    run_openssl({"rsa", "-in", folder.filePath("serwer.key"), "-pubout", "-out", key});
    const QStringList relay{folder.filePath("relay.pem"), folder.filePath("relay.key")};
    run_openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-keyout",
                 relay[1], "-out", relay[0]});
    using Mode = transfer::Encryption::Mode;
    // `where` tells the fake server when to name its method: in its greeting or in a later request
    // to switch. `server_key` and `mode` go into the connection's settings, and `offers_tls` makes
    // the fake server show the relay's certificate.
    const struct {
        const char* method;
        const char* where;
        QString server_key;
        Mode mode;
        bool offers_tls;     ///< with the relay's own certificate
        const char* refusal; ///< after the server's name, or nothing when the server's refusal is let through
    } cases[] = {
        {"mysql_clear_password",
         "switch",
         {},
         Mode::preferred,
         false,
         " żąda logowania metodą mysql_clear_password, której program nie używa"},
        {"mysql_clear_password", "greeting", {}, Mode::preferred, false, " żąda logowania metodą mysql_clear_password"},
        {"mysql_clear_password", "switch", {}, Mode::required, true, " żąda logowania metodą mysql_clear_password"},
        {"dialog", "switch", {}, Mode::preferred, false, " żąda logowania metodą dialog"},
        {"sha256_password", "switch", {}, Mode::preferred, false, " żąda logowania metodą sha256_password"},
        {"caching_sha2_password",
         "greeting",
         {},
         Mode::preferred,
         false,
         " żąda logowania metodą caching_sha2_password"},
        {"caching_sha2_password", "switch", {}, Mode::preferred, false, " żąda logowania metodą caching_sha2_password"},
        {"caching_sha2_password", "switch", {}, Mode::required, true, " żąda logowania metodą caching_sha2_password"},
        // Inside TLS that nobody verified, the full login hands the password to whoever ends the TLS, key or no key.
        {"caching_sha2_password", "greeting", key, Mode::required, true,
         " żąda logowania metodą caching_sha2_password"},
        // With the server's key known, its method proves the password by a scramble, or encrypts it with that key,
        // whether or not the relay offers TLS of its own.
        {"caching_sha2_password", "switch", key, Mode::preferred, false, nullptr},
        {"caching_sha2_password", "greeting", key, Mode::preferred, true, nullptr},
    };
    // Every case has to end in an error, since the fake server lets nobody in: either the program
    // declines the method by itself or the server's “Access denied” comes through. What the server
    // received is kept in a file, which must not hold the password in either case.
    for (const auto& [method, where, server_key, mode, offers_tls, refusal] : cases) {
        QString said;
        QString address;
        {
            HostileServer server("login_asking_server.py",
                                 QStringList{method, where, received} + (offers_tls ? relay : QStringList()));
            address = server.address();
            try {
                transfer::Server link(address, "biuro", MariaDbServer::password, 60,
                                      {.mode = mode, .server_key = server_key});
            } catch (const Error& error) {
                said = error.text();
            }
        }
        const std::string named =
            std::string(method) + " " + where + (offers_tls ? " TLS" : "") + (server_key.isEmpty() ? "" : " key");
        EXPECT_FALSE(read_file(received).contains(MariaDbServer::password)) << named;
        if (refusal) {
            EXPECT_THAT(said, HasText("Serwer bazy danych " + address + refusal)) << named;
            // Two truths are compared: the message mentions the setting trans_klucz exactly when
            // the method is caching_sha2_password, the one for which a known server key helps.
            EXPECT_EQ(std::string_view(method) == "caching_sha2_password", said.contains("trans_klucz")) << named;
        } else {
            EXPECT_THAT(said, HasText("Serwer odpowiedział: Access denied")) << named;
        }
    }
}

TEST(QalTransferAgainstAHostileServer, AServerSilentInTheMidstOfAVerifiedTLSIsToldAsSilentNotAsAWrongCertificate)
{
    QTemporaryDir folder;
    const QStringList certificate{folder.filePath("serwer.pem"), folder.filePath("serwer.key")};
    run_openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-keyout",
                 certificate[1], "-out", certificate[0]});
    QString said;
    QString address;
    {
        HostileServer server("login_asking_server.py",
                             QStringList{"mysql_native_password", "silent", folder.filePath("received")} + certificate);
        address = server.address();
        try {
            // The authority is the fake server's own certificate, so verification could succeed;
            // only the silence, past the two seconds allowed, ends the connection.
            transfer::Server link(address, "biuro", MariaDbServer::password, 2,
                                  {.mode = transfer::Encryption::Mode::verified, .authority = certificate[0]});
        } catch (const Error& error) {
            said = error.text();
        }
    }
    EXPECT_THAT(said.toStdString(),
                testing::StartsWith(("Serwer bazy danych " + address + " nie odpowiada od ").toStdString()));
}

TEST(QalTransferAgainstAHostileServer, WhereNoServerAnswersItSaysSoAndLogsTheLibrarysWords)
{
    QTemporaryDir root;
    const QString folder = root.filePath("2025");
    QDir().mkpath(folder);
    // A port found free, so the connection is refused at once instead of timing out.
    const QString address = "127.0.0.1:" + QString::number(free_loopback_port());
    const ProgramRun run = run_program(
        {built_program("qal_transfer"),
         {address, "firma", "biuro", "-", "7", "2025", folder, "E", "ALL", "X", "X", "2025", "20250101", "20251231"},
         {},
         "hasło\n"},
        60s);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(QString::fromUtf8(run.errors).trimmed(), "Nie można połączyć się z serwerem bazy danych " + address +
                                                           ": pod tym adresem i portem nikt nie przyjmuje połączeń.");
    // The log lies in the parent of the year's folder and keeps the library's English words, which
    // the user's message leaves out.
    EXPECT_THAT(QString::fromUtf8(read_file(root.filePath("BLEDY.LOG"))), HasText("Can't connect"));
}

// A block's digest must not combine its rows in a way in which equal parts cancel. With exclusive
// or, two rows alike give a ^ a = 0 before a change and b ^ b = 0 after it, and the change would
// go unseen.
TEST(QalTransferDigests, ABlockChangesWithAnyChangeOfAnyOfItsRows)
{
    QTemporaryDir folder;
    Book book = new_book(folder.filePath("2025"), {2025, 1});
    {
        Transaction transaction = book.write();
        for (int line = 0; line < 4; ++line)
            book.insert(ZAPISY, {.rok = 2025,
                                 .miesiac = 1,
                                 .pozycja = 1,
                                 .zapis = line < 2 ? 1 : line,
                                 .symbol = "KP",
                                 .kwota = Amount::whole(line < 2 ? 10 : line),
                                 .konto = Account("100-0000-000000"),
                                 .strona = "WN"});
        transaction.commit();
    }
    const std::string select = "SELECT " + column_list(ZAPISY.row_type(), "t") + " FROM ZAPISY t";
    const auto blocks = [&] { return transfer::scan_book(book, ZAPISY, select, {}).blocks; };
    const transfer::Blocks first = blocks();
    ASSERT_EQ(first.size(), 1U);

    struct Case {
        const char* change;
        std::vector<std::string> statements;
    };
    for (const auto& [change, statements] : {
             Case{"two rows alike, both deleted", {"UPDATE ZAPISY SET deleted=1 WHERE recno IN (1,2)"}},
             Case{"two rows alike, both given the same settlement mark",
                  {"UPDATE ZAPISY SET rozlicz='R' WHERE recno IN (1,2)"}},
             Case{"two rows alike, both given a renumbered account",
                  {"UPDATE ZAPISY SET konto='101-0000-000000' WHERE recno IN (1,2)"}},
             Case{"two rows that swap their contents",
                  {"UPDATE ZAPISY SET recno=-1 WHERE recno=3", "UPDATE ZAPISY SET recno=3 WHERE recno=4",
                   "UPDATE ZAPISY SET recno=4 WHERE recno=-1"}},
         }) {
        // Taken anew for each case, as the changes pile up in the one book.
        const transfer::Blocks before = blocks();
        for (const std::string& statement : statements)
            book.sql(statement).run();
        EXPECT_EQ(transfer::changed_blocks(blocks(), before), std::vector<qint64>{0}) << change;
    }
}

TEST(QalTransferServer, AnInvalidPortIsRefusedWithoutLeavingItsConnectionBehind)
{
    const auto refused = [] {
        try {
            transfer::Server link("127.0.0.1:99999", "biuro", "hasło");
        } catch (const Error& error) {
            return error.message();
        }
        return QString();
    };
    // Also the first run through this path, so that memory taken once and kept is in use before
    // the count begins.
    EXPECT_EQ(refused(), "Błędny numer portu serwera: 99999");
    const size_t before = mallinfo2().uordblks;
    for (int attempt = 0; attempt < 1000; ++attempt)
        (void)refused();
    // uordblks counts the bytes that malloc has handed out and not got back. 64 KB over a thousand
    // attempts is 65 bytes each, so anything larger left behind every time would exceed the bound.
    EXPECT_LT(mallinfo2().uordblks, before + 64 * 1024) << "bytes left behind by a thousand refusals";
}

} // namespace
} // namespace qal
