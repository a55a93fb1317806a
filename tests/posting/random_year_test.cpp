/*
 * Fills a ledger with pseudo-random balanced documents over one year, closing months along the
 * way, and compares the stored figures with two independent answers. The first is a plain
 * summation over the journal lines, the second a rebuild run after stored balances have been
 * overwritten. The fixture records each account it posts to, with its kind, because the summation
 * works from that record and not from the chart.
 */
#include "ledger/accounts.h"
#include "ledger/month_close.h"
#include "ledger/periods.h"
#include "ledger/rebuild.h"
#include "posting/post_document.h"
#include "shell/seeds.h"
#include "support/ledger_test.h"

#include <random>

namespace qal {
namespace {

using Leaves = std::map<Account, QString>;
/// Every figure of every account in every month, those without a closed-month row included.
using AllFigures = std::map<std::tuple<Account, Month, Measure>, PeriodFigures>;

/// The figures by their definition, in bare integers: none of the ledger's arithmetic takes part.
PeriodFigures plain_sums(const std::vector<Zapis>& journal, const Leaves& leaves, const Account& account, Month month,
                         Measure measure)
{
    PeriodFigures sums;
    const auto add = [](Sides& sides, bool debit, qint64 units) {
        (debit ? sides.wn : sides.ma) += Amount::from_units(units);
    };
    for (const auto& [leaf, rodzaj] : leaves) {
        // A prefix match makes a parent account the sum of its leaves. Kind X leaves add nothing
        // to the parallel measure.
        if (!leaf.text().startsWith(account.short_form()) || (measure == Measure::parallel && rodzaj == "X"))
            continue;
        qint64 opening = 0;
        qint64 balance = 0;
        for (const Zapis& line : journal) {
            const Month posted{line.rok, line.miesiac};
            const bool is_opening = line.symbol == "BO";
            // Opening lines count in every month, even one before their own date, so a BO posted
            // in May also changes January.
            if (line.konto != leaf || (!is_opening && posted > month))
                continue;
            const qint64 thousandths = line.ilosc.units();
            // Quantities are rounded line by line to hundredths, halves away from zero: 1995 gives
            // 200, -1995 gives -200, 1994 gives 199.
            const qint64 units =
                measure == Measure::money ? line.kwota.units() : (thousandths + (thousandths < 0 ? -5 : 5)) / 10;
            const bool debit = line.strona == Side::wn;
            balance += debit ? units : -units;
            if (is_opening) {
                opening += debit ? units : -units;
            } else {
                add(posted == month ? sums.zom : sums.zop, debit, units);
                add(sums.zor, debit, units);
            }
        }
        // Openings and balances are netted within a leaf before being added, so a parent can show
        // both sides. Leaves at 300 and -100 give zsa 300 and 100, while zsz nets them to 200 and
        // -200.
        add(sums.zbo, opening > 0, std::abs(opening));
        add(sums.zsa, balance > 0, std::abs(balance));
        add(sums.zsz, true, balance);
        add(sums.zsz, false, -balance);
    }
    return sums;
}

class RandomYear : public LedgerTest, public testing::WithParamInterface<unsigned> {
protected:
    int draw(int choices) { return int(random() % choices); }

    /// Some accounts come into the chart only when they are first used, so closed months lack their rows.
    Account some_leaf()
    {
        const char* const second[] = {"000001", "000002", "00000A"};
        const int synthetic = draw(6);
        const int first = draw(3);
        // The segments are chosen so that no leaf is the parent of another; otherwise the prefix
        // match would count lines twice.
        const Account leaf = Account::from_segments(QString::number(100 + synthetic),
                                                    synthetic == 0 ? "0000" : "000" + QString::number(first + 1),
                                                    synthetic == 0 || first == 0 ? "000000" : second[draw(3)]);
        // A kind is drawn on every call, but only the first one for a leaf is kept and written to
        // the chart.
        if (leaves.try_emplace(leaf, QString("XMD"[draw(3)])).second)
            book.insert(KONTA, {.konto = leaf, .rodzaj = leaves[leaf]});
        return leaf;
    }

    void post_something(Month month)
    {
        const auto station = Station::claim(book, 1 + draw(3), {});
        std::vector<Dokum> lines(2 + draw(4));
        for (Dokum& line : lines) {
            line.konto = some_leaf();
            line.strona = draw(2) ? "WN" : "MA";
            line.kwota = Amount::from_units(draw(100'000) - 20'000);
            line.ilosc = Quantity::from_units(draw(10'000) - 2'000);
        }
        const Amount excess = totals(lines).difference();
        // The last line absorbs the imbalance: with debits 500 and credits 300, a debit line drops
        // by 200 and a credit line grows by 200.
        lines.back().kwota += lines.back().strona == Side::wn ? -excess : excess;
        station->append(lines);

        // Days stop at 28 so that the date exists in every month.
        const DocumentHeader header{
            .data = Date(month.year, month.month, 1 + draw(28)), .symbol = draw(8) ? "PK" : "BO", .dokument = "1"};
        ASSERT_EQ(refusal_text(post_document(book, year, {}, {}, *station, header).key), "");
    }

    AllFigures all_figures() const
    {
        const Transaction reading = book.read();
        AllFigures all;
        for (const Konto& row : book.rows(konta).all())
            for (Month month = year.first; month <= year.last; month = month.next())
                for (const Measure measure : {Measure::money, Measure::parallel})
                    all[{row.konto, month, measure}] = period_figures(book, def_salob(book, month, measure), row);
        return all;
    }

    std::mt19937 random{GetParam()};
    Leaves leaves;
};

TEST_P(RandomYear, PostingTheRebuildAndPlainSumsAgree)
{
    Transaction year_of_work = book.write();
    seed_book(book);
    book.set_active_month(year.first);
    // The month is drawn once, from 2 to 10, and captured, so the same one is skipped throughout.
    const auto stays_empty = [empty = 2 + draw(9)](Month month) { return month.month == empty; };
    post_something(year.first);
    for (Month month = year.first; month < year.last; month = month.next()) {
        if (month != year.first) {
            // The previous month is closed before this month's documents, which go only to this
            // month or the next, so none lands in a closed month.
            ASSERT_TRUE(kon_m(book, year, month.previous()));
        }
        for (int documents = draw(12); documents > 0; --documents) {
            if (const Month target = month.plus(draw(2)); !stays_empty(target))
                post_something(target);
        }
    }
    post_something(year.last);
    year_of_work.commit();

    const AllFigures posted = all_figures();
    const std::vector<Zapis> lines = journal();
    for (const auto& [key, figures] : posted) {
        const auto& [account, month, measure] = key;
        // An account with no recorded leaf beneath it must show zero figures.
        ASSERT_EQ(figures, plain_sums(lines, leaves, account, month, measure)) << account << ' ' << month;
    }

    const auto chart = book.rows(KONTA).all();
    // Overwriting stored values first proves that the rebuild recomputes them instead of leaving
    // them alone.
    book.set(book.rows(KONTA), &Konto::saldo_wn, 1_zl);
    book.set(book.rows(CALY_ROK), &CalyRok::rok_i_ma, 1_zl);
    ASSERT_FALSE(rebuild_ledger(book, year));
    EXPECT_EQ(book.rows(KONTA).all(), chart);
    EXPECT_TRUE(all_figures() == posted);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomYear, testing::Values(1U, 2025U, 77'777U));

} // namespace
} // namespace qal
