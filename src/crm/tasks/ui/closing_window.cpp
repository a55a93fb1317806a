/*
 * Shows one task and closes it with what the user enters. The constructor builds the controls and
 * `load` fills in the task's data; `save` passes the input to `close_task`, tells the `saved`
 * handler and closes the window.
 */
#include "crm/tasks/ui/closing_window.h"

#include "crm/tasks/task_closing.h"
#include "crm/tasks/task_texts.h"
#include "platform/ui/kit.h"
#include "platform/values/clock.h"
#include "shell/book.h"

namespace qal {

CrmOld::CrmOld(CrmWork work, RecordNo task, ui::Handler saved)
    : Window("crm_old", "Zapis"), work_(work), task_(task), saved_(std::move(saved))
{
    // Options count from 0, so this is "3 - obojętny / brak danych", which `save` turns into 3.
    satisfaction_->set_value(2);
    task_text_->lines_high(5);
    closing_text_->lines_high(6);
    set_content(ui::column({
        ui::form({{"Kontrahent", counterparty_}}),
        "Treść zadania:",
        task_text_,
        "Opis końcowy",
        closing_text_,
        ui::row({ui::group("Sposób", channel_), ui::group("Poziom satysfakcji klienta", satisfaction_), ui::stretch()}),
        ui::row({ui::stretch(), ui::button("bt_zapisz", "Zapisz", [this] { save(); }),
                 ui::button("bt_rezygnacja", "Rezygnacja", [this] { close(); })}),
    }));
    setMinimumWidth(640);
    load();
}

void CrmOld::load()
{
    if (task_ == 0)
        return;
    const std::optional<Crm> record = work_.book.record(CRM, task_);
    if (!record)
        return;
    setWindowTitle("Zadanie z dnia: " + record->time_rej.text());
    counterparty_->set_value(record->ktr_opis);
    task_text_->set_value(memo_to_show(record->tresc));
}

void CrmOld::save()
{
    if (task_ == 0)
        return;
    const TaskClosing closing{.tresc_kon = memo_of_typed(closing_text_->value()),
                              .jak_out = channel_->value() + 1,
                              .poziom = satisfaction_->value() + 1};
    // A refusal means the task was settled or removed meanwhile; the window stays open with the
    // typed text.
    if (!close_task(work_.book, work_.user, work_.clock.now(), task_, closing))
        return;
    ui::guarded(saved_);
    close();
}

} // namespace qal
