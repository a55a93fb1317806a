/*
 * Edits a book's first and last month, active month and lock in one dialog, both for a new book
 * and for an open one. `start_` holds the state last shown or saved: confirming builds a
 * `YearStart` from the fields and puts it there after a successful save, whereas the lock button
 * changes `start_` at once. A cancel therefore drops the typed months but keeps the lock, and
 * `edit_fiscal_year` reads the outcome from `year()`.
 */
#include "shell/ui/fiscal_year_dialog.h"

#include "platform/files/settings.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/month_file.h"

namespace qal {
namespace {

/// The two fields of a month.
class MonthFields {
public:
    MonthFields(const QString& month_name, const QString& year_name, Month shown)
        : month(ui::integer_field(month_name, 2)->with(shown.month)),
          year(ui::integer_field(year_name, 4)->with(shown.year))
    {
    }

    Month value() const { return {year->value(), month->value()}; }
    ui::Items row(const QString& caption) const { return {caption, "miesiąc:", month, "rok:", year}; }

    ui::IntegerField* const month;
    ui::IntegerField* const year;
};

class DefRbl : public ui::Dialog {
public:
    DefRbl(Book& book, const YearStart& shown)
        : Dialog("def_rbl", "Rok bilansowy księgi"), book_(book), start_(shown),
          first_("pole_rb_m1", "pole_rb_r1", shown.year.first), last_("pole_rb_m2", "pole_rb_r2", shown.year.last),
          active_("pole_mm_miesiac", "pole_mm_rok", shown.active)
    {
        remove_close_box();
        show_fields({{YearStartPart::first_month, first_.month},
                     {YearStartPart::last_month, last_.month},
                     {YearStartPart::active_month, active_.month},
                     {YearStartPart::active_year, active_.year}});
        set_content(ui::column({
            ui::form({first_.row("Rok bilansowy księgi zaczyna się:"), last_.row("a kończy:"),
                      active_.row("Księgowanie rozpoczyna się od:")}),
            ui::space(6),
            ui::row({ui::button("bt_ok", "Gotowe", [this] { confirm(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); }), ui::stretch(), lock_}),
        }));
        show_lock();
    }

    /// The bounds as last saved or shown, with the lock as it stands now.
    const FiscalYear& year() const { return start_.year; }

private:
    void show_lock()
    {
        lock_->setText(start_.year.locked ? "odblokuj księgę" : "zablokuj księgę");
        QPalette colours = palette();
        colours.setColor(QPalette::Window, start_.year.locked ? ui::colour::yellow : ui::colour::light_grey);
        setPalette(colours);
    }

    void toggle_lock()
    {
        // Nothing is written here: `confirm` saves the lock together with the months, and
        // `edit_fiscal_year` saves it after a cancel.
        start_.year.locked = !start_.year.locked;
        show_lock();
    }

    void confirm()
    {
        // The lock comes from `start_`, as no field holds it. A book without a valid active month
        // gets one written even if the field was left as shown.
        const YearStart typed{{first_.value(), last_.value(), start_.year.locked}, active_.value()};
        // A month left as shown is not written back: another copy may have closed it meanwhile.
        const bool with_month = typed.active != start_.active || !book_.active_month().is_valid();
        // On a refusal `start_` keeps the old bounds, so a later cancel still reports those.
        if (const auto saved = save_year_start(book_, typed, with_month); !saved)
            return refuse(saved.refusal());
        start_ = typed;
        accept();
    }

    Book& book_;
    YearStart start_;
    MonthFields first_;
    MonthFields last_;
    MonthFields active_;
    // Made without a caption; the constructor fills it in through `show_lock`.
    ui::Button* lock_ = ui::button("bt_blok", {}, [this] { toggle_lock(); });
};

} // namespace

bool def_rbl(Book& book, const YearStart& proposed)
{
    return DefRbl(book, proposed).run();
}

void edit_fiscal_year(Book& book, FiscalYear& year, const QString& folder)
{
    DefRbl dialog(book, {year, book.active_month()});
    // After "Gotowe" the year is already saved. After a cancel the bounds are the original ones,
    // so only the lock can differ, and pressing its button twice writes nothing.
    if (!dialog.run() && dialog.year() != year)
        save_settings(folder, dialog.year());
    year = dialog.year();
    mend_month_file(book);
}

} // namespace qal
