#include "exchange/bank/bank_postings.h"
#include "exchange/tools/predecessor_import.h"
#include "exchange/transfer/server_transfer.h"
#include "exchange/year_end/opening_balance.h"
#include "ledger/month_close.h"
#include "ledger/rebuild.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/program.h"
#include "platform/values/error.h"
#include "sample_book/firm.h"
#include "settlement/additional_entries.h"
#include "settlement/interest_notes.h"
#include "settlement/operations.h"
#include "settlement/payment_demand.h"
#include "shell/book_opening.h"
#include "shell/new_year.h"
#include "shell/settings/settlement_settings.h"
#include "shell/start_up.h"
#include "shell/structure.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/user.h"
#include "shell/version.h"
#include "stress/child.h"
#include "stress/office.h"
#include "support/ledger_test.h"
#include "support/mariadb_server.h"
#include "support/outside.h"
#include "support/unwritable.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

// Each action is first done undisturbed. Whatever then befalls it, the book must equal, row for row, the one from
// before the action or the one from after it.

namespace qal::stress {
namespace {

using sample::accepted;
using testing::AnyOf;

constexpr int station_number = 3;
constexpr Month february{2025, 2};
constexpr auto posting_file = "PK250215.QAL";
constexpr int next_year = 2026;

/// Something that a user asks of the program. It may close the book, as maintenance does.
struct Action {
    const char* name;
    Result<> (*run)(Context& context);
    const char* neglect = nullptr; ///< SQL that gives the action something to put right
    bool opens_balances = false;   ///< its lines count as the year's opening balance, not as a month's turnover
    bool into_next_year = false;   ///< it writes into the next year's book, made by the year end, and not into this

    friend void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }
};

Result<> post_a_document(Context& context)
{
    const auto station = Station::claim(context.book(), station_number, context.clock.now());
    const auto posted = post_typed(context.book(), *station, "typed", february);
    return posted ? Result<>() : posted.refusal();
}

Result<> post_a_file(Context& context)
{
    return post_table(context.book(), path_in(context.root.sys_dir, posting_file), station_number, february);
}

Result<> close_the_month(Context& context)
{
    return kon_m(context.book(), office_year, february) ? Result<>() : Refusal{"closed already"};
}

Result<> rebuild(Context& context)
{
    const auto fault = rebuild_ledger(context.book(), context.fiscal_year);
    return fault ? fault->message : Result<>();
}

Result<> verify(Context& context)
{
    context.open_book.reset();
    wer_struc(context.root.sys_dir, Validation::on);
    return {};
}

const User bookkeeper{.has_user = "ANNA", .has_prac = 7};
const Account paying_customer = fill_knt("201-0001");
const Account owing_customer = fill_knt("201-0002");
/// Its payment went under a key that names no invoice of its own.
const Account mistyped_customer = fill_knt("201-0003");

/// The customer's lines as the settlements page shows them, the paired ones stamped.
AccountSettlement settlement_of(Context& context, const Account& customer)
{
    return analyse_account(context.book(), Stamp::of(bookkeeper, context.clock), SettlementRules(SettlementSettings()),
                           {.as_of = {2025, 3, 31}}, customer);
}

Result<> pair_lines(Context& context)
{
    settlement_of(context, paying_customer);
    return {};
}

/// The bookkeeper connects the only charge with the only payment under the charge's key, as the page offers it.
Result<> connect_lines(Context& context)
{
    AccountSettlement lists = settlement_of(context, mistyped_customer);
    const ChosenRows chosen{.current_charge = 0, .current_payment = 0};
    if (lists.charges.size() != 1 || lists.payments.size() != 1)
        return Refusal{"not the lists of the book"};
    return connect(context.book(), Stamp::of(bookkeeper, context.clock), lists, chosen, key_to_offer(lists, chosen));
}

/// On a payment of the lists the bookkeeper adds a pair that moves part of it to another invoice; the page then
/// shows the account anew.
Result<> compensate_a_payment(Context& context)
{
    const AccountSettlement lists = settlement_of(context, owing_customer);
    const auto other =
        std::ranges::find(lists.charges, "2/25", [](const SettlementItem& item) { return item.key.dokument_k; });
    if (other == lists.charges.end() || lists.payments.empty())
        return Refusal{"not the lists of the book"};
    const CompensatingPair pair{.key = other->key, .amount = Amount::from_units(5'000)};
    if (auto added =
            add_compensating_pair(context.book(), SettlementKind::receivables, lists.payments.front().line, pair);
        !added)
        return added;
    settlement_of(context, owing_customer);
    return {};
}

Result<> register_a_demand(Context& context)
{
    const DemandLists lists = demand_lists(settlement_of(context, owing_customer), {2025, 3, 31});
    const Demand demand{.level = 2,
                        .opened = context.clock.now(),
                        .konto = owing_customer,
                        .as_of = {2025, 3, 31},
                        .prepared = {2025, 3, 31},
                        .amount = demanded_amount(lists),
                        .text_1 = "Wzywamy do zapłaty @KWOTA@",
                        .overdue = lists.overdue};
    if (lists.overdue.empty())
        return Refusal{"nothing overdue"};
    register_demand(context.book(), bookkeeper, context.clock.now(), "201-0000", demand);
    return {};
}

Result<> register_a_note(Context& context)
{
    const AccountSettlement lists = settlement_of(context, owing_customer);
    std::vector<NoteLine> lines;
    for (const SettlementItem& charge : lists.charges)
        lines.push_back(note_line(charge, charge_payments(lists, charge, InterestSettings())));
    if (lines.empty())
        return Refusal{"nothing to charge"};
    register_note(context.book(), {.user = bookkeeper, .moment = context.clock.now()},
                  {.numer = propose_note_number(context.book()),
                   .data_noty = {2025, 3, 31},
                   .konto = owing_customer,
                   .contractor = "ODBIORCA"},
                  lines);
    return {};
}

/// Post the files that a written path names, one after the other, as the posting window does.
Result<> post_files(Context& context, const QStringList& paths)
{
    for (const QString& path : paths)
        if (auto posted = post_table(context.book(), path, station_number, february); !posted)
            return posted;
    return {};
}

Result<> post_a_bank_file(Context& context)
{
    const StatementLine line{.bank = "61109010140000071219812874",
                             .numer = "12",
                             .data = {2025, 2, 20},
                             .symbol = "WB",
                             .kwota = Amount::from_units(12'345),
                             .konto_b = fill_knt("130"),
                             .konto = owing_customer,
                             .opis_1 = "Zapłata za FV 2/25",
                             .symbol_k = "FV",
                             .dokument_k = "2/25",
                             .z_dnia_k = {2025, 1, 10}};
    const auto files = bank_posting_files(std::span(&line, 1));
    if (!files)
        return files.refusal();
    const auto written = write_bank_postings(context.root.sys_dir, *files);
    return written ? post_files(context, *written) : written.refusal();
}

/// The closing balances become a file in the old year's folder, which the next year's book then posts on its first
/// day, as the year end does.
Result<> post_the_opening_balance(Context& context)
{
    OpeningBalanceOrder order;
    order.specified = true;
    order.receivables[0] = "201";
    const QString folder = context.root.sys_dir;
    if (const auto made = make_opening_balance(context.book(), SettlementRules(SettlementSettings()), order, folder,
                                               "BIL_OTW", context.clock.today());
        !made)
        return made.refusal();

    Context next = office_context(context.root.p_main);
    open_year(next, next_year);
    const auto file = PostingFile::read(opening_balance_path(folder, "BIL_OTW"), PostingFormat::table);
    if (!file)
        return file.refusal();
    if (const auto refusal = post_file(next.book(), next.fiscal_year, bookkeeper, next.clock, *file,
                                       {.data = {next_year, 1, 1}, .stanowisko = station_number}))
        return Refusal(*refusal);
    return {};
}

/// The book's own main tables, written as the DOS version keeps them, replace the book's.
Result<> import_a_predecessor(Context& context)
{
    context.open_book.reset();
    Book book(context.root.sys_dir, Book::Use::exclusive);
    const QString source = path_in(book.folder(), "dos");
    make_folder(source);
    const auto dos = [&](const auto& table) {
        write_dbf(path_in(source, table.name + QString(".DBF")), book.rows(table).all(), {CodePage::latin_852});
    };
    dos(ZAPISY);
    dos(KONTA);
    dos(CALY_ROK);
    dos(SYMBOLE);
    const auto imported = import_predecessor(book, source, DosLetters::latin_852);
    return imported ? Result<>() : imported.refusal();
}

const Action actions[] = {{"Posting", post_a_document},
                          {"PostingAFile", post_a_file},
                          {"MonthClose", close_the_month},
                          {"Rebuild", rebuild, "UPDATE KONTA SET saldo_wn = 1"},
                          {"Verification", verify, "ALTER TABLE ZAPISY ADD COLUMN obsolete"},
                          {"Pairing", pair_lines},
                          {"Connecting", connect_lines},
                          {"CompensatingPair", compensate_a_payment},
                          {"Demand", register_a_demand},
                          {"InterestNote", register_a_note},
                          {"BankFile", post_a_bank_file},
                          {"OpeningBalance", post_the_opening_balance, nullptr, true, true},
                          {"PredecessorImport", import_a_predecessor}};

/// Counts SQLite's writes to its files while it lives, and kills the process in place of the one numbered `fatal`.
class WriteCounter {
public:
    explicit WriteCounter(int fatal = 0)
    {
        count_ = 0;
        fatal_ = fatal;
        replace(reinterpret_cast<sqlite3_syscall_ptr>(write));
    }
    ~WriteCounter() { replace(nullptr); }

    int count() const { return count_; }

private:
    static void replace(sqlite3_syscall_ptr call)
    {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        for (const char* name : {"pwrite", "pwrite64"})
            if (files->xGetSystemCall(files, name))
                files->xSetSystemCall(files, name, call);
    }

    static ssize_t write(int file, const void* bytes, size_t size, off_t offset)
    {
        if (++count_ == fatal_)
            raise(SIGKILL);
        return pwrite(file, bytes, size, offset);
    }

    static inline int count_ = 0;
    static inline int fatal_ = 0;
};

class Interrupted : public testing::TestWithParam<Action> {
protected:
    void SetUp() override
    {
        fill_book();
        if (GetParam().into_next_year) {
            ASSERT_NO_FATAL_FAILURE(open_next_year());
            old_year = fingerprint(opened().book());
        }
        for (const auto& [kept, copy] : year_folders())
            std::filesystem::copy(kept.toStdString(), copy->path().toStdString(),
                                  std::filesystem::copy_options::recursive);
        before = reopened();

        {
            Context context = opened();
            const WriteCounter counter;
            QElapsedTimer timer;
            timer.start();
            ASSERT_EQ(attempt(context), "");
            microseconds = timer.nsecsElapsed() / 1000;
            writes = counter.count();
        }
        after = reopened();
        ASSERT_NE(after, before);
        ASSERT_GT(writes, 0);
        if (!GetParam().opens_balances)
            expect_plain_sums(Book(watched()));
    }

    /// Three months of documents with the first one closed, a file that waits and a document typed at the station.
    void fill_book()
    {
        Book book(folder);
        const QString file = book.file(posting_file);
        const auto write_file = [&](int serial) {
            std::vector<Dekret> rows;
            for (int document = 0; document < 20; ++document)
                std::ranges::copy(random_document(dice, QString("%1/%2").arg(serial).arg(document)),
                                  std::back_inserter(rows));
            write_posting_table(file, rows);
        };

        // One customer has paid its invoice in full, the other owes for one and part of another.
        const auto write_invoices = [&] {
            std::vector<Dekret> rows;
            const auto add = [&](const Account& konto, Side strona, int invoice, qint64 grosze, Date data_plat) {
                Dekret row{.symbol = "PK",
                           .dokument = QString("FV %1").arg(invoice),
                           .z_dnia = {2025, 1, 10},
                           .data_plat = data_plat,
                           .symbol_k = "FV",
                           .dokument_k = QString("%1/25").arg(invoice),
                           .z_dnia_k = {2025, 1, 10},
                           .kwota = Amount::from_units(grosze),
                           .konto = konto,
                           .strona = strona,
                           .opis = "faktura"};
                rows.push_back(row);
                row.konto = fill_knt("700");
                row.strona = opposite(strona);
                rows.push_back(row);
            };
            add(paying_customer, Side::wn, 1, 50'000, {2025, 1, 24});
            add(paying_customer, Side::ma, 1, 50'000, {});
            add(owing_customer, Side::wn, 2, 80'000, {2025, 1, 24});
            add(owing_customer, Side::wn, 3, 30'000, {2025, 2, 10});
            add(owing_customer, Side::ma, 3, 10'000, {});
            add(mistyped_customer, Side::wn, 4, 25'000, {2025, 1, 24});
            add(mistyped_customer, Side::ma, 5, 25'000, {});
            write_posting_table(file, rows);
        };

        Transaction transaction = book.write();
        for (const Month month : {february.previous(), february, february.next()}) {
            if (month > february)
                kon_m(book, office_year, office_year.first);
            write_file(month.month);
            accepted(post_table(book, file, 1, month));
        }
        book.insert(KONTA, {.konto = mistyped_customer, .rodzaj = "X", .opis = "ODBIORCA"});
        write_invoices();
        accepted(post_table(book, file, 2, february));
        write_file(0);
        type_document(*Station::claim(book, station_number, {}), random_document(dice, "typed"));
        if (GetParam().neglect)
            book.sql(GetParam().neglect).run();
        transaction.commit();
    }

    /// The next year's book as the year end makes it: its folder, the book verified there, and on its first opening
    /// the base data of this year and the bounds that the program proposes.
    void open_next_year() const
    {
        Context context = office_context(root.path());
        comm_ini(context);
        const QString made = accepted(create_year_folder(context.root, next_year));
        ASSERT_EQ(made, next_folder);
        wer_struc(made, Validation::on);

        Context next = office_context(root.path());
        comm_ini(next);
        accepted(enter_year_folder(next, next_folder));
        accepted(check_ver(next.root.sys_dir));
        accepted(open_all(next));
        ASSERT_TRUE(is_empty_book(next.book()));
        accepted(import_base_data(next.book(), folder, {}));
        ASSERT_FALSE(settle_active_month(next.book()));
        accepted(save_year_start(next.book(), propose_year_start(next.book(), next_year)));
    }

    /// The year folders that the test puts back, each with its copy from before the action.
    std::vector<std::pair<QString, const QTemporaryDir*>> year_folders() const
    {
        if (GetParam().into_next_year)
            return {{folder, &spare}, {next_folder, &spare_next}};
        return {{folder, &spare}};
    }

    /// The book that the action writes into.
    const QString& watched() const { return GetParam().into_next_year ? next_folder : folder; }
    const QTemporaryDir& watched_spare() const { return GetParam().into_next_year ? spare_next : spare; }

    /// Puts the year folders back as they were before the action. The copied book goes to the disk at once: else the
    /// action's first sync would carry all of it there, and a kill timed by the undisturbed run would come early.
    void start_over() const
    {
        for (const auto& [kept, copy] : year_folders()) {
            QDir(kept).removeRecursively();
            std::filesystem::copy(copy->path().toStdString(), kept.toStdString(),
                                  std::filesystem::copy_options::recursive);
            const int book = ::open(QFile::encodeName(Book::file_in(kept)).constData(), O_RDONLY);
            ASSERT_GE(book, 0);
            EXPECT_EQ(::fsync(book), 0);
            ::close(book);
        }
    }

    Context opened(int year = office_year.first.year) const
    {
        Context context = office_context(root.path());
        open_year(context, year);
        return context;
    }

    /// Opens the book that the action writes into as the program does, expects it whole and returns its fingerprint.
    /// The old year's book, which an action into the next year only reads, must stay whole and as it was.
    QByteArray reopened() const
    {
        if (GetParam().into_next_year) {
            const Context old = opened();
            expect_whole(old.book());
            EXPECT_EQ(fingerprint(old.book()), old_year);
        }
        const int year = GetParam().into_next_year ? next_year : office_year.first.year;
        const Context context = opened(year);
        expect_whole(context.book());
        EXPECT_EQ(context.fiscal_year, FiscalYear::calendar(year));
        return fingerprint(context.book());
    }

    /// What the user is told of the action's failure; nothing when it is reported as done.
    QString attempt(Context& context) const
    {
        try {
            return refusal_text(GetParam().run(context));
        } catch (const Error& error) {
            EXPECT_THAT(error.kind(), AnyOf(ErrorKind::io, ErrorKind::read_only, ErrorKind::denied)) << error.what();
            EXPECT_THAT(error.text(), AnyOf(HasText(folder), HasText(watched())));
            return error.text();
        }
    }

    /// Runs the action in a process that is killed; true when it had been reported as done by then.
    bool kill_during_action(int round)
    {
        // The clock finds the time around the commit as well; the count of writes always hits the commit itself.
        // The last write goes first, as it gives away any action that commits twice.
        const bool at_a_write = round % 2 == 0;
        const int moment = round == 0 ? writes - 1 : dice.below(at_a_write ? writes : microseconds * 5 / 4);
        Child child([&](const Child::Report& report) {
            Context context = opened();
            const WriteCounter counter(at_a_write ? 1 + moment : 0);
            if (!at_a_write)
                die_after(moment);
            accepted(GetParam().run(context));
            report("done");
            if (!at_a_write)
                pause();
        });
        EXPECT_EQ(child.wait(), Child::End::killed);
        return child.reports().contains("done");
    }

    Dice dice;
    QTemporaryDir root;
    QTemporaryDir spare;
    QTemporaryDir spare_next;
    const QString folder = make_office(root.path());
    const QString next_folder = root.path() + '/' + QString::number(next_year);
    QByteArray old_year;
    QByteArray before;
    QByteArray after;
    qint64 microseconds = 0;
    int writes = 0;
};

TEST_P(Interrupted, ByAKillItIsWhollyThereOrWhollyAbsent)
{
    const int kills = rounds("QAL_STRESS_KILLS", 8);
    int there = 0;
    int mid_transaction = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        start_over();
        const bool reported = kill_during_action(kill);
        mid_transaction += file_exists(Book::file_in(watched()) + "-journal");
        const QByteArray found = reopened();
        EXPECT_THAT(found, AnyOf(after, reported ? after : before));
        there += found == after;
    }
    EXPECT_GT(mid_transaction, 0);
    std::cout << GetParam().name << ": " << kills << " kills, " << mid_transaction << " inside the transaction, "
              << there << " wholly there, " << kills - there << " wholly absent\n";
}

TEST_P(Interrupted, ByAFullDiskItSaysSoAndWorksOnceThereIsRoom)
{
    // From no room at all, through room for the rollback journal alone, to room for the book as long as it is.
    const qint64 size = QFileInfo(Book::file_in(watched_spare().path())).size();
    for (const qint64 room : {0LL, 600LL, 1LL + dice.below(size / 16), size / 2 + dice.below(size / 2), size}) {
        SCOPED_TRACE(room);
        start_over();
        Context context = opened();
        QString message;
        {
            const auto full = disk_of(room);
            message = attempt(context);
        }
        EXPECT_TRUE(room > 600 || !message.isEmpty());
        if (!message.isEmpty()) {
            EXPECT_EQ(fingerprint(Book(watched())), before) << qPrintable(message);
            EXPECT_EQ(attempt(context), "");
        }
        context.open_book.reset();
        EXPECT_EQ(reopened(), after);
    }
}

TEST_P(Interrupted, ByAReadOnlyFolderItSaysSoAndChangesNothing)
{
    start_over();
    {
        Context context = opened();
        const auto no_writing = read_only(root.path());
        EXPECT_NE(attempt(context), "") << "with the book open already";

        context.open_book.reset();
        context.open_book = std::make_unique<Book>(folder);
        EXPECT_EQ(fingerprint(Book(watched())), before);
        EXPECT_NE(attempt(context), "") << "with the book opened there";
    }
    EXPECT_EQ(reopened(), before);
}

INSTANTIATE_TEST_SUITE_P(Actions, Interrupted, testing::ValuesIn(actions), testing::PrintToStringParamName());

/// The year of one office goes to a real server, and from there into another office's book by the transfer program,
/// which is killed on its way.
class InterruptedTransfer : public testing::Test {
protected:
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        if (!server)
            server = std::make_unique<MariaDbServer>();
        ASSERT_TRUE(server->running());
        {
            Book book(office);
            const QString file = book.file(posting_file);
            for (int serial = 0; serial < 5; ++serial) {
                std::vector<Dekret> rows;
                for (int document = 0; document < 40; ++document)
                    std::ranges::copy(random_document(dice, QString("%1/%2").arg(serial).arg(document)),
                                      std::back_inserter(rows));
                write_posting_table(file, rows);
                accepted(post_table(book, file, 1, office_year.first));
            }
        }
        QElapsedTimer timer;
        timer.start();
        const ProgramRun sent = transfer(office, "E", database);
        ASSERT_TRUE(sent.succeeded()) << sent.errors.toStdString();
        sending = timer.nsecsElapsed() / 1000;
        std::filesystem::copy(client.toStdString(), spare.path().toStdString(),
                              std::filesystem::copy_options::recursive);
        before = reopened();

        timer.start();
        const ProgramRun received = transfer(client, "I", database);
        ASSERT_TRUE(received.succeeded()) << received.errors.toStdString();
        receiving = timer.nsecsElapsed() / 1000;
        after = reopened();
        ASSERT_NE(after, before);
    }

    QStringList arguments(const QString& folder, const QString& type, const QString& name) const
    {
        return {server->address(),
                name,
                MariaDbServer::user,
                "-",
                "7",
                "2025",
                folder,
                type,
                "ALL",
                "201-0000#203-0000",
                "202-0000",
                "2025",
                "20250101",
                "20251231"};
    }

    ProgramRun transfer(const QString& folder, const QString& type, const QString& name) const
    {
        return run_program({built_program("qal_transfer"),
                            arguments(folder, type, name),
                            {},
                            QByteArray(MariaDbServer::password) + '\n'},
                           std::chrono::minutes(2));
    }

    /// Puts the receiving book back as it was before the import.
    void start_over() const
    {
        QDir(client).removeRecursively();
        std::filesystem::copy(spare.path().toStdString(), client.toStdString(),
                              std::filesystem::copy_options::recursive);
    }

    QByteArray reopened() const
    {
        Context context = office_context(client_root.path());
        open_year(context);
        expect_whole(context.book());
        return fingerprint(context.book());
    }

    /// Starts a transfer and kills it after so long, as connecting takes the first part of the time mostly in the
    /// later part, where it writes; true when it had ended by then.
    bool kill_transfer(const QString& folder, const QString& type, const QString& name, qint64 microseconds)
    {
        const qint64 delay = microseconds / 4 + dice.below(microseconds);
        QProcess companion;
        companion.start(built_program("qal_transfer"), arguments(folder, type, name));
        EXPECT_TRUE(companion.waitForStarted());
        QElapsedTimer running;
        running.start();
        // The password goes at once: the sleep below runs no event loop that would hand it over later.
        companion.write(QByteArray(MariaDbServer::password) + '\n');
        companion.closeWriteChannel();
        companion.waitForBytesWritten();
        QThread::usleep(std::max<qint64>(0, delay - running.nsecsElapsed() / 1000));
        const bool ended = companion.waitForFinished(0) || (::kill(pid_t(companion.processId()), SIGKILL), false);
        companion.waitForFinished();
        return ended && companion.exitStatus() == QProcess::NormalExit && companion.exitCode() == 0;
    }

    static inline std::unique_ptr<MariaDbServer> server;
    Dice dice;
    QTemporaryDir office_root;
    const QString office = make_office(office_root.path());
    QTemporaryDir client_root;
    const QString client = make_office(client_root.path());
    QTemporaryDir spare;
    const QString database = "biuro_" + QString::number(QRandomGenerator::global()->bounded(1'000'000'000));
    QByteArray before;
    QByteArray after;
    qint64 sending = 0;
    qint64 receiving = 0;
};

TEST_F(InterruptedTransfer, AKilledImportIsWhollyThereOrWhollyAbsent)
{
    const int kills = rounds("QAL_STRESS_KILLS", 8);
    int there = 0;
    int mid_transaction = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        start_over();
        const bool done = kill_transfer(client, "I", database, receiving);
        mid_transaction += file_exists(Book::file_in(client) + "-journal");
        const QByteArray found = reopened();
        EXPECT_THAT(found, AnyOf(after, done ? after : before));
        there += found == after;
    }
    EXPECT_GT(mid_transaction, 0);
    std::cout << "ServerReceiving: " << kills << " kills, " << mid_transaction << " inside the transaction, " << there
              << " wholly there, " << kills - there << " wholly absent\n";
}

TEST_F(InterruptedTransfer, AnImportWithoutRoomOrRightSaysSoAndChangesNothing)
{
    // The companion inherits the limit on its files, and the user that may not write.
    const qint64 size = QFileInfo(Book::file_in(client)).size();
    for (const qint64 room : {0LL, size / 2, -1LL}) {
        SCOPED_TRACE(room);
        start_over();
        ProgramRun received;
        if (room < 0) {
            const auto no_writing = read_only(client_root.path());
            received = transfer(client, "I", database);
        } else {
            const auto full = disk_of(room);
            received = transfer(client, "I", database);
        }
        EXPECT_FALSE(received.succeeded());
        EXPECT_THAT(transfer_report(received), HasText(Book::file_in(client))) << received.errors.toStdString();
        EXPECT_EQ(reopened(), before);
    }
}

TEST_F(InterruptedTransfer, AKilledSendingIsWhollyThereOrWhollyAbsent)
{
    // What reached the server shows in what a client then receives from there: the whole year, or nothing at all.
    const int kills = rounds("QAL_STRESS_KILLS", 8);
    int there = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        const QString name = database + "_" + QString::number(kill);
        const bool done = kill_transfer(office, "E", name, sending);
        start_over();
        const bool received = transfer(client, "I", name).succeeded();
        const QByteArray found = reopened();
        EXPECT_EQ(found, received ? after : before);
        EXPECT_TRUE(received || !done);
        there += received;
    }
    std::cout << "ServerSending: " << kills << " kills, " << there << " wholly there, " << kills - there
              << " wholly absent\n";
}

TEST(FileWithoutRoom, KeepsItsOldContentAndLeavesNothingBehind)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("ROK.MEM");
    replace_file(path, "old");
    // The short one fails only when its buffer is flushed.
    for (const int size : {200, 200'000}) {
        const auto full = disk_of(100);
        EXPECT_THROW(replace_file(path, QByteArray(size, 'x')), Error);
    }
    EXPECT_EQ(read_file(path), "old");
    EXPECT_THAT(list_files(folder.path()), testing::SizeIs(1));
}

} // namespace
} // namespace qal::stress
