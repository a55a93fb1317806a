/*
 * Builds the main window of an open book from its own pages and the plugged-in slots, and keeps
 * title, labels, station buttons, journal and chart in line with the context. The constructor
 * makes the controls and pages first and writes the labels last. Afterwards events such as
 * activation, a changed month or a new login lead to refresh(), which reads the book again. The
 * accounts tab reports its turns through `accounts_in_sight_`, which together with the shared
 * `view_` decides the month shown.
 */
#include "ledger/ui/main_window.h"

#include "ledger/chart_survey.h"
#include "ledger/sound_files.h"
#include "ledger/ui/journal_page.h"
#include "ledger/ui/month_dialogs.h"
#include "ledger/ui/options_page.h"
#include "ledger/ui/sound_check.h"
#include "ledger/ui/station_buttons.h"
#include "platform/ui/desktop.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/context.h"
#include "shell/dates.h"
#include "shell/identity.h"
#include "shell/tables/documents.h"

#include <QScreen>
#include <ranges>

namespace qal {

using namespace std::chrono_literals;

namespace {

const QString accounts_caption = "Konta";

/// A page that holds nothing but sub-pages; null when it has none.
QWidget* page_of(ui::PageFrame* frame, const QString& first_shown)
{
    // With every slot empty the frame has no tabs and no parent yet, so it is deleted here; the
    // null result lets the caller leave out the outer tab as well.
    if (frame->count() == 0) {
        delete frame;
        return nullptr;
    }
    frame->select(first_shown);
    frame->setDocumentMode(true);
    auto* page = new QWidget;
    ui::fill(page, frame, 2);
    return page;
}

} // namespace

/// Holds the accounts page and tells the window of its turns.
class MainWindow::AccountsTab : public ui::Page {
public:
    // The chart must already exist: make_records_page() makes it before this tab, which takes it
    // in as its only content.
    explicit AccountsTab(MainWindow& window) : Page("tab_konta"), window_(window) { ui::fill(this, window.chart_, 0); }

private:
    void activated() override { turn(true); }
    void deactivated() override { turn(false); }

    void turn(bool in_sight)
    {
        window_.accounts_in_sight_ = in_sight;
        window_.accounts_tab_turned();
    }

    MainWindow& window_;
};

MainWindow::MainWindow(Context& context, MainWindowSlots plugs)
    : Window("main_qal", {}), context_(context), plugs_(std::move(plugs)),
      sound_check_([this] { offer_missing_sounds(context_.installation, context_.book()); })
{
    {
        const ui::WaitLine wait;
        drop_numberless_account(context.book());
        view_.tb_syn = synthetic_segments(context.book());
    }
    if (plugs_.open_station)
        stations_ = new StationButtons(context.book(), context.fiscal_year, context.user, plugs_);
    auto* log_out_button =
        plugs_.log_in ? ui::button("bt_wyloguj", "Wyloguj użytkownika", [this] { log_out(); })->no_tab_stop() : nullptr;
    end_->on_click(plugs_.end_work)->on_right_click([this] { switch_deleted_view(); });
    // A long working root must not make the window wider than the screen.
    fiscal_year_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    set_content(ui::column({
        ui::grow(make_pages()),
        ui::row({stations_, ui::stretch(), month_, ui::space(), end_}),
        ui::row({"Użytkownik", user_, log_out_button, ui::space(), ui::grow(fiscal_year_), time_}),
    }));
    // Width and height are limited separately: with 1366 by 640 available the window gets 1280 by
    // 640.
    resize(QSize(1280, 700).boundedTo(screen()->availableSize()));
    ui::on(this, ui::Gesture::hover, [this] {
        if (stations_)
            stations_->refresh();
    });

    month_->on_right_click([this] { change_month(); });
    show_month();
    show_title();
    show_user();
    show_time(false);
}

// Members are destroyed before the base class deletes child widgets, hence the explicit deletion
// here. Only direct children are listed, because a nested frame dies with its outer one and would
// otherwise be deleted twice.
MainWindow::~MainWindow()
{
    // The pages refer to the members, so they go first.
    qDeleteAll(findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* MainWindow::make_pages()
{
    // Built first, so the journal and any chart exist when options_page() hands this window to its
    // groups; `pages_` is still null at that time.
    QWidget* records = make_records_page();
    auto* analyses = ui::page_frame("pg_analizy")
                         ->add("Raporty bieżące", make_page(plugs_.current_reports))
                         ->add("Algorytmy obliczeniowe", make_page(plugs_.algorithms))
                         ->add("Należności, zobowiązania", make_page(plugs_.settlements))
                         ->add("Przelewy / Noty odsetkowe", make_page(plugs_.interest_notes))
                         ->add("JPK", make_page(plugs_.jpk));
    auto* dictionaries = ui::page_frame("pg_slowniki")
                             ->add("Przeksięgowania automatyczne", make_page(plugs_.reposting_rules))
                             ->add("Kategorie dekretów", make_page(plugs_.posting_categories));
    options_ = options_page(*this);
    pages_ = ui::page_frame("pg_baza");
    return pages_->add("Kartoteka", records)
        ->add("Analizy, raporty, rozliczenia", page_of(analyses, "Algorytmy obliczeniowe"))
        ->add("Słowniki pomocnicze", page_of(dictionaries, "Kategorie dekretów"))
        ->add("Opcje dodatkowe", options_);
}

QWidget* MainWindow::make_records_page()
{
    journal_ = new JournalPage(*this);
    if (plugs_.accounts)
        chart_ = plugs_.accounts(*this);
    records_->add("Dziennik zapisów", journal_)
        ->add(accounts_caption, chart_ ? new AccountsTab(*this) : nullptr)
        ->add("Rejestry VAT", make_page(plugs_.vat_registers))
        ->add("Kategorie", make_page(plugs_.categories))
        ->add("CRM", make_page(plugs_.crm));
    if (plugs_.edit_account) {
        new_account_ = ui::button("bt_new_knt", "Załóż konto", [this] { edit_account(); })->chars_wide(22);
        // The corner is as wide as its widget asks to be, and a bare button asks by its caption alone.
        records_->setCornerWidget(ui::panel({}, ui::row({new_account_})));
    }
    return page_of(records_, accounts_caption);
}

ui::Page* MainWindow::make_page(const PageSlot& slot)
{
    return slot ? slot(context_) : nullptr;
}

void MainWindow::opened()
{
    clock_.every(15s);
    sound_check_.once(1500ms);
    ui::play_sound(sound_file(context_.folder(), 4));
}

void MainWindow::activated()
{
    // A station window, or another copy, may have posted meanwhile.
    refresh();
}

// The timers stop first so that neither fires into a closing window. Page changes are announced
// before the `closed` slot runs, so the options groups have stored their values by then.
void MainWindow::closed()
{
    clock_.stop();
    sound_check_.stop();
    close_views();
    // Closing the window leaves the options page just as turning to another page does.
    options_->hide();
    ui::Page::announce_changes(this);
    ui::guarded(plugs_.closed);
}

void MainWindow::refresh()
{
    show_title();
    show_month();
    if (stations_)
        stations_->refresh();
    journal_->reread();
    if (chart_)
        chart_->reread();
}

// Unlike refresh(), this resets the pages instead of rereading them, leaves the stations alone and
// switches the month label to its short form for good.
void MainWindow::rewind()
{
    pages_turned_ = true;
    show_title();
    show_month();
    journal_->rewind();
    if (chart_)
        chart_->rewind();
}

void MainWindow::show_accounts()
{
    if (pages_)
        pages_->select("Kartoteka");
    records_->select(accounts_caption);
}

void MainWindow::rebuild_ledger()
{
    journal_->rebuild();
}

void MainWindow::show_title()
{
    const Month active = context_.book().active_month();
    // One arg() call fills all five markers, so a percent sign in an inserted text is not taken
    // for a marker.
    setWindowTitle(QString(" [%1  %2]     SYSTEM FINANSOWO-KSIĘGOWY (%3 %4) %5")
                       .arg(mies(active.month), QString::number(active.year), ap_name, ap_ver, context_.main_adr));
    fiscal_year_->setText("Rok bilansowy: " + context_.fiscal_year.text() + "  (" + context_.folder().trimmed() + ')');
}

void MainWindow::show_month()
{
    // Only the accounts page can look one month ahead. With March active and `next_month` set it
    // shows April in red, and turning to the journal brings March back in blue.
    const bool next = accounts_in_sight_ && view_.next_month;
    const Month shown = context_.book().active_month().plus(next ? 1 : 0);
    const QString form = pages_turned_ ? "%1 - %2" : "Rok: %1 bieżący miesiąc księgi: %2";
    month_->text_colour(next ? ui::colour::red : ui::colour::blue)
        ->setText(form.arg(shown.year).arg(mies(shown.month)));
}

void MainWindow::change_month()
{
    if ((context_.user.is_administrator() || context_.user.is_manager()) &&
        zm_mies(context_.book(), context_.fiscal_year))
        refresh();
}

void MainWindow::show_user()
{
    user_->text_colour(context_.user.is_administrator() ? ui::colour::red : ui::colour::black)
        ->setText(context_.user.full_name());
}

void MainWindow::show_time(bool with_hour)
{
    const DateTime now = context_.clock.now();
    time_->setText(now.date().text() + " - " + dzien(now.date()).trimmed() +
                   (with_hour ? " - " + now.time_text().left(5) : " "));
}

bool MainWindow::has_open_station() const
{
    // The empty slot is ruled out first, as calling it would throw. iota excludes its upper bound,
    // so the + 1 brings in station `max_stan` itself.
    return plugs_.station_is_open && std::ranges::any_of(std::views::iota(1, max_stan + 1), plugs_.station_is_open);
}

void MainWindow::accounts_tab_turned()
{
    pages_turned_ = true;
    show_month();
    if (new_account_)
        new_account_->setText(accounts_in_sight_ ? "Załóż / Popraw konto" : "Załóż konto");
    // exchange() lowers the flag before the question, so one raising asks once, whatever the
    // answer. Testing the page first keeps the flag raised while the user turns away from the
    // accounts.
    if (accounts_in_sight_ && std::exchange(context_.glob_awar, false) &&
        ui::ask("Czy mam teraz zrobić odtwarzanie księgi?", "Wymagane odtwarzanie księgi..."))
        journal_->point_at_rebuild();
}

void MainWindow::edit_account()
{
    // `accounts_in_sight_` becomes true only through the accounts tab, which exists only with a
    // chart, so `chart_` is not null here. An empty account asks the editor for a new one.
    plugs_.edit_account(accounts_in_sight_ ? chart_->current_account() : Account());
    if (chart_)
        chart_->reread();
}

void MainWindow::close_views()
{
    journal_->close_entry_view();
    if (chart_)
        chart_->close_card();
}

// A cancelled login closes the window and skips the rest, which needs a user. closed() then calls
// close_views() a second time, so closing the views must bear being repeated.
void MainWindow::log_out()
{
    // The views were opened with the rights of the user who is leaving.
    close_views();
    plugs_.log_in();
    if (!context_.user.logged_in()) {
        close();
        return;
    }
    show_user();
    // Only an administrator may see deleted rows, so a successor without that right gets the view
    // reset and the journal set up anew before refresh() rereads it.
    if (view_.show_deleted && !context_.user.is_administrator()) {
        view_.show_deleted = false;
        journal_->set_up();
    }
    refresh();
    if (stations_)
        stations_->probe();
}

void MainWindow::switch_deleted_view()
{
    if (!context_.user.is_administrator())
        return;
    view_.show_deleted = !view_.show_deleted;
    journal_->set_up();
    refresh();
}

} // namespace qal
