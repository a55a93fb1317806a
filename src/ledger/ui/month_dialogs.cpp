/*
 * Asks the user before the active month of a book changes, either by closing it or by setting
 * another by hand. Both ways put a question that defaults to No, then leave the work to the ledger
 * functions and report a refusal.
 */
#include "ledger/ui/month_dialogs.h"

#include "ledger/month_close.h"
#include "platform/ui/kit.h"
#include "platform/values/clock.h"
#include "shell/book.h"
#include "shell/fiscal_year.h"

namespace qal {
namespace {

class ZmMies : public ui::Dialog {
public:
    ZmMies(Book& book, const FiscalYear& year)
        : Dialog("zm_mies", "NIE KORZYSTAJ JEŚLI NIE MUSISZ..."), book_(book), year_(year)
    {
        const int active = book.active_month().month;
        set_content(ui::column({
            ui::row({"Aktywny miesiąc", active_->with(active), "zmiana na:", chosen_->with(active)}),
            "Pamiętaj o konieczności uruchomienia opcji 'odtwórz księgę'",
            "o ile zmienisz miesiąc na inny niż bieżący",
            ui::row({ui::stretch(), ui::button("bt_ok", "Zapisz", [this] { save(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

private:
    void save()
    {
        // Both fields start at the active month. With 5 left as 5 this returns without a question;
        // with 4 chosen it asks, and a No leaves the dialog open.
        if (chosen_->value() == active_->value() || !ui::ask("Czy rzeczywiście chcesz zmienić aktywny miesiąc?",
                                                             "Operacja bezsensowna...", {.default_no = true}))
            return;
        if (const auto changed = set_month_by_hand(book_, year_, chosen_->value()); !changed)
            return refuse(changed.refusal());
        accept();
    }

    Book& book_;
    const FiscalYear& year_;
    ui::IntegerField* active_ = ui::integer_field("pole_akt", 2)->read_only();
    ui::IntegerField* chosen_ = ui::integer_field("pole_mies", 2);
};

bool close_month(Book& book, const FiscalYear& year, Month month)
{
    // Lives only for this call, so it is gone before the caller shows its message.
    const ui::WaitLine wait;
    return kon_m(book, year, month);
}

} // namespace

void ask_to_close_month(Book& book, const FiscalYear& year, const Clock& clock, Month month)
{
    if (const auto allowed = check_month_close(month, year, clock.today()); !allowed)
        return ui::message(allowed.refusal());
    if (!ui::ask("Jesteś pewien, że chcesz zamknąć poprzedni miesiąc?!", "UWAGA...", {.default_no = true}))
        return;
    // False means that the month passed in is no longer the book's active one, as when it was
    // closed elsewhere after the label was drawn.
    if (close_month(book, year, month))
        ui::message("Miesiąc został zamknięty, wciśnij Enter...", "Gotowe...", 4);
    else
        ui::message(nic_z_tego("Ten miesiąc nie jest już aktywnym miesiącem księgi..."));
}

bool zm_mies(Book& book, const FiscalYear& year)
{
    return ZmMies(book, year).run();
}

} // namespace qal
