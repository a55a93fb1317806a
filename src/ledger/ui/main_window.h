#pragma once

#include "ledger/ui/ledger_view.h"
#include "ledger/ui/main_window_slots.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"

namespace qal {

class JournalPage;
class StationButtons;

/// `main_qal`: the hub of an open book, with the pages of all subsystems and the station buttons.
class MainWindow : public ui::Window {
public:
    /// The context has an open book and a user, and outlives the window.
    MainWindow(Context& context, MainWindowSlots plugs);
    ~MainWindow() override;

    Context& context() const { return context_; }
    /// What the window was given to show and to open.
    const MainWindowSlots& plugs() const { return plugs_; }
    /// The state that the journal page and the accounts page share.
    LedgerView& view() { return view_; }

    /// Shows the book as it is now: its month, its fiscal year, the stations and the rows in sight.
    void refresh();
    /// Rewrites the month label, after `view().next_month` has changed.
    void show_month();
    /// Starts both pages afresh after the figures have been moved on or made anew.
    void rewind();
    /// Brings the page "Kartoteka" and on it the accounts page to the front.
    void show_accounts();
    /// "Odtwórz księgę" of the journal page, with its question; ends on the accounts page when it succeeds.
    void rebuild_ledger();
    /// Whether this copy has the window of any station open.
    bool has_open_station() const;

private:
    class AccountsTab;

    void opened() override;
    void activated() override;
    void closed() override;

    QWidget* make_pages();
    QWidget* make_records_page();
    ui::Page* make_page(const PageSlot& slot);
    void accounts_tab_turned();
    void edit_account();
    void change_month();
    void show_title();
    void show_user();
    void show_time(bool with_hour);
    void log_out();
    void close_views();
    void switch_deleted_view();

    Context& context_;
    const MainWindowSlots plugs_;
    LedgerView view_;

    ui::Label* user_ = ui::label("lab_nazwisko")->bold();
    ui::Label* month_ = ui::label("lab_mies")->bold(10);
    ui::Label* time_ = ui::label("lab_czas");
    ui::Label* fiscal_year_ = ui::label("lab_fold");
    ui::Button* end_ = ui::button("bt_end", "KONIEC PRACY")->bold()->no_tab_stop();
    ui::Button* new_account_ = nullptr;
    ui::PageFrame* pages_ = nullptr;
    ui::PageFrame* records_ = ui::page_frame("pg_kartoteka");
    ui::Page* options_ = nullptr;
    JournalPage* journal_ = nullptr;
    ChartPage* chart_ = nullptr;
    StationButtons* stations_ = nullptr;
    ui::Timer clock_{[this] { show_time(true); }};
    ui::Timer sound_check_;
    bool accounts_in_sight_ = false;
    /// The month label has its long form only until a page has set it.
    bool pages_turned_ = false;
};

} // namespace qal
