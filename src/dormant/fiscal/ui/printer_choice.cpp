/*
 * Asks for the system's printer names whenever the dialog is constructed and shows them in a list;
 * the buttons only accept or reject, and the caller reads `value`.
 */
#include "dormant/fiscal/ui/printer_choice.h"

#include "platform/print/printers.h"

namespace qal {

PrinterChoice::PrinterChoice() : Dialog("wybor_drukarki", "Wybierz drukarkę")
{
    printers_->set_items(print::printer_names());
    printers_->setMinimumSize(360, 200);
    set_content(ui::column({
        "Drukarki systemu:",
        ui::grow(printers_),
        ui::row({ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); }),
                 ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
    }));
}

} // namespace qal
