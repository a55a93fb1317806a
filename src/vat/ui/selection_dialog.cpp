/*
 * Holds the register, month and date ranges shared by the dialogs derived from it. A derived
 * dialog places the lines built here in its content, then on its action takes typed_selection()
 * and passes it to accepts() before using it.
 */
#include "vat/ui/selection_dialog.h"

#include "platform/values/clock.h"
#include "shell/book.h"
#include "vat/ui/typed_dates.h"

namespace qal {

// The base is initialised first, so the title reads active before it is moved into register_.
SelectionDialog::SelectionDialog(const Book& book, const Clock& clock, const QString& name, const QString& title,
                                 std::optional<VatRegister> active)
    : Dialog(name, active ? title + " - " + kind_title(active->kind) : title), book_(book), register_(std::move(active))
{
    show_fields({{&EntrySelection::month, month_}});
    // The message comes up during construction and the dialog still opens, so derived classes must
    // test register_ themselves.
    if (!register_) {
        ui::message("Musisz najpierw wskazać jakiś rejestr...", "Błąd...");
        return;
    }
    const Month active_month = book.active_month();
    month_->set_value(active_month.month);
    year_->set_value(active_month.year);
    // Just the upper ends are preset to today; the lower ends stay unset.
    document_to_->set_value(clock.today());
    register_to_->set_value(clock.today());
}

ui::Item SelectionDialog::register_line() const
{
    // A default register fills the line when there is none; its kind letter is left out, as it
    // would name a kind nobody chose.
    const VatRegister shown = register_.value_or(VatRegister());
    return ui::row({"Aktywny rejestr:", ui::integer_field("pole_rejestr1", 2)->read_only()->with(shown.number),
                    ui::text_field("pole_rejestr2", 50)->read_only()->with(shown.name),
                    ui::label("lab_typ", register_ ? kind_letter(shown.kind) : "")->bold()});
}

ui::Item SelectionDialog::date_ranges() const
{
    return ui::form({{"Zakres dat dokumentów źródłowych", document_from_, "-", document_to_},
                     {"Zakres daty wpływu lub daty sprzedaży", register_from_, "-", register_to_}});
}

ui::Item SelectionDialog::buttons(const ui::Item& leftmost, const QString& action, ui::Handler on_action)
{
    return ui::row({leftmost, ui::stretch(), ui::button("bt_dr", action, std::move(on_action)),
                    ui::button("bt_esc", "rezygnacja", [this] { reject(); })});
}

EntrySelection SelectionDialog::typed_selection() const
{
    return {.month = Month{year_->value(), month_->value()},
            .document_dates = {document_from_->value(), document_to_->value()},
            .register_dates = {register_from_->value(), register_to_->value()}};
}

bool SelectionDialog::accepts(const EntrySelection& selection)
{
    if (const auto checked = check_selection(selection); !checked) {
        refuse(checked.refusal());
        return false;
    }
    // The typed fields are checked apart from the selection, which carries their values and not
    // the mistyped text.
    return !refuse_mistyped_date(*this, {document_from_, document_to_, register_from_, register_to_});
}

} // namespace qal
