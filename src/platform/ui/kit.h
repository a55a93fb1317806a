#pragma once

// Everything that a window is composed from, but the grid. A whole dialog:
//
//     class RateDialog : public ui::Dialog {
//     public:
//         RateDialog() : Dialog("def_kurs", "Kurs waluty")
//         {
//             set_content(ui::column({
//                 ui::form({{"Waluta:", code_}, {"z dnia:", date_}}),
//                 ui::row({ui::stretch(), ui::button("bt_ok", "Zapisz", [this] { accept(); })}),
//             }));
//         }
//
//     private:
//         ui::TextField* code_ = ui::text_field("pole_waluta", 3)->upper_case();
//         ui::DateField* date_ = ui::date_field("pole_data");
//     };

#include "platform/ui/controls.h"
#include "platform/ui/drawing.h"
#include "platform/ui/fields.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "platform/ui/timer.h"
#include "platform/ui/wait_line.h"
#include "platform/ui/window.h"
