/*
 * Offers a key in three fields and keeps what the user confirms, by button or by Enter in the date
 * field, for the caller to fetch with `choice`.
 */
#include "settlement/ui/key_dialog.h"

namespace qal {

KeyDialog::KeyDialog(const SettlementKey& offered) : Dialog("get_trn", "KOD TRANSAKCJI")
{
    remove_close_box();
    symbol_->set_value(offered.symbol_k);
    document_->set_value(offered.dokument_k);
    date_->set_value(offered.z_dnia_k);
    date_->on_enter([this] { confirm(); });
    set_content(ui::column({
        ui::form({{"Symbol", symbol_}, {"Transak.", document_}, {"z_dnia", date_}}),
        ui::row({ui::stretch(), ui::button("bt_ok", "Potwierdź", [this] { confirm(); }),
                 ui::button("bt_end", "Rezygnacja", [this] { reject(); })->no_tab_stop()}),
    }));
    setMinimumWidth(360);
    symbol_->setFocus();
}

void KeyDialog::confirm()
{
    // An empty symbol names no key: the caller takes it as a cancel.
    if (!symbol_->value().isEmpty())
        choice_ = SettlementKey{symbol_->value(), document_->value(), date_->value()};
    // The dialog is accepted even with an empty symbol, so callers must test `choice` and not the
    // dialog's result.
    accept();
}

} // namespace qal
