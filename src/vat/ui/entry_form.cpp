/*
 * Holds what the windows for a register entry have in common: the controls, their wiring, and the
 * passage of a VatEntry into the fields and back. A derived window calls compose with its own
 * captions and extra controls, fills the fields through show_entry, and supplies save. submit
 * checks the payment date and then calls save, which can collect its data from typed_entry and
 * author. Changes of the amounts decide whether the save button is enabled.
 */
#include "vat/ui/entry_form.h"

#include "platform/values/clock.h"
#include "shell/book.h"
#include "shell/settings/year_settings.h"
#include "shell/user.h"
#include "vat/rate_switches.h"
#include "vat/ui/pickers.h"
#include "vat/ui/rates_dialog.h"
#include "vat/ui/typed_dates.h"

#include <QLayout>

namespace qal {

EntryForm::EntryForm(const RegisterWork& work, const QString& name, const QString& title,
                     const QString& split_payment_caption)
    : Dialog(name, title), work_(work), contractor_(work.book), markers_(split_payment_caption)
{
    // Typing a register date moves the period along, so 5 March 2024 gives month 3 of 2024. The
    // month and year boxes can still be changed afterwards.
    register_date_->on_typed([this] { show_period(Month::of(register_date_->value())); });
    contractor_.on_search = [this] { pick_contractor(); };
    // Saving is possible only while the amounts balance. This runs on changes and not on
    // set_value, so merely showing an entry does not touch the button.
    amounts_.on_change = [this] { save_->enabled(amounts_.value().balanced()); };
    amounts_.on_label_double_click = [this](Rate rate) { flip_rate(rate); };
    save_->on_right_click([this] {
        // Scaling is thus offered only for amounts that could be saved as they stand.
        if (save_->isEnabled())
            offer_scaling();
    });
}

QString EntryForm::kind_mark(std::optional<RegisterKind> kind)
{
    return kind ? '(' + kind_letter(*kind) + ')' : QString();
}

void EntryForm::compose(const Particulars& own, const HelpSlot& tev_help)
{
    const ui::Item header = ui::column({
        ui::row({"REJESTR", register_, own.beside_register, kind_, name_}),
        ui::row({"Dokument:", document_}),
        ui::table({{"Data dokumentu:", ui::space(), own.register_date_caption, ui::space(), "Termin płatności"},
                   {date_, {}, register_date_, {}, payment_date_}}),
        ui::row({own.period_caption, month_, year_}),
    });
    const ui::Item amounts = ui::column(
        {ui::row({"Wartość brutto:", amounts_.gross(), own.beside_gross}), amounts_.layout(), own.below_amounts});
    const ui::Item entry = ui::column({
        header,
        ui::separator(),
        contractor_.layout(),
        ui::separator(),
        ui::row({amounts, ui::space(), markers_.layout()}),
    });
    // The sales panel stands beside the whole entry, so showing it makes the window wider;
    // show_kind makes up for that.
    set_content(ui::column({
        ui::row({entry, markers_.sales_panel()}),
        ui::row({rates_button(work_, tev_help), ui::stretch(), own.before_save, save_}),
    }));
}

void EntryForm::show_entry(const VatEntry& entry)
{
    register_->set_value(entry.key.rejestr);
    // Taken from the stored period and not derived from the register date, since the two may
    // differ.
    show_period(entry.period);
    document_->set_value(entry.dokument);
    date_->set_value(entry.data);
    register_date_->set_value(entry.register_date);
    payment_date_->set_value(entry.data_zapl);
    contractor_.set_value(entry.contractor);
    amounts_.set_value(entry.amounts);
    markers_.set_value(entry.markers);
}

VatEntry EntryForm::typed_entry() const
{
    // Only the register number of the key is filled in. Code that needs to identify a stored entry
    // has to bring its own key, as the correction window does.
    return {.key = {.rejestr = register_->value()},
            .period = {year_->value(), month_->value()},
            .dokument = document_->value(),
            .data = date_->value(),
            .register_date = register_date_->value(),
            .data_zapl = payment_date_->value(),
            .amounts = amounts_.value(),
            .markers = markers_.value(),
            .contractor = contractor_.value()};
}

EntryAuthor EntryForm::author() const
{
    return {work_.user.has_user, work_.clock.today()};
}

void EntryForm::show_register(std::optional<RegisterKind> only, const QString& unknown)
{
    // A number that matches no register shows the text `unknown` as its name and empties the kind.
    const auto row = register_rows(work_.book, only).key(register_->value()).first();
    name_->setText(row ? row->nazwa : unknown);
    kind_->setText(row ? row->status.text() : QString());
}

void EntryForm::show_kind(std::optional<RegisterKind> kind)
{
    // Taken first, as the window grows the moment that the markers are shown.
    const int old_width = width();
    markers_.show_kind(kind);
    // A window not yet on screen needs no moving, which is the case when a constructor calls this.
    if (!kind || !isVisible())
        return;

    // The layout has to take in the newly shown markers before adjustSize can work out the new
    // width.
    layout()->activate();
    adjustSize();
    // Moves left by half the growth to keep the window's centre in place: from 600 to 800 wide, x
    // goes from 300 to 200. An x of 50 would become -50 and is held at 0.
    move(std::max(0, x() - (width() - old_width) / 2), y());
}

void EntryForm::pick_contractor()
{
    // While the kind of register is unknown, the picker opens as for purchases. If it returns no
    // card, the fields stay as they are.
    if (const auto card =
            get_kli(work_.book, work_.settings.general, register_kind().value_or(RegisterKind::purchases)))
        contractor_.take(*card);
}

void EntryForm::offer_scaling()
{
    // Uses change and not set_value, so that the balance is tested again; rounding in the scaled
    // amounts can disable saving.
    if (ui::ask("Czy przeliczyć na 3%", "Zmiana wartości"))
        amounts_.change(scaled_to_3_percent(amounts_.value()));
}

void EntryForm::flip_rate(Rate rate)
{
    // The switch is flipped in the shared settings and then saved, so it outlasts this window. The
    // rows are not redrawn here; an override does that.
    flip_typing(work_.settings.vat, rate);
    work_.save_vat();
}

void EntryForm::submit()
{
    // A payment date that was refused stops the saving, and the window stays open for it to be
    // mended.
    if (!refuse_mistyped_date(*this, {payment_date_}))
        save();
}

void EntryForm::show_period(Month period)
{
    month_->set_value(period.month);
    year_->set_value(period.year);
}

} // namespace qal
