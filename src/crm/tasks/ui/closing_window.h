#pragma once

#include "crm/tasks/ui/crm_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"
#include "platform/values/row.h"

namespace qal {

/// `crm_old`: closes one open task with a closing text, the channel and the customer's satisfaction. It does not
/// block, and several may be open at once; of two that close one task, the first to save wins and the second stays
/// open without writing.
class CrmOld : public ui::Window {
public:
    /// `saved` is told after the task has been closed, before the window goes.
    CrmOld(CrmWork work, RecordNo task, ui::Handler saved);

private:
    void escape() override { close(); }
    void load();
    void save();

    CrmWork work_;
    const RecordNo task_;
    const ui::Handler saved_;
    ui::TextField* counterparty_ = ui::text_field("pole_kontrahent", 60)->read_only();
    ui::TextBox* task_text_ = ui::text_view("pole_tresc");
    ui::TextBox* closing_text_ = ui::text_box("pole_opis");
    ui::OptionGroup* channel_ =
        ui::option_group("opc_sposob", {"telefon", "e-mail, fax", "poczta", "callcenter", "osobiście"});
    ui::OptionGroup* satisfaction_ =
        ui::option_group("opc_poziom", {"1 - bardzo niezadowolony", "2 - niezadowolony", "3 - obojętny / brak danych",
                                        "4 - zadowolony", "5 - bardzo zadowolony"});
};

} // namespace qal
