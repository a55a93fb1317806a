#include "bench/algorithms.h"

#include "platform/files/paths.h"
#include "reports/algorithm_evaluation.h"
#include "shell/tables/chart.h"
#include "support/book_test.h"

#include <stdexcept>

namespace qal::bench {

namespace {

constexpr int rows = 50;

/// Every kind of reference: one account, a level by pattern, the whole chart, rows, results and parameters.
std::vector<AlgRow> algorithm()
{
    const QString formulas[] = {R"(@100!SA!WN@+@101!SA!WN@)",
                                R"(@2??!OM!MA@)",
                                R"(@201-????!SA!WN@)",
                                R"(@4??-????-??????!OR!WN@)",
                                R"(@???!SZ!WN@)",
                                R"(@7??!OP!MA@-@001@)",
                                "@002@*@P01@",
                                "(@003@>0)*@003@",
                                "@W01@+@O01@+@004@/2",
                                "@005@-@006@+@007@"};
    std::vector<AlgRow> made;
    for (int place = 1; place <= rows; ++place) {
        const int kind = (place - 1) % 10;
        // Row references point back at the rows of the same round of ten.
        QString formula = formulas[kind];
        const int round = (place - 1) / 10 * 10;
        for (int referred = 7; referred >= 1; --referred)
            formula.replace(QString("@%1@").arg(referred, 3, 10, QChar('0')),
                            QString("@%1@").arg(round + referred, 3, 10, QChar('0')));
        made.push_back({.pozycja = place,
                        .nazwa = QString("Wiersz %1").arg(place),
                        .status = "A",
                        .algorytm = formula,
                        .rodzaj = kind == 0 ? QString("W%1").arg(place / 10 + 1, 2, 10, QChar('0')) : QString()});
    }
    return made;
}

} // namespace

void make_earlier_years(const Book& book, const QString& working_root)
{
    const std::vector<Konto> chart = book.rows(KONTA).all();
    const std::vector<CalyRok> closed = book.rows(CALY_ROK).all();
    const Month active = book.active_month();
    for (const int back : {1, 2}) {
        Book earlier =
            new_book(path_in(working_root, QString::number(active.year - back)), {active.year - back, active.month});
        Transaction transaction = earlier.write();
        for (const Konto& account : chart)
            earlier.insert(KONTA, account);
        for (CalyRok month : closed) {
            month.rok -= back;
            earlier.insert(CALY_ROK, month);
        }
        transaction.commit();
    }
}

AlgorithmRuns evaluate_algorithm(Book& book, const QString& working_root)
{
    constexpr int runs = 3;
    const WorkingRoot root{.p_main = working_root};
    const Month month = book.active_month().previous();
    const ParameterValues parameters{Decimal<5>::whole(2)};
    AlgorithmRuns measured;
    // The open book is read as it is, so the evaluation should open it no more; the earlier ones once each.
    for (int year = month.year; year > month.year - 3; --year)
        measured.openings.push_back({year, 0});
    const auto opened = [&](int year) {
        return Database::times_opened(Book::file_in(year == month.year ? book.folder() : root.year_folder(year)));
    };
    measured.time = median_of(runs, [&] {
        std::vector<AlgRow> evaluated = algorithm();
        std::vector<int> before;
        for (const BookOpenings& book_openings : measured.openings)
            before.push_back(opened(book_openings.year));
        MonthEvaluation result;
        const Duration time = timed([&] {
            result = licz_alg({book, root}, evaluated, parameters, month, {.year_before = true, .older = true},
                              month.last_day());
        });
        if (result.years != 3 || !result.faults.empty())
            throw std::runtime_error("the algorithm took " + std::to_string(result.years) +
                                     " years: " + result.faults.text().toStdString());
        for (size_t index = 0; index < before.size(); ++index) {
            BookOpenings& book_openings = measured.openings[index];
            book_openings.times = std::max(book_openings.times, opened(book_openings.year) - before[index]);
        }
        return time;
    });
    return measured;
}

} // namespace qal::bench
