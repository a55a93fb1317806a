/*
 * Builds the letter that confirms an account's balance, from texts, an addressee and a list of
 * entries that can be corrected before printing. The constructor copies the analysis into rows_,
 * which feeds the grid, the balance and the printed specification. Choosing a row runs load_row(),
 * and correct_row() writes the fields back to that row and sums again. print() puts the letter
 * together from the current fields and then saves the texts and options for the next one.
 */
#include "settlement/ui/balance_confirmation_dialog.h"

#include "settlement/letter_texts.h"
#include "settlement/ui/letter_layouts.h"
#include "settlement/ui/settlement_share.h"
#include "shell/program_state.h"
#include "shell/settings/year_settings.h"
#include "shell/tables/chart.h"
#include "shell/user.h"

namespace qal {
namespace {

const QColor charge_colour = ui::colour::yellow;
const QColor payment_colour = ui::colour::green;

std::vector<ui::Column<ConfirmationRow>> columns()
{
    using Column = ui::Column<ConfirmationRow>;
    // Makes the cell function for one list, so a charge of 100.00 shows under "Obciążenie" and
    // leaves "Rozliczenie" blank, and a payment the other way round.
    const auto on = [](List list) {
        return [list](const ConfirmationRow& row) { return row.list == list ? to_value(row.kwota) : Value(); };
    };
    return {
        {"Symbol", 50, &ConfirmationRow::symbol},
        {"Dokument", 110, &ConfirmationRow::dokument},
        {"z dnia", 76, &ConfirmationRow::z_dnia},
        Column("Obciążenie", 100, on(List::charges), ui::Align::right),
        Column("Rozliczenie", 100, on(List::payments), ui::Align::right),
        {"Opis", 160, &ConfirmationRow::opis},
        {"Opis dod.", 120, &ConfirmationRow::opis_2},
        {"Symbol", 50, &ConfirmationRow::symbol_k},
        {"Transakcja", 110, &ConfirmationRow::dokument_k},
        {"z dnia", 76, &ConfirmationRow::z_dnia_k},
    };
}

void set_bold(QWidget* widget, bool bold)
{
    // Works on a copy of the widget's font, so that only the weight changes.
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

// The callback given to AddresseeBlock uses print_, which is initialised after addressee_. This
// holds because the block calls it only from its button, never while it is being built. Printing
// is off during a correction, so the letter cannot go out with a half-edited addressee.
BalanceConfirmationDialog::BalanceConfirmationDialog(const SettlementShare& share, SettlementKind kind,
                                                     const AccountSettlement& lists, Date as_of)
    : Dialog("nal_pts", "Potwierdzenie salda - " + lists.konto.text()), share_(share), kind_(kind), konto_(lists.konto),
      as_of_(as_of), rows_(confirmation_rows(lists)),
      addressee_(new AddresseeBlock(share, lists.konto, [this](bool editing) { print_->setEnabled(!editing); })),
      list_(ui::grid<ConfirmationRow>("Grid1", columns())), print_(ui::button("bt_dr", "Drukuj", [this] { print(); }))
{
    // An account without a row in konta keeps an empty name.
    if (const auto row = share.book.rows(konta).key(konto_).first())
        account_name_ = row->opis;
    const SettlementSettings& settings = share.restore(share.settings.settlements);
    text_1_->set_value(settings.nal_si[0]);
    text_2_->set_value(settings.nal_si[1]);
    prepared_->set_value(share.defaults.glob_data);
    without_specification_->set_value(settings.nal_nspec == 1);
    settlement_only_->set_value(settings.nal_rozl == 1);
    // The box shows the stored choice but cannot be changed here, so print() saves back the value
    // loaded above.
    settlement_only_->setEnabled(false);

    list_
        ->row_style(
            [](const ConfirmationRow& row) { return row.list == List::charges ? charge_colour : payment_colour; })
        ->on_change([this] { load_row(); });
    list_->set_rows(rows_);
    list_->setMinimumHeight(130);

    set_content(ui::column({
        addressee_,
        ui::row({ui::grow(letter_side(), 3), ui::grow(list_side(), 4)}),
        ui::row({"Sporządzono dnia:", prepared_, ui::space(), "Sporządził",
                 ui::text_field("pole_kto", 60)->with(share.user.full_name().trimmed())->read_only()->stretchy(),
                 ui::space(), print_, ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
    }));
    resize(1300, 740);
    // Both calls need rows_ and the fields in place: the first sums the rows, the second fills the
    // correction fields from the current one.
    show_balance();
    load_row();
    print_->setFocus();
}

ui::Item BalanceConfirmationDialog::letter_side()
{
    ui::CheckBox* part_b = ui::check_box("ch_b", "drukuj też B", true)->enabled(false);
    ui::CheckBox* part_a_only =
        ui::check_box("ch_tylkoA", "drukuj tylko na odc.A", share_.settings.settlements.nal_sta == 1)->enabled(false);
    // The first text may hold @DATA@, which stays visible here as typed; print() passes that text
    // through with_placeholders() with the as_of_ day.
    return ui::column({
        "Numer i nazwa rachunku - konta - rozliczenia",
        ui::text_field("pole_konto", 80)->with(konto_.text() + "  " + account_name_.trimmed())->read_only()->stretchy(),
        ui::grow(text_1_),
        ui::row({ui::label("lab_hint", "- w polu powyżej wpisz jako: @DATA@"), ui::label("lab_dzien", "\"na dzień\""),
                 ui::date_field("pole_na_dzien", as_of_)->read_only(), ui::stretch()}),
        ui::grow(text_2_),
        ui::row({"Na dobro:", "Nasze", ours_, "Wasze", theirs_, ui::stretch()}),
        ui::row({part_b, part_a_only, ui::stretch()}),
        without_specification_,
        settlement_only_,
    });
}

ui::Item BalanceConfirmationDialog::list_side()
{
    return ui::column({
        "Na podane saldo skłądają się następujące zapisy księgowe",
        ui::grow(list_),
        ui::row({"Dokument", symbol_, document_, date_, ui::button("bt_zap", "zapisz", [this] { correct_row(); }),
                 ui::stretch()}),
    });
}

void BalanceConfirmationDialog::show_balance()
{
    // Without entries there is nothing to specify, for the rest of the letter's life.
    if (rows_.empty()) {
        without_specification_->set_value(true);
        without_specification_->setEnabled(false);
    }
    // Summed anew from rows_ at each call, so print() can use balance_ as it stands.
    balance_ = confirmed_balance(kind_, rows_);
    ours_->set_value(balance_.ours);
    theirs_->set_value(balance_.theirs);
    // Exactly one of the two amounts is bold, the one on whose side the balance stands.
    set_bold(ours_, balance_.on_our_side);
    set_bold(theirs_, !balance_.on_our_side);
}

void BalanceConfirmationDialog::load_row()
{
    // Remembers which row the fields came from, as correct_row() writes to this index and not to
    // whatever the grid holds by then.
    loaded_ = list_->current_index();
    const ConfirmationRow none;
    // Both branches are named objects of lasting storage, so nothing is copied. With no current
    // row the blank one empties the fields.
    const ConfirmationRow& row = loaded_ ? rows_.at(*loaded_) : none;
    symbol_->set_value(row.symbol);
    document_->set_value(row.dokument);
    date_->set_value(row.z_dnia);
}

void BalanceConfirmationDialog::correct_row()
{
    if (!loaded_)
        return;
    // Changes only the symbol, document and date; the amount and the side of the entry stay as
    // analysed.
    ConfirmationRow& row = rows_.at(*loaded_);
    row.symbol = symbol_->value();
    row.dokument = document_->value();
    row.z_dnia = date_->value();
    // The grid is given the rows again to show the change, keeping its place so that the user can
    // go on from the same entry.
    list_->set_rows(rows_, ui::Place::keep);
    show_balance();
}

void BalanceConfirmationDialog::print()
{
    // Placeholders are filled in a local copy; the text box keeps them.
    QString text = with_placeholders(text_1_->value().trimmed(), as_of_);
    // The request for payment goes only to a customer who owes us.
    if (kind_ == SettlementKind::receivables && !balance_.ours.is_zero())
        text += '\r' + text_2_->value().trimmed();
    // The letter only points at rows_, so it must not outlive the dialog or a change to the list.
    // A null specification leaves the entries out. For receivables with 150.00 in ours, the text
    // is the first part, a carriage return and the second part; with zero in ours it is the first
    // part alone.
    const ConfirmationLetter letter{.sender = letter_sender(share_),
                                    .addressee = addressee_->addressee().postal_lines(),
                                    .konto = konto_,
                                    .account_name = account_name_,
                                    .text = text,
                                    .as_of = as_of_,
                                    .prepared = prepared_->value(),
                                    .prepared_by = share_.user.full_name().trimmed(),
                                    .balance = balance_,
                                    .specification = without_specification_->value() ? nullptr : &rows_};
    print::to_printer(drk_pts(letter));

    SettlementSettings& settings = share_.restore(share_.settings.settlements);
    // Saves the texts as typed, not the finished letter text, so @DATA@ survives and takes the new
    // day in the next letter.
    settings.nal_si = {text_1_->value(), text_2_->value()};
    settings.nal_nspec = without_specification_->value() ? 1 : 0;
    settings.nal_rozl = settlement_only_->value() ? 1 : 0;
    share_.save(settings);
}

} // namespace qal
