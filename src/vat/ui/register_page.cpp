/*
 * Shows the entries of the current register beside the register list and starts the work done on
 * them: adding, viewing, deleting, printing and exporting. A change of register calls pole_ref(),
 * which sets the columns and gives the grid a pager over that register. A change of the current
 * entry calls follow_entries(), which updates the address line and the buttons. Actions that may
 * alter registers end in registers_.reload(), which leads back through pole_ref() and so lists
 * from the top again.
 */
#include "vat/ui/register_page.h"

#include "platform/files/paths.h"
#include "platform/values/clock.h"
#include "shell/book.h"
#include "shell/fiscal_year.h"
#include "shell/settings/year_settings.h"
#include "shell/texts.h"
#include "shell/ui/letterhead.h"
#include "shell/ui/pass_phrase.h"
#include "shell/user.h"
#include "vat/entries.h"
#include "vat/listing.h"
#include "vat/spreadsheet.h"
#include "vat/ui/correction.h"
#include "vat/ui/new_entry.h"
#include "vat/ui/period_deletion.h"
#include "vat/ui/print_dialog.h"
#include "vat/ui/register_list.h"
#include "vat/ui/summary_dialog.h"

namespace qal {
namespace {

// The kind of register changes just the heading of the first date; the data shown is the same for
// both.
std::vector<ui::Column<ListedEntry>> entry_columns(bool sales)
{
    using Entry = const ListedEntry&;
    const auto marker = [](const char* header, Marker shown) {
        return ui::Column<ListedEntry>(header, 30, [shown](Entry entry) { return entry.markers.letter(shown); });
    };
    return {
        {sales ? "Data sp." : "Data wp.", 80, &ListedEntry::register_date},
        {"Data dok.", 80, &ListedEntry::data},
        {"Dokument", 130, &ListedEntry::dokument},
        {"Brutto", 95, [](Entry entry) { return entry.amounts.gross; }},
        {"Netto", 95, [](Entry entry) { return entry.amounts.net(); }},
        {"VAT", 85, [](Entry entry) { return entry.amounts.vat(); }},
        {"Miesiąc", 56, [](Entry entry) { return entry.period.month; }},
        {"Kontrahent", 260, &ListedEntry::contractor_text},
        {"St.", 30, [](Entry entry) { return entry.markers.status; }},
        marker("Us.", Marker::usl),
        marker("Śr.", Marker::est),
        marker("Mr.", Marker::mar),
        marker("Oo.", Marker::obc),
        marker("Pj.", Marker::poj),
        marker("Sp.", Marker::mpp),
        marker("47", Marker::k_47),
        marker("48", Marker::k_48),
        marker("49", Marker::k_49),
        marker("50", Marker::k_50),
        {"Rok", 44, [](Entry entry) { return entry.link.rok; }},
        {"Ms.", 32, [](Entry entry) { return entry.link.miesiac; }},
        {"St.", 32, [](Entry entry) { return entry.link.stanowisko; }},
        {"Poz.", 56, [](Entry entry) { return entry.link.pozycja; }},
        {"Poz.r.", 56, [](Entry entry) { return entry.key.pozycja; }},
        {"Poz.r.", 140, [](Entry entry) { return entry.key.time_rej; }},
    };
}

// bind_front stores a copy of the listing in each function, so the pager does not depend on the
// argument's lifetime. A listing is tied to one register, hence pole_ref() builds a new pager for
// each.
ui::Pager<ListedEntry> entry_pager(const EntryListing& listing)
{
    return {.after = std::bind_front(&EntryListing::after, listing),
            .before = std::bind_front(&EntryListing::before, listing),
            .reread = std::bind_front(&EntryListing::reread, listing)};
}

class RegisterPage : public ui::Page {
public:
    // registers_ is declared before entries_ and the buttons, so it is built while they are not.
    // Its callback uses them and may therefore run no earlier than the constructor's body, where
    // reload() first triggers it.
    RegisterPage(const RegisterWork& work, const PrintedBy& printer, const Paths& paths, RegisterPageSlots plugs)
        : Page("pg_rejestry"), work_(work), printer_(printer), paths_(paths), plugs_(std::move(plugs)),
          registers_(work.book, [this] { pole_ref(); })
    {
        // Deleting a whole period takes both roles; either one alone leaves "del" disabled.
        const bool may_delete_periods = work.user.is_administrator() && work.user.is_manager();
        const ui::Item entries = ui::column({
            ui::grow(entries_),
            month_buttons(),
            ui::row({"Nazwa i adres kontrahenta", contractor_}),
            ui::row({ui::button("bt_nowy_zapis", "nowy zapis", [this] { add_entry(); }), show_, remove_, print_,
                     ui::button("bt_info", "info", [this] { rej_pok(work_, registers_.current(), plugs_.tev_help); }),
                     ui::stretch(),
                     ui::button("bt_del", "del", [this] { remove_period(); })->enabled(may_delete_periods)}),
            ui::row({"Aktualny rejestr wyślij do:", folder_, "(format XLS)", export_, import_controls()}),
        });
        set_content(ui::row({registers_.layout(), ui::space(6), ui::grow(entries)}));

        entries_->row_style([this](const ListedEntry& entry) {
            return QColor(work_.settings.colours.fun_kol_mies_r(entry.period.month, entry.data, entry.register_date));
        });
        entries_->on_change([this] { follow_entries(); });
        // These two buttons follow the number in the field, which may still be being typed for a
        // new register. The actions behind them use registers_.current() instead, so
        // export_workbook() checks that one itself.
        registers_.on_number_change = [this] {
            print_->enabled(registers_.number()->value() != 0);
            export_->enabled(registers_.number()->value() != 0);
        };
        // Has to stay last: it runs pole_ref() and on_number_change, which need the handlers
        // above.
        registers_.reload();
    }

private:
    ui::Item month_buttons()
    {
        const auto mover = [this](const QString& name, const QString& caption, const ui::Handler& move) {
            // Captures move by value, since the handler runs long after mover has returned. The
            // focus goes back to the grid so that the keyboard keeps working on the entries.
            const auto move_and_focus = [this, move] {
                move();
                entries_->focus();
            };
            return ui::button(name, caption, move_and_focus)->compact()->no_tab_stop();
        };
        ui::Items buttons{mover("bt_gora", "< G", [this] { entries_->go_first(); })};
        for (int month = 1; month <= 12; ++month)
            buttons.push_back(
                mover(QString("bt_m%1").arg(month), QString::number(month), [this, month] { go_to_month(month); }));
        buttons.push_back(mover("bt_dol", "D >", [this] { entries_->go_last(); }));
        return ui::row(buttons);
    }

    // Without an import function the row gets an empty item. After an import the registers are
    // read again, as the files may have brought new ones.
    ui::Item import_controls()
    {
        if (!plugs_.rej_imp)
            return {};
        return ui::row({ui::space(), "Import rejestrów", ui::button("bt_import", "Pobierz dane", [this] {
                            plugs_.rej_imp();
                            registers_.reload();
                        })});
    }

    // Stations and other copies may have added entries or registers meanwhile.
    void activated() override
    {
        // A reload ends editing and would throw away the number or name being typed.
        if (registers_.is_editing())
            return;
        // Taken before the reload, which lists from the top. The place is restored only if the
        // same register is still current; a place in register 3 means nothing once register 5 is
        // shown.
        const auto place = entries_->current();
        registers_.reload();
        if (place && registers_.current() && registers_.current()->number == place->key.rejestr)
            entries_->go_to(*place);
    }

    /// Lists the entries of the current register from the top.
    void pole_ref()
    {
        const auto& current = registers_.current();
        entries_->set_columns(entry_columns(current && current->kind == RegisterKind::sales));
        if (current)
            entries_->set_pager(entry_pager({work_.book, *current}));
        else
            entries_->clear();
        // Called here as well as on a change of row, so that a missing register or an empty one
        // also clears the address and disables the entry buttons.
        follow_entries();
    }

    void follow_entries()
    {
        const auto entry = entries_->current();
        contractor_->set_value(entry ? entry->contractor_text : QString());
        show_->enabled(entry.has_value());
        remove_->enabled(entry.has_value());
        // A current entry shows that the register is not empty, and such a register is not offered
        // for deletion.
        registers_.allow_deletion(registers_.current() && !entry);
    }

    void return_to_entries()
    {
        registers_.reload();
        entries_->focus();
    }

    // Puts the cursor on the first entry found from the chosen month on. If typed_month yields
    // nothing for 11 and the active month is in 2023, the search starts at November 2023. When no
    // entry is found the cursor goes to the last one, so a click on a late, empty month still
    // lands at the end of the list.
    void go_to_month(int month)
    {
        if (!registers_.current())
            return;
        const EntryListing listing(work_.book, *registers_.current());
        const Month active = work_.book.active_month();
        // A month that a short fiscal year lacks may still hold entries of the registers.
        const Month chosen = typed_month(work_.fiscal_year, active, month).value_or(Month{active.year, month});
        if (const auto first = listing.first_from(chosen))
            entries_->go_to(*first);
        else
            entries_->go_last();
    }

    void add_entry()
    {
        // A copy, not a reference, so the values handed to the form do not hang on the list's
        // state.
        const auto current = registers_.current();
        if (!current)
            return;
        // The clock is read once, so both dates and the registration time belong to the same
        // moment even around midnight.
        const DateTime now = work_.clock.now();
        new_rej(work_, {.kind = current->kind,
                        .rejestr = current->number,
                        .konto = Account::none(),
                        .data = now.date(),
                        .register_date = now.date(),
                        .time_rej = now,
                        .tev_help = plugs_.tev_help});
        return_to_entries();
    }

    void show_entry()
    {
        const auto entry = entries_->current();
        if (!entry)
            return refuse(nic_z_tego("Rejestr jest pusty..."));
        pok_rej(work_, entry->key, plugs_.tev_help);
        // Reloads even after mere viewing, because the form is handed the same book and the list
        // must not lag behind it.
        registers_.reload();
    }

    void remove_entry()
    {
        const auto entry = entries_->current();
        if (!entry)
            return ui::notice("Nic z tego...");
        // Two hurdles in order: tak_nie() is reached only after a yes to the first question, whose
        // default is no. Failing either leaves the entry in place.
        if (!ui::ask("Czy na pewno, tego się nie da cofnąć", "Ostrożnie!!!", {.default_no = true}) ||
            !tak_nie("Kasowanie dokumentu", work_.settings.vat.vtst_haslo))
            return;
        delete_entry(work_.book, entry->key);
        // Refreshes the entries alone; the register and its pager stay, so the list does not start
        // over.
        entries_->refresh();
    }

    void remove_period()
    {
        if (!registers_.current())
            return;
        del_rej(work_.book, *registers_.current());
        return_to_entries();
    }

    void export_workbook()
    {
        const auto& current = registers_.current();
        if (!current)
            return refuse(nic_z_tego("Nieznany typ rejestru..."));
        const QString folder = fun_pth(folder_->value());
        // An empty folder is passed on as it is; any other is resolved against the book's folder.
        const auto written =
            export_register(work_.book, *current, folder.isEmpty() ? "" : paths_.resolve(folder, work_.book.folder()));
        if (!written)
            return refuse(written.refusal());
        // Folder and file name are joined directly, so a separator between them has to come from
        // fun_pth(). The text shows the folder before paths_ resolved it.
        ui::message("Plik: " + folder + workbook_name(*current) + " został wygenerowany...", "Gotowe...", 4);
    }

    // The copy still consists of references, as does paths_, so the book, the settings and the
    // paths must outlive the page.
    const RegisterWork work_;
    const PrintedBy printer_;
    const Paths& paths_;
    RegisterPageSlots plugs_;
    RegisterList registers_;

    ui::Grid<ListedEntry>* entries_ = ui::grid<ListedEntry>("grid_zap");
    ui::TextField* contractor_ = ui::text_field("pole_adres", 220)->read_only()->stretchy();
    ui::Button* show_ = ui::button("bt_pokaz", "pokaż szczegóły", [this] { show_entry(); });
    ui::Button* remove_ = ui::button("bt_usun_zapis", "usuń zapis", [this] { remove_entry(); });
    // Reads the current register at the click, not when the button is made.
    ui::Button* print_ =
        ui::button("bt_wydruki", "wydruki rejestrów", [this] { rej_druk(work_.book, printer_, registers_.current()); });
    ui::TextField* folder_ = ui::text_field("pole_pth", 250)->stretchy()->with("c:\\raporty");
    ui::Button* export_ = ui::button("bt_generuj", "Generuj", [this] { export_workbook(); });
};

} // namespace

ui::Page* make_register_page(const RegisterWork& work, const PrintedBy& printer, const Paths& paths,
                             RegisterPageSlots plugs)
{
    // Nothing here keeps or deletes the page; that falls to the caller.
    return new RegisterPage(work, printer, paths, std::move(plugs));
}

} // namespace qal
