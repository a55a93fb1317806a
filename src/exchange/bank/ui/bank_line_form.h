#pragma once

#include "exchange/bank/ui/bank_content.h"
#include "platform/ui/kit.h"

#include <array>

namespace qal {

struct AccountWork;

/// The statement line under the content grid's cursor: its original description, the proposal for the books, which
/// the user corrects while the lines are reviewed, and the figures of its statement.
class BankLineForm {
public:
    BankLineForm(const AccountWork& work, BankStatement& statement, BankContent& content);

    /// "Opis oryginalny:", the bank's three lines.
    ui::Item original_layout();
    /// The proposal beside the statement's figures.
    ui::Item layout();

    /// Shows the line under the cursor, or empty fields.
    void show();
    /// Opens the proposal to corrections, or closes it.
    void set_correcting(bool on);

private:
    void store_correction();
    void store_number();
    void pick_account();
    void pick_entry();

    const AccountWork& work_;
    BankStatement& statement_;
    BankContent& content_;

    std::array<ui::TextField*, 3> original_;
    ui::TextField* opis_1_;
    ui::TextField* opis_2_;
    ui::TextField* symbol_;
    ui::TextField* numer_;
    ui::DateField* data_;
    ui::TextField* bank_;
    ui::TextField* konto_b_;
    ui::TextField* str_b_;
    ui::Label* konto_b_name_;
    ui::MaskedField* konto_;
    ui::TextField* str_k_;
    ui::Label* konto_name_;
    ui::Button* pick_account_;
    ui::AmountField* kwota_;
    ui::TextField* symbol_k_;
    ui::TextField* dokument_k_;
    ui::DateField* z_dnia_k_;
    ui::Button* pick_entry_;
    ui::TextField* numer_w_;
    ui::DateField* data_w_;
    ui::AmountField* saldo_p_;
    ui::AmountField* inflows_;
    ui::AmountField* outflows_;
    ui::AmountField* saldo_k_;
    ui::Label* difference_;
};

} // namespace qal
