/*
 * Edits the dated interest rates and the texts of an interest note. The fields are filled from
 * restored settings, and the arrows move periods between rows on screen without storing anything.
 * The user types starts and rates, while the ends come from `end_periods`, both for display and on
 * saving. Saving writes the interest settings first and then copies the additional address into
 * the general settings.
 */
#include "settlement/ui/interest_settings_dialog.h"

#include "platform/files/files.h"
#include "settlement/interest.h"
#include "settlement/ui/settlement_share.h"
#include "shell/settings/year_settings.h"

namespace qal {

InterestSettingsDialog::InterestSettingsDialog(const SettlementShare& share)
    : Dialog("not_opc", "Wartości odsetek"), share_(share)
{
    // Another copy may have saved other periods meanwhile; those are the ones in force.
    const InterestSettings& settings = share_.restore(share_.settings.interest);
    // The first line holds the headings; one line for each period follows.
    std::vector<ui::Items> table{{"", "Okres", "", "Odsetki (%)"}};
    for (size_t row = 1; row <= settings.periods.size(); ++row) {
        const QString number = QString::number(row);
        PeriodRow made{ui::date_field("pole_od_" + number), ui::date_field("pole_do_" + number)->read_only(),
                       ui::decimal_field<2>("pole_pr_" + number, "999.99")};
        // Ends cannot be typed, so the focus skips them and goes from the start to the rate.
        made.to->setFocusPolicy(Qt::NoFocus);
        rows_.push_back(made);
        table.push_back({number + ".", made.od, made.to, made.rate});
    }
    // The ends shown are those that the interest is computed with, whatever ends a file saved long ago may hold.
    InterestSettings::Periods periods = settings.periods;
    // This works on a copy, so opening the dialog leaves the ends in the settings as they were.
    end_periods(periods);
    show_periods(periods);
    header_->set_value(settings.ods_ngl);
    footer_->set_value(settings.ods_stp);
    address_->set_value(settings.ods_adr);

    set_content(ui::column({
        ui::row({ui::table(table), ui::column({ui::button("bt_gora", "▲", [this] { shift(-1); })->compact(),
                                               ui::button("bt_dol", "▼", [this] { shift(1); })->compact()})}),
        "Nagłówek noty",
        header_,
        "Stopka noty",
        footer_,
        ui::row({"Adres uzupełniający", address_}),
        ui::row({ui::button("bt_dom", "domyślne", [this] { restore_defaults(); }), ui::stretch(),
                 ui::button("bt_zap", "Zapisz", [this] { save(); })}),
    }));
    resize(620, 560);
}

void InterestSettingsDialog::show_periods(const InterestSettings::Periods& periods)
{
    for (size_t row = 0; row < rows_.size(); ++row) {
        rows_[row].od->set_value(periods[row].ods_od);
        rows_[row].to->set_value(periods[row].ods_do);
        rows_[row].rate->set_value(periods[row].ods_pr);
    }
}

// Relies on `rows_` having one row for each period, as the constructor makes them. The ends are
// returned as shown, even if a start was changed since.
InterestSettings::Periods InterestSettingsDialog::typed_periods() const
{
    InterestSettings::Periods periods;
    for (size_t row = 0; row < rows_.size(); ++row)
        periods[row] = {rows_[row].od->value(), rows_[row].to->value(), rows_[row].rate->value()};
    return periods;
}

// With `by` = 1, row 1 takes row 0, row 0 would need row −1 and stays empty, and the last period
// drops out. With −1 it is the first that drops out.
void InterestSettingsDialog::shift(int by)
{
    const InterestSettings::Periods periods = typed_periods();
    InterestSettings::Periods moved{};
    for (int row = 0; row < int(periods.size()); ++row)
        if (const int from = row - by; from >= 0 && from < int(periods.size()))
            moved[size_t(row)] = periods[size_t(from)];
    show_periods(moved);
}

void InterestSettingsDialog::save()
{
    InterestSettings& settings = share_.settings.interest;
    settings.periods = typed_periods();
    // Typed starts may have made the shown ends stale, so they are worked out again before saving.
    end_periods(settings.periods);
    settings.ods_ngl = header_->value();
    settings.ods_stp = footer_->value();
    settings.ods_adr = address_->value();
    share_.save(settings);
    // The general settings are restored before one field is changed, so that saving them does not
    // write back older values of the others.
    GeneralSettings& general = share_.restore(share_.settings.general);
    general.std_adrd = settings.ods_adr;
    share_.save(general);
    accept();
}

void InterestSettingsDialog::restore_defaults()
{
    if (!ui::ask("Czy rzeczywiście chcesz przywrócić domyślne wartości odsetek?", "Na pewno?!"))
        return;
    // Only the file goes; the settings in memory stay, hence the message about a restart. Closing
    // without `save` matters, as saving would write the file again.
    remove_file(settings_path<InterestSettings>(share_.book.folder()));
    ui::message("Stawki domyślne pojawią się przy ponownym uruchomieniu programu...", "Gotowe...", 4);
    accept();
}

} // namespace qal
