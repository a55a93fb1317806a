/*
 * Sets twenty-one real processes at a time on one office's book and then checks that the book
 * holds exactly what they reported. The fixture makes the office, each child opens its own copy
 * after the fork, and whatever is refused or finds the book busy is tried again. Posters wait for
 * the active month to advance while the closing process waits for enough postings, so the two
 * formulas that pace them must be changed together. Only when all children have ended does the
 * test open the book and match their reports against its rows.
 */
#include "ledger/month_close.h"
#include "platform/values/error.h"
#include "sample_book/firm.h"
#include "settlement/additional_entries.h"
#include "settlement/pairing.h"
#include "shell/settings/settlement_settings.h"
#include "stress/child.h"
#include "stress/office.h"
#include "support/ledger_test.h"

#include <QDeadlineTimer>
#include <QThread>
#include <deque>

namespace qal::stress {
namespace {

constexpr int stations = 20;
constexpr int months = 12;

/// Does what a user does who is told that the book is busy: tries again, until `attempt` returns true.
void keep_trying(const std::function<bool()>& attempt)
{
    // A false result and a busy error both lead to another try after 20 ms. Any other error leaves
    // at once and, inside a child, ends that process as failed. The whole attempt runs again, so
    // it must bear repetition.
    for (const QDeadlineTimer patience(std::chrono::minutes(4)); !patience.hasExpired(); QThread::msleep(20)) {
        try {
            if (attempt())
                return;
        } catch (const Error& error) {
            if (error.kind() != ErrorKind::busy)
                throw;
        }
    }
    throw std::runtime_error("gave up waiting for the other copies");
}

/// A document as its poster reports it and as the journal must hold it.
template <class Line>
QString summary(const std::vector<Line>& lines, Month month, int station)
{
    // Takes at least one line, as it reads the front one. The texts are later compared whole, so
    // the poster's rows and the journal's lines must come in the same order.
    QString text = QString("%1 in %2 at %3:").arg(lines.front().dokument).arg(month.month).arg(station);
    for (const Line& line : lines)
        text += ' ' + line.konto.text() + line.strona + line.kwota.text();
    return text;
}

class Crowd : public testing::Test {
protected:
    Context open_copy() const
    {
        Context context = office_context(root.path());
        // Opening can itself meet a book that another process holds, so it is repeated like any
        // other step.
        keep_trying([&] { return open_year(context), true; });
        return context;
    }

    /// Every fourth document arrives as a file; the others are typed.
    void post_documents(int number, const Child::Report& report) const
    {
        const Context context = open_copy();
        Book& book = context.book();
        const auto station = Station::claim(book, number, context.clock.now());
        // The station's number in the name keeps two processes from writing the same file; a
        // station reuses its own for the next document.
        const QString file = root.filePath(QString("PK%1.QAL").arg(number));
        Dice dice(number);
        for (int done = 0; done < documents_each; ++done) {
            // Nobody runs far ahead of the closes, so each of them falls among the postings.
            keep_trying([&] { return book.active_month().month >= done * months / documents_each; });
            const QString dokument = QString("%1/%2").arg(number).arg(done);
            const std::vector<Dekret> rows = random_document(dice, dokument);
            const bool from_file = (number + done) % 4 == 0;
            if (from_file)
                write_posting_table(file, rows);
            else
                keep_trying([&] { return type_document(*station, rows), true; });

            // Drawn outside the retried part, so the number of retries does not shift the
            // station's later choices.
            const int ahead = dice.below(2);
            keep_trying([&] {
                // The month is worked out anew on each attempt, because a close may have moved the
                // active month since the last one. In the last month, one ahead is cut back to
                // that month.
                const Month month = std::min(book.active_month().plus(ahead), office_year.last);
                const bool posted = from_file ? bool(post_table(book, file, number, month))
                                              : bool(post_typed(book, *station, dokument, month));
                // Written once the posting has returned. A busy error skips this line, so
                // "refused" counts only the attempts that were answered with a refusal.
                report(posted ? summary(rows, month, number) : "refused");
                return posted;
            });
        }
    }

    void close_months() const
    {
        const Context context = open_copy();
        Book& book = context.book();
        for (Month month = office_year.first; month < office_year.last; month = month.next()) {
            // With 20 stations and 6 documents each, January waits for 10 rows and November for
            // 110. The posters can always get that far: in January each may already post its
            // document 0, which makes 20. A higher threshold could leave both sides waiting for
            // each other.
            const int due = stations * documents_each * month.month / months;
            keep_trying([&] { return book.rows(ZAPISY).where(&Zapis::zapis, 1).count() >= due; });
            // A month that already lies behind the active one counts as done, whatever the close
            // itself answered.
            keep_trying([&] { return kon_m(book, office_year, month) || book.active_month() > month; });
        }
    }

    const int documents_each = rounds("QAL_STRESS_DOCUMENTS", 6);
    QTemporaryDir root;
    const QString folder = make_office(root.path());
};

TEST_F(Crowd, TwentyStationsPostWhileAnotherCopyClosesMonths)
{
    // A Child can be neither copied nor moved, and a deque adds elements at its end without moving
    // the others.
    std::deque<Child> copies;
    // The child never comes back from the constructor, so only the test process goes on with the
    // loop. The reference to `station` is sound because the fork copies the memory with the value
    // of that moment.
    for (int station = 1; station <= stations; ++station)
        copies.emplace_back([&](const Child::Report& report) { post_documents(station, report); });
    copies.emplace_back([&](const Child::Report&) { close_months(); });

    QStringList reported;
    for (Child& copy : copies) {
        // On a failure the test returns here, and the destructors of the remaining copies kill
        // those that still run.
        ASSERT_EQ(copy.wait(), Child::End::finished);
        reported += copy.reports();
    }
    // Once the refusals are taken out, one line per posted document remains: 20 * 6 = 120 in the
    // short run.
    const qsizetype refusals = reported.removeAll("refused");
    ASSERT_EQ(reported.size(), stations * documents_each);

    Book book(folder);
    std::map<JournalKey, std::vector<Zapis>> documents;
    book.rows(zapisy1).for_each([&](const Zapis& line) { documents[JournalKey::of(line)].push_back(line); });
    std::set<int> numbers;
    for (const auto& [key, lines] : documents) {
        const QString found = summary(lines, key.month(), key.stanowisko);
        // Each match uses up one report, so a document that stands in the journal twice finds
        // nothing the second time, and one that was lost stays behind in the list.
        EXPECT_TRUE(reported.removeOne(found)) << "not reported as posted: " << qPrintable(found);
        // A document from a file takes no number from its symbol.
        EXPECT_TRUE(lines.front().numer == 0 || numbers.insert(lines.front().numer).second) << lines.front();
    }
    EXPECT_THAT(reported, testing::IsEmpty()) << "reported as posted, but not in the journal";
    // As the numbers are distinct, their count equals the symbol's counter only when none was
    // skipped: 1, 2 and 3 agree with a counter of 3, while 1, 2 and 4 give three numbers against a
    // counter of 4.
    EXPECT_EQ(std::ssize(numbers), book.rows(symbole).key("PK").first()->numer);
    EXPECT_EQ(book.active_month(), office_year.last);
    expect_plain_sums(book);
    expect_whole(book);
    std::cout << "crowd: " << documents.size() << " documents, " << book.rows(ZAPISY).count() << " lines, "
              << months - 1 << " month closes, " << refusals << " postings refused and repeated\n";
}

/// The settlement key of invoice `number` of a customer.
SettlementKey invoice_key(int number)
{
    return {"FV", QString("FV %1/25").arg(number), {2025, 1, 10}};
}

void put_key(int invoice, Dekret& row)
{
    const SettlementKey key = invoice_key(invoice);
    row.symbol_k = key.symbol_k;
    row.dokument_k = key.dokument_k;
    row.z_dnia_k = key.z_dnia_k;
}

/// Ten stations pay invoices of two customers while ten copies pair the customers' lines and add compensating entries
/// to them, and one more closes the months.
class SettlementCrowd : public Crowd {
protected:
    // In the short run ten posters make 60 payments for 20 keys, ten invoices for each of the two
    // customers.
    static constexpr int posters = 10;
    static constexpr int pairers = 10;
    /// About three payments fall on each invoice, so many keys balance at some moment and many overshoot.
    const int invoices = std::max(8, posters* documents_each / 6);
    static constexpr std::array customers{"201-0001", "201-0002"};

    /// An invoice of 100.00 on each key, and payments of 25.00 or 50.00 make keys balance often.
    void post_invoices() const
    {
        // This book closes when the function returns, before the test starts its first child.
        Book book(folder);
        std::vector<Dekret> rows;
        for (const char* customer : customers)
            for (int number = 1; number <= invoices; ++number) {
                Dekret row{.symbol = "PK",
                           .dokument = QString("FV %1 %2").arg(customer).arg(number),
                           .z_dnia = {2025, 1, 10},
                           .kwota = Amount::from_units(10'000),
                           .konto = fill_knt(customer),
                           .strona = "WN",
                           .opis = "faktura"};
                put_key(number, row);
                rows.push_back(row);
                // The second row carries the same amount and key on the opposite side, so every
                // invoice balances.
                row.konto = fill_knt("700");
                row.strona = "MA";
                rows.push_back(row);
            }
        const QString file = root.filePath("FV.QAL");
        write_posting_table(file, rows);
        // Station 20 lies outside the posters' numbers, 1 to 10.
        sample::accepted(post_table(book, file, 20, office_year.first));
    }

    void post_payments(int number, const Child::Report& report) const
    {
        const Context context = open_copy();
        Book& book = context.book();
        const auto station = Station::claim(book, number, context.clock.now());
        const QString file = root.filePath(QString("WB%1.QAL").arg(number));
        // Posters draw from streams 101 to 110 and pairers from 201 to 210, so a poster and a
        // pairer of the same number make different choices.
        Dice dice(100 + number);
        for (int done = 0; done < documents_each; ++done) {
            keep_trying([&] { return book.active_month().month >= done * months / documents_each; });
            const QString dokument = QString("WB %1/%2").arg(number).arg(done);
            Dekret payment{.symbol = "PK",
                           .dokument = dokument,
                           .z_dnia = {2025, 1, 15},
                           .kwota = Amount::from_units(2'500 * (1 + dice.below(2))),
                           .konto = fill_knt("130"),
                           .strona = "WN",
                           .opis = "wpłata"};
            // The draw starts at 0 and the invoices at 1. Both rows of the payment get the key, as
            // the second is copied from the first afterwards.
            put_key(1 + dice.below(invoices), payment);
            std::vector<Dekret> rows{payment, payment};
            rows[1].konto = fill_knt(dice.pick(customers));
            rows[1].strona = "MA";
            const bool from_file = (number + done) % 4 == 0;
            if (from_file)
                write_posting_table(file, rows);
            else
                keep_trying([&] { return type_document(*station, rows), true; });
            keep_trying([&] {
                const Month month = std::min(book.active_month().plus(dice.below(2)), office_year.last);
                const bool posted = from_file ? bool(post_table(book, file, number, month))
                                              : bool(post_typed(book, *station, dokument, month));
                if (posted)
                    report("paid");
                return posted;
            });
        }
    }

    /// Each pairing stamps a second after the last stamp it finds, so the stamps' order is the order of the pairings.
    void pair_lines(int number, const Child::Report& report) const
    {
        const Context context = open_copy();
        Book& book = context.book();
        const SettlementRules rules{SettlementSettings()};
        Dice dice(200 + number);
        for (int done = 0; done < documents_each; ++done) {
            const Account customer = fill_knt(dice.pick(customers));
            // About half the rounds add a compensating pair first; every round then pairs the
            // account.
            if (dice.below(2) == 0) {
                keep_trying([&] {
                    const std::vector<Zapis> paid =
                        book.rows(zapisy3).key(customer).where(&Zapis::strona, Side(Side::ma)).all();
                    // Before the customer's first payment there is nothing to compensate, so the
                    // step counts as done and reports nothing.
                    if (paid.empty())
                        return true;
                    const Zapis& line = dice.pick(paid);
                    const Amount amount = Amount::from_units(100 * (1 + dice.below(50)));
                    sample::accepted(add_compensating_pair(book, SettlementKind::receivables, line,
                                                           {invoice_key(1 + dice.below(invoices)), amount}));
                    // Reported only after the pair was accepted, so an attempt that ended busy
                    // leaves no trace. The identity has no spaces, which lets the test split the
                    // line into three words.
                    report(QString("pair %1 %2").arg(line_identity(line)).arg(amount.units()));
                    return true;
                });
            }
            keep_trying([&] {
                // The latest stamp is read inside the same write transaction that pairs the lines.
                // Were it read earlier, another process could stamp in between and two pairings
                // would share one second.
                Transaction transaction = book.write();
                DateTime last = office_clock().now();
                // Compensating entries are stamped too, so the latest time may stand in either
                // table.
                Statement stamps = book.sql("SELECT time_upd FROM ZAPISY WHERE rozlicz = 'R' UNION ALL "
                                            "SELECT time_upd FROM ZAP_DOD WHERE rozlicz = 'R'");
                while (stamps.next())
                    last = std::max(last, stamps.get<DateTime>(0));
                analyse_account(book, {last.plus_seconds(1), number}, rules, {}, customer);
                transaction.commit();
                return true;
            });
        }
    }

    void close_months_after_payments() const
    {
        const Context context = open_copy();
        Book& book = context.book();
        for (Month month = office_year.first; month < office_year.last; month = month.next()) {
            // January waits for 1 + 10 * 6 * 1 / 12 = 6 rows and November for 56, which the
            // posters can reach under their own waiting rule.
            const int due = 1 + posters * documents_each * month.month / months;
            keep_trying([&] { return book.rows(ZAPISY).where(&Zapis::zapis, 1).count() >= due; });
            keep_trying([&] { return kon_m(book, office_year, month) || book.active_month() > month; });
        }
    }

    // Names a journal line by five fields that its additional entries repeat, so a row of either
    // table leads to the same text.
    static QString line_identity(const Zapis& line)
    {
        return QString("%1.%2.%3.%4.%5")
            .arg(line.rok)
            .arg(line.miesiac)
            .arg(line.stanowisko)
            .arg(line.pozycja)
            .arg(line.zapis);
    }
};

TEST_F(SettlementCrowd, TenPairAndCompensateWhileTenPayAndAnotherClosesMonths)
{
    post_invoices();
    std::deque<Child> copies;
    for (int number = 1; number <= posters; ++number)
        copies.emplace_back([&](const Child::Report& report) { post_payments(number, report); });
    for (int number = 1; number <= pairers; ++number)
        copies.emplace_back([&](const Child::Report& report) { pair_lines(number, report); });
    copies.emplace_back([&](const Child::Report&) { close_months_after_payments(); });

    QStringList reported;
    for (Child& copy : copies) {
        ASSERT_EQ(copy.wait(), Child::End::finished);
        reported += copy.reports();
    }
    // Takes out the payments and leaves the "pair" lines, which are matched further down.
    ASSERT_EQ(reported.removeAll("paid"), posters * documents_each);

    Book book(folder);
    EXPECT_EQ(book.active_month(), office_year.last);
    expect_plain_sums(book);
    expect_whole(book);
    const Transaction reading = book.read();
    struct KeyLines {
        std::map<DateTime, std::vector<Zapis>> stamped; ///< by the pairing that stamped them, in the pairings' order
        Amount open;                                    ///< charges less payments
        bool has_charge = false;
    };
    std::map<std::pair<Account, std::tuple<QString, QString, Date>>, KeyLines> keys;
    std::map<QString, std::vector<Amount>> compensating;
    int stamped_lines = 0;
    for (const Table<Zapis>* table : {&ZAPISY, &ZAP_DOD})
        for (const char* customer : customers)
            book.rows(table == &ZAPISY ? zapisy3 : zap_d3).key(fill_knt(customer)).for_each([&](const Zapis& line) {
                KeyLines& key = keys[{line.konto, {line.symbol_k, line.dokument_k, line.z_dnia_k}}];
                const bool charge = line.strona == Side(Side::wn);
                // Charges add and payments subtract: 100.00 charged with 50.00 and 25.00 paid
                // leaves 25.00, and another 50.00 turns it into -25.00.
                key.open += charge ? line.kwota : -line.kwota;
                key.has_charge |= charge;
                if (line.rozlicz.is_settled()) {
                    key.stamped[line.time_upd].push_back(line);
                    ++stamped_lines;
                }
                if (table == &ZAP_DOD)
                    compensating[line_identity(line)].push_back(line.kwota);
            });

    // Each pairing saw the key whole and balanced: what it stamped and all that was stamped before it.
    for (const auto& [key, lines] : keys) {
        // The balance runs on across the groups and must be zero after each. A first group of
        // 100.00 less two payments of 50.00 reaches zero; a later one must then cancel out by
        // itself, such as a payment of 25.00 with a compensating -25.00.
        Amount balance;
        bool charged = false;
        for (const auto& [time, group] : lines.stamped) {
            std::set<int> pairings;
            for (const Zapis& line : group) {
                balance += line.strona == Side(Side::wn) ? line.kwota : -line.kwota;
                charged |= line.strona == Side(Side::wn);
                // Two workers under one time would mean that two pairings had not seen each
                // other's stamps.
                pairings.insert(line.prac_upd);
            }
            EXPECT_TRUE(charged && balance.is_zero() && pairings.size() == 1)
                << key.first << ' ' << qPrintable(std::get<1>(key.second)) << " stamped at " << time;
        }
    }

    // A pair is two rows on one journal line, of one amount with both signs.
    int pairs = 0;
    for (const QString& line : reported.filter("pair ")) {
        const QStringList words = line.split(' ');
        // A reference, so that the erasures below reach the map. A line without entries gets an
        // empty list here, and the search then fails.
        std::vector<Amount>& rows = compensating[words[1]];
        const Amount amount = Amount::from_units(words[2].toLongLong());
        for (const Amount row : {amount, -amount}) {
            const auto found = std::ranges::find(rows, row);
            ASSERT_NE(found, rows.end()) << qPrintable(line);
            // Each pair uses up its own two rows, so two equal pairs on one line need four.
            rows.erase(found);
        }
        ++pairs;
    }
    for (const auto& [line, rows] : compensating)
        EXPECT_THAT(rows, testing::IsEmpty()) << "entries on " << qPrintable(line) << " that nobody added";

    // The open items as the settlements page shows them, against the sums above.
    for (const char* customer : customers) {
        std::map<std::tuple<QString, QString, Date>, Amount> shown;
        // Without stamping, the analysis only lists the items and leaves the lines as the pairers
        // left them.
        const AccountSettlement lists =
            analyse_account(book, {}, SettlementRules(SettlementSettings()), {.stamp = false}, fill_knt(customer));
        for (const SettlementItem& charge : lists.charges)
            if (charge.open)
                shown[{charge.key.symbol_k, charge.key.dokument_k, charge.key.z_dnia_k}] = *charge.open;
        std::map<std::tuple<QString, QString, Date>, Amount> computed;
        // Balanced keys are left out, while an overpaid one is expected with its negative sum:
        // 100.00 charged and 125.00 paid gives -25.00.
        for (const auto& [key, lines] : keys)
            if (key.first == fill_knt(customer) && lines.has_charge && !lines.open.is_zero())
                computed[key.second] = lines.open;
        EXPECT_EQ(shown, computed) << customer;
    }
    std::cout << "settlementCrowd: " << posters * documents_each << " payments, " << pairers * documents_each
              << " pairings, " << pairs << " compensating pairs, " << stamped_lines << " lines stamped, " << months - 1
              << " month closes\n";
}

} // namespace
} // namespace qal::stress
