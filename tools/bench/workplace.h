#pragma once

#include "app/program.h"
#include "bench/printing.h"
#include "bench/timing.h"
#include "support/ui/driver.h"

#include <QTemporaryDir>

namespace qal::bench {

/// A throwaway copy of a generated launch folder. It lies beside the original, and so on the same disk.
class BookCopy : public QTemporaryDir {
public:
    explicit BookCopy(const QString& launch_folder);
};

/// The real program, worked with real keys and clicks. Each piece of work returns its median time, which lasts until
/// the program has painted the outcome and waits for the user again.
class Workplace : private test::Driver {
public:
    ~Workplace() override;

    using Driver::set_patience;

    /// The program's book; open once `open_book` has run, which comes before all the other work.
    Book& book() { return context().book(); }

    /// Starts the program anew, once: the time from choosing the year to the main window, less the login dialog.
    Duration open_book(const BookCopy& copy);

    /// The journal's movements. The first two are means over all seven orders and all twelve months.
    Duration change_order();
    Duration jump_to_month();
    Duration jump_to_end();
    Duration page_down();
    /// Page down in the journal, coming to it from another page.
    Duration journal_page_down();
    /// Page down in the charges of the retail customer's account, unpaired so that all its lines are listed.
    Duration settlements_page_down();

    /// Posts a station's document of four lines.
    Duration post_document();
    /// Reads, checks and posts a file of 10,000 lines.
    Duration post_file();

    struct Rebuilds {
        Duration rebuild;
        Duration bare_pass;
        Duration bare_parts; ///< the bare pass in the parts in which the rebuild reads, side by side
        int parts = 1;
    };
    /// "Odtwórz księgę", and a bare pass over the columns of the journal that it reads, in one transaction, once in
    /// one pass and once in the rebuild's parts. They take turns, so that a busy spell of the machine slows all alike.
    Rebuilds rebuild();
    /// Closes November. A rebuild opens it again each time.
    Duration close_month();
    /// The figures of all accounts in a closed month.
    Duration trial_balance();
    /// Opens the card of the account with the most lines.
    Duration account_card();
    /// Opens the lines without a second category of the busiest account's synthetic account, to the first screen.
    Duration uncategorised_window();
    /// Turns from the journal to the CRM page, to its first screen.
    Duration crm_page();
    /// Writes the JPK_KR of the month with the most lines from its page.
    Duration jpk_kr();

    /// Prints the whole year's journal from the page of current reports into a PDF at `path`.
    Printed print_journal(const QString& path);
    /// Likewise December's revenue-and-expense book, which reads every line of the year.
    Printed print_revenue_book(const QString& path);
    /// Likewise the year's entries of the account with the most lines.
    Printed print_entries(const QString& path);
    /// The count of lines that the account with the most lines has.
    qint64 busiest_account_lines();

private:
    Context& context() { return program_->context(); }
    void stop();
    Duration log_in();
    void show_page(const QString& group, const QString& page);
    Duration repainted(const QString& control, const std::function<void()>& action);
    Duration mean_click(const QString& button, int first, int last);
    Duration rebuild_once();
    Duration read_rebuild_columns();
    Duration read_rebuild_columns_in_parts(int parts);
    Printed printed(const QString& button, const QString& path);

    std::optional<Program> program_;
};

} // namespace qal::bench
