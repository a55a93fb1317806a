#pragma once

#include "ledger/ui/entry_view.h"
#include "platform/ui/kit.h"
#include "settlement/ui/account_list_view.h"
#include "settlement/ui/settlement_list_view.h"
#include "settlement/ui/settlement_share.h"
#include "vat/ui/help_slot.h"

namespace qal {

/// The page "Należności, zobowiązania": the receivable or payable accounts, and the chosen account's open charges and
/// payments side by side, to connect, move, re-key and compensate by hand.
class SettlementsPage : public ui::Page {
public:
    /// `tev_help` shows the pairing's help text; when empty the page has no "?".
    explicit SettlementsPage(const SettlementShare& share, HelpSlot tev_help = {});

protected:
    void activated() override;

private:
    ui::Item account_side();
    ui::Item contractor_side();
    ui::Item lists();

    /// `pole_refk`: builds the account list of the kind.
    void choose_kind(SettlementKind kind);
    /// `pole_pok`: takes an account as the chosen one; its lists go blank until it is analysed.
    void choose_account(const SettledAccount* account);
    /// `pole_wykonaj`: gathers and pairs the chosen account's lines and shows them.
    void analyse();
    /// `pole_show`: puts the lists on the screen, each on its remembered row, with both key panels blank.
    void show_lists();
    void choose_currency(int button);

    void select_row(List list, const SettlementItem& item);
    void mark_and_copy(const SettlementItem& item);
    void connect();
    void move(List from);
    void change_key(List list);
    /// Shows why an action wrote nothing and reads the lists again, which another copy may have made out of date.
    void refuse_and_analyse(const Refusal& refusal);
    void right_click_payment(const SettlementItem& item);
    void show_journal();
    /// "Potwier.salda" and "Wezw.do zapł.": a letter from a fresh analysis of the chosen account.
    void write_letter(bool demand);
    void open_reports();
    void clear_clipboard();
    void change_font(int step);

    SettlementListView& view(List list) { return list == List::charges ? *charges_ : *payments_; }
    void redraw_lists();
    void fill_prefix_labels();
    void show_date_colour();
    void show_clipboard_count();

    const SettlementShare share_;
    const HelpSlot tev_help_;
    SettlementWork work_;
    std::optional<SettlementKind> kind_;
    std::optional<SettledAccount> account_;
    QString currency_ = "PLN";
    std::optional<size_t> remembered_charge_ = 0;
    std::optional<size_t> remembered_payment_;

    ui::Button* receivables_;
    ui::Button* payables_;
    ui::Label* receivable_prefixes_ = ui::label("lb_nal");
    ui::Label* payable_prefixes_ = ui::label("lb_zob");
    ui::CheckBox* nonzero_only_ = ui::check_box("ch_niez", "pokaż tylko konta o niezerowych saldach", true);
    AccountListView* accounts_;
    ui::TextBox* address_ = ui::text_view("pole_adres")->lines_high(4);
    ui::TextBox* address_2_ = ui::text_view("pole_adres2")->lines_high(2);
    ui::Label* balance_ = ui::label("lab_sal");
    ui::Button* analyse_;
    ui::Button* confirmation_ = ui::button("bt_ps", "Potwier.salda", [this] { write_letter(false); })->enabled(false);
    ui::Button* demand_ = ui::button("bt_wz", "Wezw.do zapł.", [this] { write_letter(true); })->enabled(false);
    ui::DateField* as_of_ = ui::date_field("pole_data");
    ui::CheckBox* unpaired_ = ui::check_box("ch_par", "nie paruj, pokaż całość");
    std::array<ui::Button*, 3> currencies_{};
    ui::Label* currency_label_ = ui::label("lab_wal", "PLN")->bold();
    ui::Label* clipboard_count_ = ui::label("lab_buf")->chars_wide(5);
    SettlementListView* charges_;
    SettlementListView* payments_;
    ui::Single<PokDek> dek_obj_;
};

} // namespace qal
