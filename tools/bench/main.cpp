#include "bench/algorithms.h"
#include "bench/bank_files.h"
#include "bench/crm_tasks.h"
#include "bench/invoice_sources.h"
#include "bench/journal_tools.h"
#include "bench/memory.h"
#include "bench/opening_balance.h"
#include "bench/predecessor_import.h"
#include "bench/scoreboard.h"
#include "bench/server_transfer.h"
#include "bench/settlements.h"
#include "bench/turnovers.h"
#include "bench/workplace.h"
#include "platform/files/paths.h"
#include "sample_book/sample_book.h"
#include "shell/tables/journal.h"
#include "support/ui/off_screen.h"

#include <iostream>

namespace qal::bench {
namespace {

/// One kind of work that must not grow with the book, timed on both.
struct Comparison {
    const char* name;
    std::function<Duration(const BookCopy&)> work;
    std::vector<Duration> small = {};
    std::vector<Duration> large = {};
};

/// The books take turns, so that a busy spell of the machine slows both alike.
void compare_books(Workplace& place, const BookCopy& small, const BookCopy& large, Scoreboard& board)
{
    constexpr int rounds = 9;
    Comparison rows[] = {
        {"open the book to the main window", [&](const BookCopy& copy) { return place.open_book(copy); }},
        {"journal: change the order", [&](const BookCopy&) { return place.change_order(); }},
        {"journal: jump to a month", [&](const BookCopy&) { return place.jump_to_month(); }},
        {"journal: jump to the end", [&](const BookCopy&) { return place.jump_to_end(); }},
        {"journal: page down", [&](const BookCopy&) { return place.page_down(); }},
        {"post a document of 4 lines", [&](const BookCopy&) { return place.post_document(); }},
    };
    for (int round = 0; round < rounds; ++round) {
        for (Comparison& row : rows)
            row.small.push_back(row.work(small));
        for (Comparison& row : rows)
            row.large.push_back(row.work(large));
    }
    const Comparison& opening = rows[0];
    board.faster(opening.name, median(opening.large), 20);
    for (const Comparison& row : rows)
        board.as_fast(row.name, median(row.large), median(row.small));
}

/// The retail customer's account holds 2 % of each book's lines; the books take turns here too.
void compare_settlements(Workplace& place, const BookCopy& small_copy, Scoreboard& board)
{
    constexpr int rounds = 3;
    Book& large = place.book();
    Book small(sample_year_folder(small_copy.path()));
    const Account retail(sample_retail_customer);
    std::vector<Duration> small_times;
    std::vector<Duration> large_times;
    for (int round = 0; round < rounds; ++round) {
        small_times.push_back(pair_account(small, retail));
        large_times.push_back(pair_account(large, retail));
    }
    const char* work = "settlements: open and pair an account";
    board.within(work, median(large_times), Duration(100));
    board.as_fast_per_item(work, median(large_times), lines_of(large, retail), median(small_times),
                           lines_of(small, retail));
    board.against("settlements: the list of Należności", receivables_list(large), "a plain pass",
                  plain_pass_over_receivables(large), 2);
    board.against("settlements: the ageing report of all accounts", ageing_pass(large), "a plain scan",
                  plain_scan_of_settled_accounts(large), 2);

    // The charges grid of the account above, unpaired, so that its 20,000 lines are listed, against the journal's.
    std::vector<Duration> journal_times;
    std::vector<Duration> charges_times;
    for (int round = 0; round < rounds; ++round) {
        journal_times.push_back(place.journal_page_down());
        charges_times.push_back(place.settlements_page_down());
    }
    board.against("settlements: page down the charges", median(charges_times), "the journal's", median(journal_times),
                  1.5);
}

/// The two journal tools of the options page pass over the whole journal as the turnovers do.
void compare_journal_tools(Workplace& place, Scoreboard& board, Duration scan)
{
    board.against("Usuń: the lines entered in a period", removal_pass(place.book()), "a plain scan", scan, 2);
    board.against("the clean-up of card re-postings", card_cleanup_pass(place.book()), "a plain scan", scan, 2);
}

/// Each sums a year of the large book in one pass, so it must not take much longer than reading the lines once.
void compare_turnovers(Workplace& place, Scoreboard& board)
{
    const Duration scan = plain_scan_of_journal(place.book());
    board.against("Obroty według kategorii over the year", category_turnover_pass(place.book()), "a plain scan", scan,
                  2);
    board.against("Obroty według klucza over the year", key_turnover_pass(place.book()), "a plain scan", scan, 2);
    board.against("the ranking of all accounts over the year", ranking_pass(place.book()), "a plain scan", scan, 2);
    compare_journal_tools(place, board, scan);
    board.within("pok_bez: the first screen", place.uncategorised_window(), Duration(100));
}

/// The CRM page pages its list by key, so a hundred thousand tasks show as quickly as a few.
void time_crm_page(Workplace& place, Scoreboard& board)
{
    add_crm_tasks(place.book(), 100'000);
    board.within("CRM page: the first screen of 100,000 tasks", place.crm_page(), Duration(100));
}

/// A printout that grows with its lines, printed in turns on both books.
struct Printing {
    const char* name;
    Printed (Workplace::*print)(const QString& path);
    qint64 (*lines)(Workplace& place);
    std::vector<Printed> small = {};
    std::vector<Printed> large = {};
    qint64 small_lines = 0;
    qint64 large_lines = 0;
};

Duration median_time(const std::vector<Printed>& prints)
{
    std::vector<Duration> times;
    for (const Printed& print : prints)
        times.push_back(print.time);
    return median(times);
}

qint64 most_memory(const std::vector<Printed>& prints)
{
    return std::ranges::max(prints, {}, &Printed::peak_kilobytes).peak_kilobytes;
}

qint64 all_lines(Workplace& place)
{
    return place.book().rows(ZAPISY).count();
}

/// Each lasts minutes on the large book, more than the driver would wait for one action.
void compare_printouts(Workplace& place, const BookCopy& small, const BookCopy& large, Scoreboard& board)
{
    using namespace std::chrono_literals;
    constexpr int rounds = 3;
    constexpr Duration todays_page = 2.8ms;
    constexpr int most_megabytes = 250;
    Printing rows[] = {
        {"print the journal of the year", &Workplace::print_journal, all_lines},
        {"print December's revenue book", &Workplace::print_revenue_book, all_lines},
        {"print the busiest account's entries", &Workplace::print_entries,
         [](Workplace& place) { return place.busiest_account_lines(); }},
    };
    place.set_patience(1h);
    // The books take turns, as in `compare_books`.
    for (int round = 0; round < rounds; ++round) {
        for (const BookCopy* copy : {&small, &large}) {
            place.open_book(*copy);
            const bool is_small = copy == &small;
            for (Printing& row : rows) {
                (is_small ? row.small_lines : row.large_lines) = row.lines(place);
                (is_small ? row.small : row.large).push_back((place.*row.print)(copy->filePath("print.pdf")));
            }
        }
    }
    for (const Printing& row : rows) {
        board.in_step(row.name, median_time(row.large), median_time(row.small),
                      double(row.large_lines) / double(row.small_lines));
        board.memory_under("  its peak of memory", most_memory(row.large), most_megabytes);
        if (row.print == &Workplace::print_journal)
            board.within("  its time a page", median_time(row.large) / row.large.front().pages, todays_page);
    }
}

/// The closing balances with the open items of the receivables and payables.
void measure_opening_balance(Workplace& place, const BookCopy& large, Scoreboard& board)
{
    board.within("the opening-balance file, with open items", opening_balance_file(place.book(), large.filePath("bo")),
                 Duration(3000));
}

/// A bank statement, a bank list and an invoice workbook into posting files.
void measure_sources(Workplace& place, Scoreboard& board)
{
    const QString bank_folder = path_in(place.book().folder(), "bank");
    board.within("bank: 5,000 transactions to WB files", statement_to_posting_files(bank_folder, 5000), Duration(2000));
    board.within("bank: a tab list of 10,000 lines", tab_list_to_posting_files(bank_folder, 10000), Duration(2000));
    board.within("sources: a workbook of 10,000 invoices to FU files",
                 workbook_to_posting_files(place.book(), path_in(place.book().folder(), "zrodla"), 10000),
                 Duration(2000));
}

/// It posts a hundred documents into the book.
void measure_transfer(Workplace& place, const BookCopy& large, Scoreboard& board)
{
    const TransferTimes transfer = server_transfer(place.book(), large.filePath("client"));
    board.within("server transfer: the book there and back", transfer.whole_book, Duration(60'000));
    board.within("server transfer: 100 new documents there and back", transfer.new_documents, Duration(2000));
}

void measure_predecessor_import(Workplace& place, const BookCopy& large, Scoreboard& board)
{
    const QString folder = large.filePath("dos");
    make_predecessor_book(place.book(), folder);
    board.start_spell();
    board.within("predecessor import of 100,000 lines", predecessor_import(folder), Duration(5000));
}

void measure_rebuild(Workplace& place, Scoreboard& board)
{
    const auto [rebuild, bare_pass, bare_parts, parts] = place.rebuild();
    board.faster("rebuild the ledger", rebuild, 10);
    board.against("rebuild against a bare read", rebuild, "the bare pass", bare_pass, 1.5);
    // The rebuild reads the journal in parts side by side; the same bare read shows what that alone gains.
    board.aside("  against the bare read in its parts", rebuild, QString("the pass in %1 parts").arg(parts),
                bare_parts);
}

/// The file of the busiest month as the book was made: the rows that post lines come later, and would swell it by
/// half. Its memory is the whole program's at its peak while it writes, from what the program holds at rest.
void measure_jpk_kr(Workplace& place, Scoreboard& board)
{
    // The scoreboard started the peak afresh after the row before.
    const Duration time = place.jpk_kr();
    const qint64 peak = peak_kilobytes();
    board.faster("JPK_KR of the busiest month", time, 10);
    board.memory_under("peak memory of JPK_KR, whole program", peak, 150);
}

/// An algorithm of 50 rows over the open book and the two years' before it, which must each be opened once.
void measure_algorithm(Workplace& place, const BookCopy& large, Scoreboard& board)
{
    make_earlier_years(place.book(), large.filePath("dane"));
    const AlgorithmRuns runs = evaluate_algorithm(place.book(), large.filePath("dane"));
    board.within("algorithm of 50 rows over three years' books", runs.time, Duration(2000));
    board.opened_once("  the books that it opened", runs.openings);
}

/// Which rows a run times.
enum class Rows { all, settlements, exchange, crm, journal, ledger, algorithms };

/// All the rows, or those of the settlements, of the exchange, of the CRM, of the journal tools, of the rebuild and
/// JPK_KR or of the algorithm alone, for work on them.
bool measure(const QString& small_book, const QString& large_book, Rows rows)
{
    const BookCopy small(small_book);
    const BookCopy large(large_book);
    Scoreboard board(run_peer(Book(sample_year_folder(large.path())), large.filePath("journal.ledger")));

    Workplace place;
    place.open_book(large);
    if (rows == Rows::settlements) {
        compare_settlements(place, small, board);
        return board.all_ok();
    }
    if (rows == Rows::crm) {
        time_crm_page(place, board);
        return board.all_ok();
    }
    if (rows == Rows::journal) {
        compare_journal_tools(place, board, plain_scan_of_journal(place.book()));
        return board.all_ok();
    }
    if (rows == Rows::algorithms) {
        measure_algorithm(place, large, board);
        return board.all_ok();
    }
    if (rows == Rows::exchange) {
        measure_opening_balance(place, large, board);
        measure_sources(place, board);
        measure_transfer(place, large, board);
        measure_predecessor_import(place, large, board);
        return board.all_ok();
    }
    if (rows == Rows::ledger) {
        measure_rebuild(place, board);
        measure_jpk_kr(place, board);
        return board.all_ok();
    }
    measure_rebuild(place, board);
    // Before any posting that the peer has not seen.
    board.balances(leaf_balances(place.book()));
    measure_jpk_kr(place, board);
    board.faster("close a month", place.close_month(), 50);
    board.faster("figures of the trial balance", place.trial_balance(), 50);
    board.faster("an account's card", place.account_card(), 50);
    compare_books(place, small, large, board);
    compare_settlements(place, small, board);
    measure_algorithm(place, large, board);
    compare_turnovers(place, board);
    measure_opening_balance(place, large, board);
    board.faster("post a file of 10,000 lines", place.post_file(), 3);
    measure_sources(place, board);
    measure_transfer(place, large, board);
    measure_predecessor_import(place, large, board);
    board.peak_memory("peak memory of all the above");
    compare_printouts(place, small, large, board);
    // Last, so that its tasks weigh on no other row: the server transfer carries every table.
    time_crm_page(place, board);
    return board.all_ok();
}

} // namespace
} // namespace qal::bench

int main(int argc, char** argv)
{
    const qal::test::OffScreen screen;
    const qal::ui::Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    using qal::bench::Rows;
    const Rows rows = arguments.size() != 4           ? Rows::all
                      : arguments[3] == "settlements" ? Rows::settlements
                      : arguments[3] == "exchange"    ? Rows::exchange
                      : arguments[3] == "crm"         ? Rows::crm
                      : arguments[3] == "journal"     ? Rows::journal
                      : arguments[3] == "ledger"      ? Rows::ledger
                      : arguments[3] == "algorithms"  ? Rows::algorithms
                                                      : Rows::all;
    if (arguments.size() != 3 && rows == Rows::all) {
        std::cerr
            << "Usage: qal-bench SMALL LARGE [settlements|exchange|crm|journal|ledger|algorithms], two launch folders\n"
               "made by sample-book and, to time the settlement rows, those of the opening balance, the server\n"
               "transfer and the predecessor import, the CRM page's, those of the options page's journal tools, those\n"
               "of the rebuild and JPK_KR or the algorithm's alone, the word settlements, exchange, crm, journal,\n"
               "ledger or algorithms\n";
        return 2;
    }
    try {
        return qal::bench::measure(arguments[1], arguments[2], rows) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
