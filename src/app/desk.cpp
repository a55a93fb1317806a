/*
 * Runs every subsystem's wiring once at construction, then opens, reports and raises the windows,
 * with the main window taking precedence over the stations.
 */
#include "app/desk.h"

namespace qal {

Desk::Desk(Shell& owner) : shell(owner), context(owner.context())
{
    wire_shell(*this);
    wire_ledger(*this);
    wire_vat(*this);
    wire_posting(*this);
    wire_settlement(*this);
    wire_jpk(*this);
    wire_reports(*this);
    wire_algorithms(*this);
    // The calls from here on fix the order of plugs.options: the exchange groups, then
    // games_group, then crm_options_group.
    wire_exchange(*this);
    wire_crm(*this);
    wire_dormant_links(*this);
    wire_dormant(*this);
    wire_crm_options(*this);
}

void Desk::open_main_window()
{
    main_window.open(context, plugs);
}

bool Desk::any_open() const
{
    return main_window.get() || stations.first();
}

void Desk::bring_forward()
{
    if (MainWindow* window = main_window.get()) {
        window->open();
        window->focus("bt_end");
    } else if (NewDok* station = stations.first()) {
        station->open();
        station->focus("bt_qal");
    }
}

} // namespace qal
