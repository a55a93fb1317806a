#include "ledger/month_close.h"
#include "platform/values/error.h"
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
        keep_trying([&] { return open_year(context), true; });
        return context;
    }

    /// Every fourth document arrives as a file; the others are typed.
    void post_documents(int number, const Child::Report& report) const
    {
        const Context context = open_copy();
        Book& book = context.book();
        const auto station = Station::claim(book, number, context.clock.now());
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

            const int ahead = dice.below(2);
            keep_trying([&] {
                const Month month = std::min(book.active_month().plus(ahead), office_year.last);
                const bool posted = from_file ? bool(post_table(book, file, number, month))
                                              : bool(post_typed(book, *station, dokument, month));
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
            const int due = stations * documents_each * month.month / months;
            keep_trying([&] { return book.rows(ZAPISY).where(&Zapis::zapis, 1).count() >= due; });
            keep_trying([&] { return kon_m(book, office_year, month) || book.active_month() > month; });
        }
    }

    const int documents_each = rounds("QAL_STRESS_DOCUMENTS", 6);
    QTemporaryDir root;
    const QString folder = make_office(root.path());
};

TEST_F(Crowd, TwentyStationsPostWhileAnotherCopyClosesMonths)
{
    std::deque<Child> copies;
    for (int station = 1; station <= stations; ++station)
        copies.emplace_back([&](const Child::Report& report) { post_documents(station, report); });
    copies.emplace_back([&](const Child::Report&) { close_months(); });

    QStringList reported;
    for (Child& copy : copies) {
        ASSERT_EQ(copy.wait(), Child::End::finished);
        reported += copy.reports();
    }
    const qsizetype refusals = reported.removeAll("refused");
    ASSERT_EQ(reported.size(), stations * documents_each);

    Book book(folder);
    std::map<JournalKey, std::vector<Zapis>> documents;
    book.rows(zapisy1).for_each([&](const Zapis& line) { documents[JournalKey::of(line)].push_back(line); });
    std::set<int> numbers;
    for (const auto& [key, lines] : documents) {
        const QString found = summary(lines, key.month(), key.stanowisko);
        EXPECT_TRUE(reported.removeOne(found)) << "not reported as posted: " << qPrintable(found);
        // A document from a file takes no number from its symbol.
        EXPECT_TRUE(lines.front().numer == 0 || numbers.insert(lines.front().numer).second) << lines.front();
    }
    EXPECT_THAT(reported, testing::IsEmpty()) << "reported as posted, but not in the journal";
    EXPECT_EQ(std::ssize(numbers), book.rows(symbole).key("PK").first()->numer);
    EXPECT_EQ(book.active_month(), office_year.last);
    expect_plain_sums(book);
    expect_whole(book);
    std::cout << "crowd: " << documents.size() << " documents, " << book.rows(ZAPISY).count() << " lines, "
              << months - 1 << " month closes, " << refusals << " postings refused and repeated\n";
}

} // namespace
} // namespace qal::stress
