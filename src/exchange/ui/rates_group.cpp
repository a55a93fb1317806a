/*
 * Adds an options group whose button opens the exchange rate table.
 */
#include "exchange/ui/rates_group.h"

#include "exchange/ui/rate_table_window.h"
#include "ledger/ui/main_window.h"

namespace qal {
namespace {

class RatesGroup : public OptionsGroup {
public:
    explicit RatesGroup(Context& context) : OptionsGroup("grp_kursy"), context_(context)
    {
        set_group("Kursy walut", ui::row({ui::button("bt_kursy", "Tabela kursów",
                                                     [this] {
                                                         // The window lives on the stack and is destroyed as
                                                         // soon as run returns, so nothing may keep a pointer
                                                         // to it.
                                                         TabNbp window(context_);
                                                         window.run();
                                                     }),
                                          ui::stretch()}));
    }

private:
    // A reference to the main window's context, which must outlive this group.
    Context& context_;
};

} // namespace

OptionsGroup* rates_group(MainWindow& window)
{
    return new RatesGroup(window.context());
}

} // namespace qal
