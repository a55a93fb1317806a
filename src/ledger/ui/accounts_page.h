/*
 * Page for the chart of accounts: a grid of Konto rows, a query built for the chosen order, and a
 * search field, option groups and a menu around them. It overrides what ChartPage asks for, so
 * that code holding the base class can learn the current account, have the rows read again or
 * close the card. The book, user, settings and flags are held by reference and must outlive the
 * page.
 */
#pragma once

#include "ledger/chart_listing.h"
#include "ledger/ui/ledger_view.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"

namespace qal {

class AccountStrips;
class Book;
class MainWindow;
class PokKonto;
struct GeneralSettings;
struct LedgerFlags;
struct RestrictedAccounts;
struct User;

/// The page "Konta": the chart with its running figures, and the way to the card, the printouts and the deletions.
class AccountsPage : public ChartPage {
public:
    explicit AccountsPage(MainWindow& window);
    ~AccountsPage() override;

    Account current_account() const override;
    void reread() override;
    void rewind() override;
    void close_card() override;

private:
    using Columns = std::vector<ui::Column<Konto>>;

    void activated() override;

    Columns columns();
    // The figure comes as a pointer to a member of PeriodFigures, so one function can build the
    // columns for whichever pair of sides the caller names.
    Columns figure_columns(const QString& header, Sides PeriodFigures::*figure) const;
    ui::Item search_row();
    ui::Item options_row();
    Query<Konto> chart(ChartOrder order) const;
    Measure measure() const;
    bool may_see(const Account& account) const;

    void set_up();
    void set_order(ChartOrder order, const QColor& light = ui::colour::green);
    void sort(ChartOrder order, const QColor& light);
    void jump(const std::optional<Konto>& row);
    void follow();
    void show_analytic_strip();
    void show_key();
    void search();
    void pick();

    void open_card();
    std::optional<Konto> step(const Konto& from, bool forwards);
    void set_dictionary_flag(YesNo flag);
    void show_menu(const Konto& row);
    void remove_current();
    void remove_idle(const Account& parent);

    MainWindow& window_;
    Book& book_;
    const User& user_;
    const RestrictedAccounts& restricted_;
    const GeneralSettings& general_;
    // Not const, unlike the settings above: what is written here is seen by whoever else holds the
    // same flags.
    LedgerFlags& flags_;
    ChartOrder order_ = ChartOrder::number;
    /// `pole_not_ref`: the next activation leaves the order as it is.
    bool keep_order_ = false;
    ui::Single<PokKonto> pkn_obj_;

    ui::Grid<Konto>* grid_ = ui::grid<Konto>("grid_konta");
    // No initialiser here: the constructor has to set it before anything reads it.
    AccountStrips* strips_;
    ui::Menu* menu_ = ui::menu(this, "sh_menu");
    ui::Button* by_number_ = ui::button("bt1", "Konto")->chars_wide(8);
    ui::Button* by_description_ = ui::button("bt2", "Opis")->chars_wide(8);
    // Null until the page's own code creates the button, so test it before use.
    ui::Button* crm_ = nullptr;
    ui::MaskedField* search_ = ui::masked_field("pole_seek", "999-!!!!!!!!!!!!!!!!!!!!");
    ui::OptionGroup* month_ = ui::option_group("opc_mies", {"", ""}, Qt::Horizontal);
    ui::OptionGroup* glob_second_ =
        ui::option_group("opc_ksi", {"księga podstawowa", "księgowania równoległe"}, Qt::Horizontal);
    ui::OptionGroup* glob_zob_ = ui::option_group("opc_ukl", {"układ z BO", "układ z OM"}, Qt::Horizontal);
    ui::OptionGroup* description_ = ui::option_group("opc_ops", {"opis 1", "opis 2"}, Qt::Horizontal);
};

} // namespace qal
