/*
 * Puts a button into an options group that opens the exchange-rate window.
 */
#include "exchange/rates/ui/rates_group.h"

#include "exchange/rates/ui/rate_table_window.h"
#include "ledger/ui/main_window.h"

namespace qal {
namespace {

class RatesGroup : public OptionsGroup {
public:
    explicit RatesGroup(const RateTableWork& work) : OptionsGroup("grp_kursy"), work_(work)
    {
        set_group("Kursy walut", ui::row({ui::button("bt_kursy", "Tabela kursów",
                                                     [this] {
                                                         // A new window for each click, so it starts again
                                                         // from EUR and the default dates.
                                                         TabNbp window(work_);
                                                         window.run();
                                                     }),
                                          ui::stretch()}));
    }

private:
    // Holds references into the context, which has to outlive the group.
    const RateTableWork work_;
};

} // namespace

OptionsGroup* rates_group(MainWindow& window)
{
    // The context converts to a RateTableWork here.
    return new RatesGroup(window.context());
}

} // namespace qal
