#pragma once

#include "platform/ui/kit.h"

namespace qal {

/// The printers that the system knows, to choose one.
class PrinterChoice : public ui::Dialog {
public:
    PrinterChoice();

    /// The chosen printer's name.
    QString value() const { return printers_->value(); }

private:
    ui::List* printers_ = ui::list("lista_drukarek");
};

} // namespace qal
