/*
 * Passes on Qt's list of printer names, keeping no copy.
 */
#include "platform/print/printers.h"

#include <QPrinterInfo>

namespace qal::print {

QStringList printer_names()
{
    return QPrinterInfo::availablePrinterNames();
}

} // namespace qal::print
