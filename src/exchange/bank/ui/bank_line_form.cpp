/*
 * Carries the line under the content grid's cursor into the fields and the user's corrections back
 * into statement_.lines. Leaving a field stores it, refreshes the grid and calls show(), which
 * fills the form again from the stored line, so the form never stays ahead of the list. The
 * document number takes its own path through renumber(); the rest travel together as one
 * LineCorrection. The two pickers write to the list directly and then show the result. Without a
 * current line, storing and picking do nothing.
 */
#include "exchange/bank/ui/bank_line_form.h"

#include "ledger/ui/account_work.h"
#include "ledger/ui/pickers.h"
#include "posting/ui/entry_picker.h"
#include "shell/book.h"
#include "shell/tables/chart.h"

namespace qal {
namespace {

// An account with no row in konta gives "niezdefiniowane" in place of a name, so the user sees
// that the chart doesn't have it.
QString chart_name(const Book& book, const Account& account)
{
    const auto row = book.rows(konta).key(account).first();
    return row ? row->opis : QString("niezdefiniowane");
}

ui::TextField* shown_text(const QString& name, int width)
{
    return ui::text_field(name, width)->read_only();
}

ui::AmountField* shown_amount(const QString& name)
{
    return ui::amount_field(name, "-999999999.99")->read_only();
}

} // namespace

BankLineForm::BankLineForm(const AccountWork& work, BankStatement& statement, BankContent& content)
    : work_(work), statement_(statement),
      content_(content), original_{shown_text("pole_org1", 250), shown_text("pole_org2", 250),
                                   shown_text("pole_org3", 250)},
      opis_1_(ui::text_field("pole_opis_1", 50)), opis_2_(ui::text_field("pole_opis_2", 50)),
      symbol_(shown_text("pole_sym", 2)), numer_(ui::text_field("pole_dok", 20)),
      data_(ui::date_field("pole_dat")->read_only()), bank_(shown_text("pole_bank", 26)),
      konto_b_(shown_text("pole_konto_b", 15)), str_b_(shown_text("pole_str_b", 2)), konto_b_name_(ui::label("lab_b")),
      konto_(ui::masked_field("pole_konto", "999-!!!!-!!!!!!")), str_k_(shown_text("pole_str_k", 2)),
      konto_name_(ui::label("lab_k")), pick_account_(ui::button("bt_knt", "?", [this] { pick_account(); })->compact()),
      kwota_(shown_amount("pole_kwota")), symbol_k_(ui::text_field("pole_sym_kor", 2)->upper_case()),
      dokument_k_(ui::text_field("pole_dok_kor", 30)), z_dnia_k_(ui::date_field("pole_dat_kor")),
      pick_entry_(ui::button("bt_zaps", "?", [this] { pick_entry(); })->compact()),
      numer_w_(shown_text("pole_numw", 20)), data_w_(ui::date_field("pole_datw")->read_only()),
      saldo_p_(shown_amount("pole_salp")), inflows_(shown_amount("pole_in")), outflows_(shown_amount("pole_out")),
      saldo_k_(shown_amount("pole_salk")), difference_(ui::label("lab_dif"))
{
    for (ui::TextField* field : {opis_1_, opis_2_, symbol_k_, dokument_k_})
        field->on_leave([this] { store_correction(); });
    z_dnia_k_->on_leave([this] { store_correction(); });
    // Enter stores the account before the focus goes to the grid, where the user can move on to
    // the next line.
    konto_->on_leave([this] { store_correction(); })->on_enter([this] {
        store_correction();
        content_.focus();
    });
    // The number is no part of a LineCorrection, so it has a handler of its own.
    numer_->on_leave([this] { store_number(); });
    for (ui::AmountField* amount : {kwota_, saldo_p_, inflows_, outflows_, saldo_k_})
        amount->chars_wide(13);
    for (ui::TextField* text : original_)
        text->stretchy();
    difference_->text_colour(ui::colour::red);
}

ui::Item BankLineForm::original_layout()
{
    return ui::group("Opis oryginalny:", ui::column({original_[0], original_[1], original_[2]}));
}

ui::Item BankLineForm::layout()
{
    return ui::row({
        ui::grow(ui::form({
            {"Propozycja opisu dla QAL", opis_1_},
            {"", opis_2_},
            {"Dok:", ui::row({symbol_, numer_, "Data dok.", data_, "Konto bank", bank_})},
            {"", ui::row({konto_b_, str_b_, konto_b_name_, ui::stretch()})},
            {"Konto księg:", ui::row({konto_, pick_account_, str_k_, konto_name_, ui::stretch()})},
            {"Kwota:", ui::row({kwota_, ui::stretch()})},
            {"Dokument korespondujący: - transakcja",
             ui::row({symbol_k_, "Dok:", dokument_k_, "Data dok.", z_dnia_k_, pick_entry_, ui::stretch()})},
        })),
        ui::space(),
        ui::form({
            {"Numer wyciągu:", numer_w_},
            {"Data wyciągu:", data_w_},
            {"Saldo pocz.", saldo_p_},
            {"Wpływy:", inflows_},
            {"Wypłaty:", outflows_},
            {"Saldo:", saldo_k_},
            {"", difference_},
        }),
    });
}

void BankLineForm::show()
{
    const StatementLine* line = content_.current_line();
    // Stands in for a missing line, so the same statements that fill the form also empty it. The
    // tests of `line` below keep colours, sides and names from appearing for a line that isn't
    // there.
    const StatementLine none;
    const StatementLine& shown = line ? *line : none;
    original_[0]->set_value(shown.linia1);
    original_[1]->set_value(shown.linia2);
    original_[2]->set_value(shown.linia3);
    opis_1_->set_value(shown.opis_1);
    opis_2_->set_value(shown.opis_2);
    symbol_->set_value(shown.symbol);
    numer_->set_value(shown.numer);
    data_->set_value(shown.data);
    bank_->set_value(shown.bank);
    konto_b_->set_value(shown.konto_b.text());
    // Red marks a real line that has no ledger account for the bank's side.
    konto_b_->text_colour(line && shown.konto_b.is_none() ? ui::colour::red : ui::colour::black);
    str_b_->set_value(line ? shown.str_b.text() : QString());
    konto_->set_value(shown.konto.text());
    str_k_->set_value(line ? shown.str_k.text() : QString());
    kwota_->set_value(shown.kwota);
    symbol_k_->set_value(shown.symbol_k);
    dokument_k_->set_value(shown.dokument_k);
    z_dnia_k_->set_value(shown.z_dnia_k);
    // The same number and date as in the document row above, so a renumbered line shows its new
    // number in both places.
    numer_w_->set_value(shown.numer);
    data_w_->set_value(shown.data);
    saldo_p_->set_value(shown.saldo_p);
    inflows_->set_value(shown.obr_wn);
    outflows_->set_value(shown.obr_ma);
    saldo_k_->set_value(shown.saldo_k);
    // A difference of 0.00 leaves the closing balance black and the label empty; one of 5.00 turns
    // the balance red and puts the figure under it.
    const Amount difference = shown.difference();
    saldo_k_->text_colour(line && difference != Amount() ? ui::colour::red : ui::colour::black);
    difference_->setText(line && difference != Amount() ? difference.text() : QString());
    konto_b_name_->setText(line ? chart_name(work_.book, shown.konto_b) : QString());
    konto_name_->setText(line ? chart_name(work_.book, shown.konto) : QString());
}

// Opens what store_correction() and store_number() can write back, and the two pickers. The bank's
// own texts, the amounts, the sides and the dates of the document and statement stay read-only
// either way.
void BankLineForm::set_correcting(bool on)
{
    for (ui::TextField* field : {opis_1_, opis_2_, numer_, symbol_k_, dokument_k_})
        field->read_only(!on);
    z_dnia_k_->read_only(!on);
    konto_->read_only(!on);
    pick_account_->enabled(on);
    pick_entry_->enabled(on);
}

// Runs whenever one of the six fields is left, changed or not.
void BankLineForm::store_correction()
{
    const auto index = content_.current_index();
    if (!index)
        return;
    // All six values go together, whichever field was left, so each must hold the current line's
    // value by then; show() sees to that when the cursor moves.
    statement_.lines.correct(*index, {.opis_1 = opis_1_->value(),
                                      .opis_2 = opis_2_->value(),
                                      .konto = Account(konto_->value()),
                                      .symbol_k = symbol_k_->value(),
                                      .dokument_k = dokument_k_->value(),
                                      .z_dnia_k = z_dnia_k_->value()});
    content_.refresh();
    // Reads the line back, so the fields show what the list now holds and the account's name
    // follows a changed account.
    show();
}

void BankLineForm::store_number()
{
    const auto index = content_.current_index();
    if (!index)
        return;
    // The grid is refreshed only if renumber() reports a change. The form is filled in either
    // case, so a number that wasn't taken gives way to the stored one.
    if (statement_.lines.renumber(*index, numer_->value()))
        content_.refresh();
    show();
}

void BankLineForm::pick_account()
{
    const auto index = content_.current_index();
    if (!index)
        return;
    const StatementLine& line = statement_.lines.line(*index);
    // The search starts from the account as it stands in the field. Closing the picker or coming
    // back with no account leaves the line alone, and show() below puts the stored account back.
    if (const auto picked = get_kntb(work_, Account(konto_->value()), line.kwota);
        picked && !picked->account.is_none()) {
        // An account picked without a key changes the account alone; the descriptions and the
        // corresponding document are handed back as the line has them.
        LineCorrection correction{line.opis_1,   line.opis_2,     picked->account,
                                  line.symbol_k, line.dokument_k, line.z_dnia_k};
        // An account picked with a key also brings the symbol, document and date of that key,
        // which replace the line's corresponding document.
        if (picked->key)
            correction = {
                line.opis_1,          line.opis_2, picked->account, picked->key->symbol_k, picked->key->dokument_k,
                picked->key->z_dnia_k};
        statement_.lines.correct(*index, correction);
        content_.refresh();
        content_.focus();
    }
    show();
}

// Takes the corresponding document from an entry that the user chooses among those of the field's
// account, with the line's side passed to the picker.
void BankLineForm::pick_entry()
{
    const auto index = content_.current_index();
    if (!index)
        return;
    const StatementLine& line = statement_.lines.line(*index);
    if (const auto picked = get_zapisy(work_.book, Account(konto_->value()), line.str_k, pick_entry_)) {
        const PickedKey& key = picked->chosen.key;
        // Only the symbol, document and date come from the entry; the descriptions and the account
        // stay as the line has them.
        statement_.lines.correct(*index, {line.opis_1, line.opis_2, line.konto, key.symbol, key.dokument, key.z_dnia});
        content_.refresh();
    }
    // The focus returns to the grid even when nothing was picked, whereas pick_account() moves it
    // only after a pick.
    content_.focus();
    show();
}

} // namespace qal
