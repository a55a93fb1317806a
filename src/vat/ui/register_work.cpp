/*
 * Gathers references from the running program's context and moves the VAT switches between memory
 * and the book's folder; the const methods can change them because settings is a reference.
 */
#include "vat/ui/register_work.h"

#include "platform/files/settings.h"
#include "shell/context.h"

namespace qal {

RegisterWork RegisterWork::of(Context& context)
{
    return {context.book(), context.user, context.clock, context.settings, context.vat_rates, context.fiscal_year};
}

VatSwitches& RegisterWork::restore_vat() const
{
    restore_settings_file(settings_path<VatSwitches>(book.folder()), settings.vat);
    return settings.vat;
}

void RegisterWork::save_vat() const
{
    save_settings(book.folder(), settings.vat);
}

} // namespace qal
