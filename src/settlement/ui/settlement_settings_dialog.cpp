/*
 * Edits the year's settlement parameters in a dialog: the constructor restores the stored settings
 * and fills the fields, and save() copies the fields back, stores the settings and closes. Typed
 * text does not reach the settings before that. One walker, each_text, pairs the text fields with
 * their settings in both directions, so a new text needs adding there once.
 */
#include "settlement/ui/settlement_settings_dialog.h"

#include "platform/files/files.h"
#include "settlement/ui/settlement_share.h"
#include "shell/settings/year_settings.h"
#include "shell/texts.h"

namespace qal {
namespace {

// Field names are numbered from 1: prefix "fs" with count 5 and width 2 gives fs1 to fs5, each
// drawn 3 characters wide.
std::vector<ui::TextField*> fields(const QString& prefix, int count, int width)
{
    std::vector<ui::TextField*> made;
    for (int number = 1; number <= count; ++number)
        made.push_back(ui::text_field(prefix + QString::number(number), width)->upper_case()->chars_wide(width + 1));
    return made;
}

} // namespace

SettlementSettingsDialog::SettlementSettingsDialog(const SettlementShare& share)
    : Dialog("nal_opc", "NALEŻNOŚCI I ZOBOWIĄZANIA - PARAMETRY"), share_(share), charge_symbols_(fields("fs", 5, 2)),
      payment_symbols_(fields("zs", 5, 2)), receivables_(fields("pn", 9, 3)), payables_(fields("pz", 9, 3)),
      currencies_(fields("w", 7, 3))
{
    remove_close_box();
    const SettlementSettings& settings = share_.restore(share_.settings.settlements);
    each_text(settings, [](ui::TextField* field, const QString& setting) { field->set_value(setting); });
    // Only the value 1 ticks a box; another stored number shows as unticked and is saved back as
    // 0.
    with_date_->set_value(settings.nal_dat == 1);
    per_currency_->set_value(settings.nal_wal == 1);
    service_folder_->on_typed([this] { show_folder_state(); });

    set_content(ui::column({
        ui::form({
            {"Na stronę faktur przenoś zawsze dokumenty typu:", row_of(charge_symbols_)},
            {"Na stronę zapłat przenoś zawsze dokumenty typu:", row_of(payment_symbols_)},
            {"Konta należności", row_of(receivables_)},
            {"Konta zobowiązań", row_of(payables_)},
        }),
        with_date_,
        per_currency_,
        ui::form({{"Stosowane waluty", row_of(currencies_)},
                  {"Położenie systemu WIN_MUV (prace w toku)", service_folder_, folder_state_}}),
        ui::row({ui::stretch(), ui::button("bt_ok", "Zapisz", [this] { save(); }),
                 ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
    }));
    setMinimumWidth(720);
    show_folder_state();
    charge_symbols_.front()->setFocus();
}

// Settings is a template parameter so that the constructor can pass const settings to read and
// save() can pass mutable ones to write. The loop is bounded by the fields, so a settings list
// must hold at least as many entries as its row has fields, such as 9 in nal_n.
template <class Settings, class Visit>
void SettlementSettingsDialog::each_text(Settings& settings, const Visit& visit) const
{
    const auto both = [&](const std::vector<ui::TextField*>& texts, auto& values) {
        for (size_t index = 0; index < texts.size(); ++index)
            visit(texts[index], values[index]);
    };
    both(charge_symbols_, settings.nal_fs);
    both(payment_symbols_, settings.nal_zs);
    both(receivables_, settings.nal_n);
    both(payables_, settings.nal_z);
    both(currencies_, settings.nal_w);
    visit(service_folder_, settings.nal_muv);
}

ui::Item SettlementSettingsDialog::row_of(const std::vector<ui::TextField*>& fields) const
{
    ui::Items items(fields.begin(), fields.end());
    items.push_back(ui::stretch());
    return ui::row(items);
}

void SettlementSettingsDialog::show_folder_state()
{
    // Runs at opening and on typing, and only informs: save() stores the folder even while this
    // shows "error".
    const QString database = fun_pth(service_folder_->value()) + "MUV.DBC";
    folder_state_->setText(file_exists(share_.resolve(database)) ? "ok" : "error");
}

void SettlementSettingsDialog::save()
{
    // The letter windows keep their texts in the same file, so it is read again before it is written whole.
    SettlementSettings& settings = share_.restore(share_.settings.settlements);
    each_text(settings, [](const ui::TextField* field, QString& setting) { setting = field->value(); });
    // An emptied account slot is an unused one.
    for (auto* synthetics : {&settings.nal_n, &settings.nal_z})
        for (QString& synthetic : *synthetics)
            if (synthetic.isEmpty())
                synthetic = "000";
    settings.nal_dat = with_date_->value() ? 1 : 0;
    settings.nal_wal = per_currency_->value() ? 1 : 0;
    share_.save(settings);
    accept();
}

} // namespace qal
