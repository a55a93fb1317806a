#pragma once

#include "ledger/ui/entry_view.h"
#include "platform/ui/grid.h"
#include "settlement/interest_notes.h"
#include "settlement/ui/account_list_view.h"
#include "settlement/ui/note_buffer.h"
#include "settlement/ui/settlement_share.h"

namespace qal {

/// `not_new`, "Nota odsetkowa": a customer's invoices with the interest that their payments carry, taken into a note
/// that is printed twice and registered.
class NoteBuilderDialog : public ui::Dialog {
public:
    NoteBuilderDialog(const SettlementShare& share, const NoteBuffer& buffer);

private:
    ui::Item account_side();
    ui::Item contractor_side();
    ui::Item note_side();

    /// `pole_refk`: builds the account list.
    void build_accounts();
    /// `pole_pok`: takes an account as the chosen one.
    void choose_account(const SettledAccount* account);
    /// Gathers and pairs the chosen account's lines as of the day the window was opened, and shows the charges.
    void analyse();
    void order_charges(bool by_amount);
    /// `pole_lwp`: the payments of the current charge with their interest.
    void show_payments();
    /// ">>>": takes the current charge into the note.
    void take_charge();
    /// `not_init`: opens a note unless one is open.
    void open_note();
    void show_note(std::optional<size_t> row);
    void load_line();
    NoteLine typed_line() const;
    void correct_line();
    void add_line();
    void remove_line();
    void compute_interest();
    void take_buffer();
    /// "Skasuj notę".
    void discard_note();
    void print();
    void register_note();
    void show_journal();
    /// "Potwier.salda" or "Wezw.do zapł." for the chosen account.
    void write_letter(bool demand);
    void lock_accounts(bool locked);

    const SettlementShare share_;
    const NoteBuffer& buffer_;
    Date as_of_; ///< fixed when the window opens
    std::optional<SettledAccount> account_;
    AccountSettlement lists_;
    std::vector<NotePayment> payments_;
    std::optional<std::vector<NoteLine>> note_; ///< the open note
    int taken_ = 0;                             ///< charges taken into the open note
    ui::Single<PokDek> dek_obj_;

    AccountListView* accounts_;
    ui::CheckBox* nonzero_only_ = ui::check_box("ch_niez", "konta o niezerowych saldach");
    ui::Button* refresh_;
    ui::TextBox* contractor_ = ui::text_view("pole_adres")->lines_high(4);
    ui::Label* shown_account_ = ui::label("lab_konto")->bold();
    ui::Label* shown_names_ = ui::label("lab_nazwa");
    ui::Label* shown_line_3_ = ui::label("lab_nazwa3");
    ui::Label* shown_line_4_ = ui::label("lab_nazwa4");
    ui::Label* balance_ = ui::label("lab_sal");
    ui::Button* confirm_;
    ui::Button* demand_;
    ui::Button* analyse_;
    ui::Grid<SettlementItem>* charges_;
    ui::Label* charges_total_ = ui::label("lab_fak");
    ui::CheckBox* paid_only_ = ui::check_box("ch_zapl", "pokaż tylko faktury zapłacone", true);
    ui::Grid<NotePayment>* payment_grid_;
    ui::Grid<NoteLine>* lines_;
    ui::MaskedField* symbol_ = ui::masked_field("pole_sym", "!!");
    ui::TextField* document_ = ui::text_field("pole_dok", 20);
    ui::DateField* date_ = ui::date_field("pole_zdn");
    ui::DateField* due_ = ui::date_field("pole_ter");
    ui::DecimalField<2>* amount_ = ui::decimal_field<2>("pole_kwt", "999,999,999.99");
    ui::DecimalField<2>* interest_ = ui::decimal_field<2>("pole_ods", "9,999,999.99");
    ui::DateField* paid_ = ui::date_field("pole_dzp");
    ui::Label* value_ = ui::label("lab_war");
    ui::DateField* note_date_ = ui::date_field("pole_data_n");
    ui::IntegerField* note_number_ = ui::integer_field("pole_numer_n", 6);
    ui::Button* from_buffer_;
    ui::Button* discard_;
    std::vector<ui::Button*> note_buttons_;
};

} // namespace qal
