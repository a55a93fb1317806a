/*
 * Drives the program on a copy of a sample book, mostly through its windows by clicks, fields and
 * keys, and times what a user would wait for. `open_book` comes first, as it starts the program
 * and logs in; the other methods work on the state it leaves. `jump_to_month`, `jump_to_end` and
 * `page_down` also need the journal's page to be showing already. Many methods check that a
 * window, a row or a repaint came, and throw if not, so that work not done gets no time. Posting
 * and the trial balance are called directly, past the windows.
 */
#include "bench/workplace.h"

#include "bench/invoices.h"
#include "bench/memory.h"
#include "ledger/journal_check.h"
#include "platform/system/side_by_side.h"
#include "posting/post_document.h"
#include "posting/post_file.h"
#include "reports/account_selection.h"
#include "reports/trial_balance.h"
#include "reports/ui/uncategorised_window.h"
#include "sample_book/firm.h"
#include "sample_book/sample_book.h"
#include "shell/login.h"
#include "shell/tables/journal.h"

#include <QAbstractScrollArea>

#include <filesystem>

namespace qal::bench {
namespace {

constexpr int few_runs = 5;
constexpr int many_runs = 11;

constexpr auto password = "benchmark";
constexpr auto journal_grid = "grid_zapisy";
constexpr auto busiest_account = "221-0001-000000";
const Month closed_month{sample_year, 6};
const Date today(sample_year, 12, 31);

/// Notes when a widget last got an event of one type.
class Witness : public QObject {
public:
    // The filter works as long as this object lives; Qt drops it when the object is destroyed.
    Witness(QWidget& widget, QEvent::Type type) : type_(type) { widget.installEventFilter(this); }

    /// Throws when the event never came: the time would be that of work not done.
    Stopwatch::time_point moment() const
    {
        if (!moment_)
            throw std::runtime_error("the window did not do what was timed");
        return *moment_;
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            moment_ = Stopwatch::now();
        // False lets the event go on to the widget. True would swallow the very paint or hide that
        // is being watched for.
        return false;
    }

    const QEvent::Type type_;
    std::optional<Stopwatch::time_point> moment_;
};

} // namespace

// The copy lies beside the original under a name whose X's are replaced at random, and
// `QTemporaryDir` deletes it together with this object.
BookCopy::BookCopy(const QString& launch_folder)
    : QTemporaryDir(QFileInfo(launch_folder).absoluteFilePath() + "-XXXXXX")
{
    // The target folder already exists, so the contents of the launch folder go into it, not the
    // folder itself.
    std::filesystem::copy(launch_folder.toStdString(), path().toStdString(), std::filesystem::copy_options::recursive);
    make_folder(filePath("drives/c"));
    // Lives only to the end of the constructor, so this book is closed again before the program
    // opens the copy.
    Book copy(sample_year_folder(path()));
    // The first login chooses the password.
    qal::log_in(copy, Clock(), {sample_login, password, password});
}

Workplace::~Workplace()
{
    stop();
}

void Workplace::stop()
{
    // Dialogs go first, since one left open would still belong to the program that the next line
    // destroys.
    close_dialogs();
    run([this] { program_.reset(); });
}

/// The time after the dialog has gone; checking a password is slow on purpose.
Duration Workplace::log_in()
{
    expect_window("get_user");
    // Set up before the click, or the dialog could hide unseen.
    const Witness gone(window(), QEvent::Hide);
    fill("pole_ident", sample_login);
    fill("pole_haslo", password);
    click("Zatwierdź...");
    expect_window("main_qal");
    return Stopwatch::now() - gone.moment();
}

void Workplace::show_page(const QString& group, const QString& page)
{
    click(group);
    click(page);
}

Duration Workplace::repainted(const QString& control, const std::function<void()>& action)
{
    // A scroll area draws its contents on its viewport, so that is the widget to watch.
    const Witness painted(*find<QAbstractScrollArea>(control).viewport(), QEvent::Paint);
    const Duration time = timed(action);
    // Called for its check alone: it throws when no paint came. The time returned is that of the
    // whole action, not the time up to the paint.
    painted.moment();
    return time;
}

Duration Workplace::mean_click(const QString& button, int first, int last)
{
    Duration total{};
    // `button` holds a `%1` for the number, and both ends count: 0 to 6 makes seven clicks and a
    // division by 7. Each click is different work, so the mean is taken and not the median.
    for (int number = first; number <= last; ++number)
        total += repainted(journal_grid, [&] { click(button.arg(number)); });
    return total / (last - first + 1);
}

Duration Workplace::open_book(const BookCopy& copy)
{
    // Ends a program left from an earlier call, so the figure belongs to a fresh start.
    stop();
    run([&] {
        // The clock is set to noon on the sample year's last day, so the program's date does not
        // depend on when the bench runs.
        program_.emplace(Surroundings{.launch_folder = copy.path(),
                                      .paths = Paths(copy.filePath("drives")),
                                      .clock = Clock(DateTime(today, 12))});
        program_->start();
    });
    const Duration until_login = timed([this] { run([this] { program_->shell().main_qal(sample_year); }); });
    // Adds the time before the login dialog to the time after it, leaving out the typing and the
    // password check between them: 300 ms and 200 ms make 500 ms, however long the check took.
    return until_login + log_in();
}

Duration Workplace::change_order()
{
    show_page("Kartoteka", "Dziennik zapisów");
    click("bt_mies6");
    return mean_click("bt_ord%1", 0, 6);
}

Duration Workplace::jump_to_month()
{
    // Gives all twelve jumps the same order, whichever one `change_order` left.
    click("bt_ord1");
    return mean_click("bt_mies%1", 1, 12);
}

Duration Workplace::jump_to_end()
{
    return median_of(many_runs, [this] {
        // Goes back to the top untimed. From the second run on, the grid would otherwise be at the
        // end already and might not repaint, which `repainted` takes for a failure.
        click("bt_top");
        return repainted(journal_grid, [this] { click("bt_bottom"); });
    });
}

Duration Workplace::page_down()
{
    // Fixes the starting place once. Each press goes on from the last, so the runs cover
    // successive pages and not one page again and again.
    click("bt_mies6");
    return median_of(many_runs, [this] { return repainted(journal_grid, [this] { press(Qt::Key_PageDown); }); });
}

Duration Workplace::journal_page_down()
{
    show_page("Kartoteka", "Dziennik zapisów");
    return page_down();
}

Duration Workplace::settlements_page_down()
{
    constexpr auto charges = "Grid2";
    show_page("Analizy, raporty, rozliczenia", "Należności, zobowiązania");
    click("Należności");
    set_checked("ch_par");
    fill("pole_seek", QString(sample_retail_customer).left(8));
    click("przelicz rozrachunki");
    // Clicking a row gives this grid the keyboard, so that the Page Down presses below go to it.
    click_row(charges, 0);
    if (current_row(charges).isEmpty())
        fail("the retail customer's charges are not listed");
    return median_of(many_runs, [this] { return repainted(charges, [this] { press(Qt::Key_PageDown); }); });
}

Duration Workplace::post_document()
{
    Context& state = context();
    // One station serves all the runs. Lines are appended to it and posted from it, so each run
    // relies on the one before having been posted.
    const auto station = Station::claim(book(), 1, state.clock.now());
    Invoices invoices(book(), today);
    return median_of(many_runs, [&] {
        const std::vector<Dekret> invoice = invoices.take(1);
        std::vector<Dokum> lines;
        for (const Dekret& line : invoice)
            lines.push_back(copy_by_name<Dokum>(line));
        station->append(lines);
        // Symbol and number come from the first line, so an invoice must have at least one.
        const DocumentHeader header{today, invoice[0].symbol, invoice[0].dokument, today, {}, state.clock.now()};
        return timed([&] {
            sample::accepted(
                qal::post_document(book(), state.fiscal_year, state.user, state.clock, *station, header).key);
        });
    });
}

Duration Workplace::post_file()
{
    constexpr int lines = 10'000;
    Context& state = context();
    const QString path = book().file("FAKTURY.QAL");
    Invoices invoices(book(), today);
    return median_of(few_runs, [&] {
        // Each run writes new invoices over the last file, untimed. With 4 lines to an invoice,
        // for example, 10,000 lines make 2,500 invoices; a remainder would be dropped.
        write_posting_table(path, invoices.take(lines / Invoices::lines_each));
        return timed([&] {
            PostingFile file = sample::accepted(PostingFile::read(path, PostingFormat::table));
            file.check(book(), state.clock.now());
            // Here a value means a refusal, the reverse of the results that are tested for
            // success.
            if (const auto refusal =
                    qal::post_file(book(), state.fiscal_year, state.user, state.clock, file, {today, 2}))
                sample::throw_refused(*refusal);
        });
    });
}

Duration Workplace::rebuild_once()
{
    show_page("Kartoteka", "Dziennik zapisów");
    click("Odtwórz księgę");
    // The click before only brings up the question. The rebuild starts with the answer, so that
    // alone is timed.
    const Duration time = timed([this] { answer_yes("odtwarzania księgi"); });
    expect_window("main_qal");
    return time;
}

Workplace::Rebuilds Workplace::rebuild()
{
    const int parts = journal_parts(book());
    std::vector<Duration> rebuilds;
    std::vector<Duration> passes;
    std::vector<Duration> passes_in_parts;
    // The three kinds of work take turns within each round, so a slow spell of the machine falls
    // on all of them and not on one figure alone.
    for (int run = 0; run < few_runs; ++run) {
        rebuilds.push_back(rebuild_once());
        passes.push_back(read_rebuild_columns());
        passes_in_parts.push_back(read_rebuild_columns_in_parts(parts));
    }
    return {median(rebuilds), median(passes), median(passes_in_parts), parts};
}

namespace {

/// Each column fetched as the rebuild fetches it; SQLite's calls cannot be left out as idle.
void fetch_rebuild_columns(Statement rows)
{
    // The numbers follow the column order of `journal_digest_rows`, in which 7 and 8 are read as
    // bytes. If its columns change, these must change with them.
    while (rows.next()) {
        for (const int number : {0, 1, 2, 3, 4, 5, 6, 9})
            rows.whole(number);
        rows.bytes(7);
        rows.bytes(8);
    }
}

} // namespace

Duration Workplace::read_rebuild_columns()
{
    return timed([this] {
        const Transaction reading = book().read();
        fetch_rebuild_columns(journal_digest_rows(book()));
    });
}

Duration Workplace::read_rebuild_columns_in_parts(int parts)
{
    return timed([&] {
        // Working out the ranges counts in the time, as reading in parts cannot do without it.
        const std::vector<RecordRange> ranges = record_ranges(last_journal_record(book()), parts);
        side_by_side(parts, [&](int part) {
            // Each part has a book and a read transaction of its own, as calls on one SQLite
            // connection would wait for each other. The transactions begin separately, so the
            // parts see one state only while nothing is being written.
            const Book beside = book().beside();
            const Transaction reading = beside.read();
            fetch_rebuild_columns(journal_digest_rows(beside, ranges[size_t(part)].first, ranges[size_t(part)].last));
            return part;
        });
    });
}

Duration Workplace::close_month()
{
    show_page("Kartoteka", "Dziennik zapisów");
    return median_of(few_runs, [this] {
        click("Dziennik zapisów");
        click("bt_zamknij");
        const Duration time = timed([this] { answer_yes("zamknąć poprzedni miesiąc"); });
        // Awaited after the clock has stopped, as proof that the closing was accepted.
        expect_message("Miesiąc został zamknięty");
        // Its time is dropped; it lets the next closing start from a rebuilt ledger.
        rebuild_once();
        return time;
    });
}

Duration Workplace::trial_balance()
{
    return median_of(many_runs, [this] {
        return timed([this] { qal::trial_balance(book(), {.deepest_level = 3}, {closed_month}); });
    });
}

Duration Workplace::account_card()
{
    show_page("Kartoteka", "Konta");
    // Takes out the first hyphen, so "221-0001-000000" is typed as "2210001-000000".
    fill("pole_seek", QString(busiest_account).remove(3, 1));
    return median_of(many_runs, [this] {
        const Duration time = timed([this] { click("bt_pok_zap"); });
        expect_window("pok_konto");
        if (text("pole_konto") != busiest_account || current_row("grid_zaps").isEmpty())
            fail("the card does not show the account's lines");
        // Closed untimed, so that the next run's click finds the accounts' page again.
        close_window();
        return time;
    });
}

Duration Workplace::uncategorised_window()
{
    const QString mask = QString(busiest_account).left(4) + "????"
                                                            "-??????";
    return median_of(many_runs, [&] {
        const Duration time = timed([&] {
            open<PokBez>(book(), context().user, mask, 2);
            // Checked inside the timed work, so the figure includes reading the grid's current
            // row.
            if (current_row("grid_bez").isEmpty())
                fail("the window lists no line");
        });
        close_window();
        return time;
    });
}

Duration Workplace::crm_page()
{
    return median_of(many_runs, [this] {
        // Leaves the CRM page untimed, so that each timed click has a page to change.
        show_page("Kartoteka", "Dziennik zapisów");
        // On the journal's page the tab is the only control of that caption.
        return timed([this] {
            click("CRM");
            if (current_row("grid_crm").isEmpty())
                fail("the CRM page lists no task");
        });
    });
}

Duration Workplace::jpk_kr()
{
    const int month = [this] {
        const auto months = book().rows(ZAPISY).where(&Zapis::rok, sample_year).group_by(&Zapis::miesiac).count();
        // Each group is a month and its count of lines. Of equal counts the first group wins, and
        // a year without lines gives month 0.
        const auto busiest = std::ranges::max_element(months, {}, [](const auto& group) { return std::get<1>(group); });
        return busiest == months.end() ? 0 : std::get<0>(*busiest);
    }();
    show_page("Analizy, raporty, rozliczenia", "JPK");
    click("JPK-KR (1) (księgi rachunk)");
    fill("p_mod", QString::number(month));
    return median_of(few_runs, [this] {
        const Duration time = repainted("p_info", [this] { click("Generuj JPK"); });
        expect_window("main_qal");
        return time;
    });
}

Printed Workplace::printed(const QString& button, const QString& path)
{
    // The process has a single peak, so this also restarts the one that the scoreboard's current
    // spell will read.
    forget_peak_memory();
    Printed print;
    print.time = timed([&] {
        click(button);
        print_to_file(path);
    });
    // Read before the pages are counted, so that it covers the printing alone.
    print.peak_kilobytes = peak_kilobytes();
    print.pages = pages_of(path);
    expect_window("main_qal");
    return print;
}

Printed Workplace::print_journal(const QString& path)
{
    show_page("Analizy, raporty, rozliczenia", "Raporty bieżące");
    // `print_revenue_book` uses the same button with this box ticked, so it must be cleared here
    // and not left as it was found.
    set_checked("ch_ksp", false);
    set_checked("ch_cr");
    return printed("bt_drd", path);
}

Printed Workplace::print_revenue_book(const QString& path)
{
    show_page("Analizy, raporty, rozliczenia", "Raporty bieżące");
    set_checked("ch_ksp");
    fill("pole_mmd", "12");
    return printed("bt_drd", path);
}

Printed Workplace::print_entries(const QString& path)
{
    show_page("Analizy, raporty, rozliczenia", "Raporty bieżące");
    fill("pole_kntz", busiest_account);
    // Months 1 to 12 take in the whole year, so the printout covers all the account's lines in it.
    fill("pole_mm1z", "1");
    fill("pole_mm2z", "12");
    return printed("bt_drz", path);
}

qint64 Workplace::busiest_account_lines()
{
    return book().rows(zapisy3).key(Account(busiest_account)).count();
}

} // namespace qal::bench
