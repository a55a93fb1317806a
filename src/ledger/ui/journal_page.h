#pragma once

#include "ledger/journal_search.h"
#include "ledger/ui/rebuild_progress.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"
#include "shell/ui/letterhead.h"

namespace qal {

class Book;
class Clock;
class MainWindow;
class Paths;
class PokDek;
struct Clipboard;
struct FiscalYear;
struct User;
struct YearSettings;

/// The page "Dziennik zapisów": the journal in seven orders, with the month close and the ledger rebuild.
class JournalPage : public ui::Page {
public:
    explicit JournalPage(MainWindow& window);
    ~JournalPage() override;

    /// `pole_ref`: names the month to close, applies the deleted-lines view and colours the rows by document.
    void set_up();
    /// Reads the rows in sight and the active month again.
    void reread();
    /// Sets the page up and goes to the first line.
    void rewind();
    /// Brings the page to the front with the focus on "Odtwórz księgę".
    void point_at_rebuild() { rebuild_->focus(); }
    /// "Odtwórz księgę": asks, rebuilds the ledger from the journal and shows the accounts, or the faulty line.
    void rebuild();
    /// Closes the entry view if it is open.
    void close_entry_view();

private:
    /// What the rows' colours tell.
    enum class Colouring {
        position,            ///< even and odd documents
        account_and_day,     ///< the current line's account, else its posting date
        account,             ///< the current line's account, by month
        sought_accounts,     ///< the accounts chosen on the accounts page, by month
        due_month,           ///< the month of the due date
        day,                 ///< the current line's posting date
        month,               ///< the line's month
        issue_month,         ///< the month of the document date
        account_issue_month, ///< the same for the current line's account alone
        record,              ///< even and odd records
    };

    void activated() override;

    std::vector<ui::Column<Zapis>> columns();
    ui::Item order_buttons();
    ui::Item jump_buttons();
    QColor colour_of(const Zapis& line) const;
    static Colouring usual_colouring(JournalOrder order);

    JournalSeek seek() const;
    void show_month_to_close();
    void set_order(JournalOrder order);
    void sort(JournalOrder order, Colouring colouring);
    void show(const Landing& landing);
    void light_order(const QColor& colour = ui::colour::green);
    void follow(const Zapis& line);
    void jump(const ui::Handler& move);
    void jump_to_month(int month);

    void search();
    void open_entry(const Zapis& line);
    void copy_current();
    void delete_current();
    void renumber();
    void close_month();

    MainWindow& window_;
    Book& book_;
    const User& user_;
    const Clock& clock_;
    FiscalYear& fiscal_year_;
    const YearSettings& settings_;
    const Paths& paths_;
    Clipboard& clipboard_;
    const PrintedBy printed_by_;
    /// The program's, which the settlement windows set too.
    Account& akt_knt_;
    JournalOrder z_ord_ = JournalOrder::entry;
    Colouring colouring_ = Colouring::position;
    Date akt_dat_;
    /// `seek_knt` as it was when the page came up.
    QString sought_;
    /// The month that the button names; another copy may close it first.
    Month month_to_close_;
    ui::Single<PokDek> dek_obj_;

    ui::Grid<Zapis>* grid_ = ui::grid<Zapis>("grid_zapisy");
    std::map<JournalOrder, ui::Button*> order_buttons_;
    ui::Button* close_month_ = ui::button("bt_zamknij", {}, [this] { close_month(); });
    ui::Button* rebuild_ = ui::button("bt_odtworz", "Odtwórz księgę", [this] { rebuild(); });
    RebuildProgress* progress_ = new RebuildProgress;
};

} // namespace qal
