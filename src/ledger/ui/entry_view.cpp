/*
 * Shows one journal line in a window where it can be looked at, corrected, or marked deleted
 * together with its whole document. The constructor fills the fields from line_, the window's own
 * copy, and locks them; the Popraw button unlocks them, and save() gathers them into a new Zapis
 * that goes to correct_line() beside the old one. Account and category descriptions and the
 * document totals are worked out from the book. After a stored change the window calls
 * surroundings_.changed, so that its surroundings can follow.
 */
#include "ledger/ui/entry_view.h"

#include "ledger/accounts.h"
#include "ledger/journal_edits.h"
#include "shell/book.h"
#include "shell/numbers.h"
#include "shell/user.h"

#include <QLayout>

namespace qal {
namespace {

QString reference_in_year(const Zapis& line)
{
    // miesiac 3, stanowisko 1 and pozycja 42 give 03/01/000042.
    return strzero(line.miesiac, 2) + '/' + strzero(line.stanowisko, 2) + '/' + strzero(line.pozycja, 6);
}

ui::Label* side_head(const QString& side)
{
    return ui::label({}, side)->right_aligned()->chars_wide(16);
}

} // namespace

PokDek::PokDek(Book& book, const User& user, Zapis line, Surroundings surroundings)
    : Window("pok_dek", "Dekret"), book_(book), line_(std::move(line)), surroundings_(std::move(surroundings))
{
    show_fields({{&Zapis::data, posted_}, {&Zapis::konto, account_}, {&Zapis::strona, side_}});
    auto* end = ui::button("bt_end", "Koniec", [this] { close(); });
    auto* correct = ui::button("bt_popraw", "Popraw", [this] {
        set_correcting(true);
        amount_->focus();
    });
    // Deleting a whole document stays out of the way until the window is double-clicked.
    QWidget* band = ui::panel("pas_dolny", ui::row({delete_->enabled(user.is_administrator())}));
    set_content(ui::column({
        fields(),
        ui::separator(),
        ui::row({ui::table({{{}, side_head("WN"), side_head("MA")},
                            {"Obroty dokumentu:", debit_, credit_},
                            {{}, debit_excess_, credit_excess_}}),
                 ui::stretch(), correct, save_, end}),
        band,
    }));
    band->hide();
    ui::on(this, ui::Gesture::double_click, [this, band] {
        band->setVisible(band->isHidden());
        // The layout is worked out anew first, otherwise sizeHint() could still give the height
        // from before the toggle. The width stays as the user left it.
        layout()->activate();
        resize(width(), sizeHint().height());
    });
    account_->on_typed([this] { show_descriptions(); });
    // The instalment mark is stored at once by record number, outside save() and the lock, so it
    // can be changed without pressing Popraw.
    instalment_->on_change([this] {
        mark_instalment(book_, line_.recno, instalment_->value());
        ui::guarded(surroundings_.changed);
    });

    // The descriptions are looked up from what the fields hold, so the fields must be filled
    // first.
    show_line();
    show_descriptions();
    show_totals();
    set_correcting(false);
    end->setFocus();
}

ui::Item PokDek::fields()
{
    auto* registered = ui::label("lab_rej", "zarejestrowano: " + line_.data_rej.text());
    return ui::form({
        {"Zapis", reference_, number_, ui::stretch(), registered},
        {"Dokument:", symbol_, document_, "z dnia", issued_, "data zapisu", posted_},
        {"Konto:", account_, account_name_},
        {"Kwota:", amount_, "Strona:", side_},
        {"Opis:", description_},
        {"", description_2_},
        {"Transakcja", key_symbol_, key_document_, "z dnia", key_date_, "Termin płatn.", due_},
        {"Kategoria ", category_row(category_1_)},
        {"", category_row(category_2_)},
        {"Księgowanie równoległe", "Kwota:", quantity_, currency_},
        {"Ext.ID", outside_id_, ui::space(), instalment_},
    });
}

ui::Item PokDek::category_row(Category& category)
{
    // Without a picker no button is made here, which is why set_correcting() skips a null one. The
    // lambda may hold the category by reference because it is a member of this window.
    if (surroundings_.pick_category)
        category.pick = ui::button("bt_kat" + category.type, category.type, [this, &category] {
                            pick_category(category);
                        })->compact();
    return ui::row({category.code->on_typed([this] { show_descriptions(); }), category.pick, category.description});
}

void PokDek::show_line()
{
    reference_->set_value(reference_in_year(line_));
    number_->set_value(line_.zapis);
    symbol_->set_value(line_.symbol);
    document_->set_value(line_.dokument);
    issued_->set_value(line_.z_dnia);
    posted_->set_value(line_.data);
    account_->set_value(line_.konto.text());
    amount_->set_value(line_.kwota);
    side_->set_value(line_.strona);
    description_->set_value(line_.opis);
    description_2_->set_value(line_.opis_2);
    key_symbol_->set_value(line_.symbol_k);
    key_document_->set_value(line_.dokument_k);
    key_date_->set_value(line_.z_dnia_k);
    due_->set_value(line_.data_plat);
    category_1_.code->set_value(line_.kat_1);
    category_2_.code->set_value(line_.kat_2);
    quantity_->set_value(line_.ilosc);
    currency_->set_value(line_.waluta);
    outside_id_->set_value(line_.ext_id);
    instalment_->set_value(line_.wskaznik.is_instalments());
}

Zapis PokDek::typed_line() const
{
    // The record number, rok, miesiac and pozycja have no input here and stay at their defaults;
    // correct_line() gets line_ as well, which still has them.
    return {.zapis = number_->value(),
            .data = posted_->value(),
            .symbol = symbol_->value(),
            .dokument = document_->value(),
            .z_dnia = issued_->value(),
            .data_plat = due_->value(),
            .symbol_k = key_symbol_->value(),
            .dokument_k = key_document_->value(),
            .z_dnia_k = key_date_->value(),
            .kwota = amount_->value(),
            .ilosc = quantity_->value(),
            .waluta = currency_->value(),
            .konto = Account(account_->value()),
            .strona = side_->value(),
            .opis = description_->value(),
            .opis_2 = description_2_->value(),
            .kat_1 = category_1_.code->value(),
            .kat_2 = category_2_.code->value(),
            .ext_id = outside_id_->value()};
}

void PokDek::show_descriptions()
{
    const Account account(account_->value());
    account_name_->setText(fun_op(book_, account));
    // A category's description depends on the account as well as on its code, so a new account
    // refreshes both.
    for (const Category* category : {&category_1_, &category_2_})
        category->description->setText(category_description(book_, category->type, account, category->code->value()));
}

void PokDek::show_totals()
{
    const Sides turnover = document_turnover(book_, line_, sees_deleted());
    // 150.00 against 100.00 is shown in red, 100.00 against 100.00 in black. A zero excess is left
    // blank below.
    const QColor colour = turnover.wn == turnover.ma ? ui::colour::black : ui::colour::red;
    const Sides excess = turnover.netted();
    debit_->text_colour(colour)->setText(turnover.wn.text());
    credit_->text_colour(colour)->setText(turnover.ma.text());
    debit_excess_->setText(excess.wn.is_zero() ? QString() : excess.wn.text());
    credit_excess_->setText(excess.ma.is_zero() ? QString() : excess.ma.text());
    delete_->setText(line_.deleted ? "Przywróć cały dokument" : "Usuń cały dokument");
}

void PokDek::set_correcting(bool on)
{
    // The fold calls read_only() on each field passed in. reference_ and instalment_ are not among
    // them, so their state does not follow the Popraw button.
    const auto lock = [on](auto*... fields) { (fields->read_only(!on), ...); };
    lock(number_, symbol_, document_, issued_, posted_, account_, amount_, side_, description_, description_2_,
         key_symbol_, key_document_, key_date_, due_, category_1_.code, category_2_.code, quantity_, currency_,
         outside_id_);
    for (ui::Button* button : {save_, category_1_.pick, category_2_.pick})
        if (button)
            button->setEnabled(on);
}

// The three dates are checked before anything is stored: a field left blank passes and gives the
// empty date, while one with text that makes no date, such as 31 February, is refused.
void PokDek::save()
{
    // A mistyped date reads as the empty one and would wipe the stored date.
    for (ui::DateField* date : {issued_, key_date_, due_})
        if (!date->blank() && date->value().is_empty())
            return refuse(nic_z_tego("Nie ma takiej daty..."), date);
    // A refusal keeps the window open and the typed text in place.
    if (const auto saved = correct_line(book_, line_, typed_line(), sees_deleted()); !saved)
        return refuse(saved.refusal());
    ui::guarded(surroundings_.changed);
    close();
}

void PokDek::pick_category(const Category& category)
{
    // Whatever the picker returns replaces the code, so on a cancelled choice it has to return the
    // code it was given.
    category.code->set_value(
        surroundings_.pick_category(category.type, Account(account_->value()), category.code->value()));
    show_descriptions();
    category.code->focus();
}

void PokDek::delete_or_restore()
{
    // Asked of the book and not of line_.deleted, so the direction follows the document's stored
    // state.
    const bool restore = document_is_deleted(book_, line_, sees_deleted());
    // Whether a restore is possible is checked before the user is asked; for a deletion an empty
    // Result stands in and passes.
    if (const auto restorable = restore ? check_restore(book_, line_) : Result<>(); !restorable)
        return refuse(restorable.refusal());
    const QString which = " cały dokument, z którego pochodzi ten dekret?! (" + strzero(line_.rok, 4) + '/' +
                          reference_in_year(line_) + ')';
    // Deletion presets the answer to no, restoring does not.
    if (!(restore ? ui::ask("Czy chcesz przywrócić" + which, "Mówiłem żeby nie usuwać....")
                  : ui::ask("Jesteś pewien?! Chcesz usunąć" + which, "Nie powinno się niczego usuwać ale....",
                            {.default_no = true})))
        return;
    if (const auto marked = mark_document(book_, line_, !restore); !marked)
        return refuse(marked.refusal());
    // line_ still has the state from before the mark; without this update show_totals() would
    // caption the button with the action just done.
    line_.deleted = !restore;
    show_totals();
    ui::guarded(surroundings_.changed);
    ui::message("Nie zapomnij o wykonaniu procedury 'odtwórz księgę'... w wolnej chwili...", "Uwaga!", 4);
}

} // namespace qal
