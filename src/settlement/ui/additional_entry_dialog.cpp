/*
 * Asks for the data of a compensating pair, starting from the payment's own symbol, document and
 * date, and records it through add_compensating_pair(). The button and Enter in the amount field
 * both lead to confirm().
 */
#include "settlement/ui/additional_entry_dialog.h"

#include "settlement/additional_entries.h"

namespace qal {

AdditionalEntryDialog::AdditionalEntryDialog(Book& book, SettlementKind kind, const Zapis& payment)
    : Dialog("nal_dod", "ZAPIS DODATKOWY"), book_(book), kind_(kind), payment_(payment)
{
    remove_close_box();
    symbol_->set_value(payment.symbol);
    document_->set_value(payment.dokument);
    date_->set_value(payment.z_dnia);
    // The amount is not filled in from the payment, unlike the three fields above.
    amount_->on_enter([this] { confirm(); });
    show_fields({{&CompensatingPair::amount, amount_}});
    set_content(ui::column({
        ui::form({{"Symbol", symbol_}, {"Transak.", document_}, {"z_dnia", date_}, {"KWOTA", amount_}}),
        ui::row({ui::stretch(), ui::button("bt_ok", "Potwierdź", [this] { confirm(); }),
                 ui::button("Command1", "Rezygnacja", [this] { reject(); })->no_tab_stop()}),
    }));
    setMinimumWidth(360);
    symbol_->setFocus();
}

void AdditionalEntryDialog::confirm()
{
    const CompensatingPair pair{{symbol_->value(), document_->value(), date_->value()}, amount_->value()};
    // The dialog is accepted only once the pair has been made; otherwise the reason goes to
    // refuse() and the entered values stay.
    if (const auto made = add_compensating_pair(book_, kind_, payment_, pair); !made)
        refuse(made.refusal());
    else
        accept();
}

} // namespace qal
