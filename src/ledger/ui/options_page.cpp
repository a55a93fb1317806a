/*
 * Puts the extra options page together from groups, the window's own first and those of the slots
 * beside or below them. The page's turns drive the groups: coming up runs load(), leaving runs
 * save(). The print date group needs no save() because it writes its flag at once, while the
 * general group keeps edits in its controls until the page is left.
 */
#include "ledger/ui/options_page.h"

#include "ledger/ui/central_ledger_group.h"
#include "ledger/ui/main_window.h"
#include "ledger/ui/sibling_register_group.h"
#include "platform/ui/kit.h"
#include "shell/context.h"

namespace qal {
namespace {

class FiscalYearGroup : public OptionsGroup {
public:
    explicit FiscalYearGroup(MainWindow& window) : OptionsGroup("grp_rok"), window_(window)
    {
        auto* change =
            window.plugs().edit_fiscal_year ? ui::button("bt_rok", "zmień / blokuj", [this] { edit(); }) : nullptr;
        // The console hangs on this button alone, so without the year editor this group gives no
        // way to it.
        if (change)
            change->on_right_click(window.plugs().open_console);
        set_group("Rok bilansowy", ui::row({bounds_, change}));
    }

    void load() override { bounds_->set_value(window_.context().fiscal_year.text()); }

private:
    void edit()
    {
        window_.plugs().edit_fiscal_year();
        // load() otherwise runs only when the page comes up, so the field is filled again here;
        // refresh() then brings the window title and labels in line.
        load();
        window_.refresh();
    }

    MainWindow& window_;
    ui::TextField* bounds_ = ui::text_field("pole_rok", 22)->read_only();
};

class PrintDateGroup : public OptionsGroup {
public:
    explicit PrintDateGroup(LedgerFlags& flags) : OptionsGroup("grp_wydruki"), flags_(flags)
    {
        // The box is the flag's opposite: ticking it sets `glob_tdr` to false, and the date is
        // left out.
        set_group("Wydruki", ui::row({omit_->on_change([this] { flags_.glob_tdr = !omit_->value(); })}));
    }

    void load() override { omit_->set_value(!flags_.glob_tdr); }

private:
    LedgerFlags& flags_;
    ui::CheckBox* omit_ = ui::check_box("ch_pom", "pomiń chwilowo informację o dacie sporządzenia wydruku");
};

class GeneralGroup : public OptionsGroup {
public:
    GeneralGroup(const Book& book, YearSettings& settings) : OptionsGroup("grp_std"), book_(book), settings_(settings)
    {
        set_group("Pisma i pliki", ui::form({{"Adres uzupełniający", address_}, {"Pliki z dekretami typu", kind_}}));
    }

    void load() override
    {
        const GeneralSettings& general = restore_settings(book_.folder(), settings_.general);
        address_->set_value(general.std_adrd);
        // Anything but CQAL selects 0, so an unknown kind is shown as QAL and stored as QAL when
        // the page is left.
        kind_->set_value(general.std_deks == u"CQAL" ? 1 : 0);
    }

    void save() override
    {
        // The stored settings are restored first, so fields without a control here are written
        // back as they were.
        GeneralSettings& general = restore_settings(book_.folder(), settings_.general);
        general.std_adrd = address_->value();
        general.std_deks = kind_->value() == 1 ? "CQAL" : "QAL";
        save_settings(book_.folder(), general);

        InterestSettings& interest = restore_settings(book_.folder(), settings_.interest);
        // The interest settings hold their own copy of the address, which follows this one at each
        // save.
        interest.ods_adr = general.std_adrd;
        save_settings(book_.folder(), interest);
    }

private:
    const Book& book_;
    YearSettings& settings_;
    ui::TextField* address_ = ui::text_field("pole_adrd", 100)->chars_wide(70);
    ui::OptionGroup* kind_ =
        ui::option_group("opc_deks", {"QAL (prog. WIN_xxx)", "cQAL (prog. QV_xxx)"}, Qt::Horizontal);
};

} // namespace

ui::Page* options_page(MainWindow& window)
{
    ui::Items groups{ui::row({new FiscalYearGroup(window), ui::grow(new PrintDateGroup(window.context()))}),
                     new GeneralGroup(window.context().book(), window.context().settings),
                     sibling_register_group(window.context().book(), window.context().settings.general,
                                            window.context().paths, window.context().companions)};
    ui::Items central{ui::grow(central_ledger_group(window))};
    for (const auto& make_group : window.plugs().options_beside_central)
        central.emplace_back(ui::grow(make_group(window)));
    groups.push_back(ui::row(central));
    for (const auto& make_group : window.plugs().options)
        groups.emplace_back(make_group(window));
    // Takes up spare height, so the groups keep to the top.
    groups.push_back(ui::stretch());
    // The groups of all subsystems together are taller than a small screen.
    return new ui::Page("opcje", ui::scrolled("opcje_grupy", ui::column(groups)));
}

} // namespace qal
