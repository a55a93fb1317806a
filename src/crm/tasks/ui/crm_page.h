#pragma once

#include "crm/tasks/ui/closing_window.h"
#include "crm/tasks/ui/crm_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/timer.h"
#include "platform/ui/window.h"
#include "shell/tables/crm.h"

namespace qal {

/// "CRM" of the main window's "Kartoteka": every CRM record of the book, the latest due date first and coloured by
/// state and due time, or only the open tasks; new entries are made here and open tasks closed.
class CrmPage : public ui::Page {
public:
    /// The closing windows live as long as the book, beside the page.
    CrmPage(CrmWork work, ui::Several<CrmOld>& closing);

    /// `ref_grid`: reads the list afresh in the order that the tick box asks for, staying on the current row.
    void ref_grid();

private:
    void activated() override;
    void deactivated() override { recolour_.stop(); }
    void row_changed();
    void nowy_wpis();
    void zrealizuj();

    CrmWork work_;
    ui::Several<CrmOld>& closing_;
    ui::Grid<Crm>* grid_;
    ui::CheckBox* open_only_ = ui::check_box("ch_nowe", "tylko niezrealizowane");
    ui::Button* new_entry_;
    ui::Button* close_task_;
    /// A task turns late as the clock moves on, without anything being read again.
    ui::Timer recolour_{[this] { grid_->restyle(); }};
};

} // namespace qal
