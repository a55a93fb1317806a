/*
 * Defines the columns and row colours shared by the lists of CRM records. Plain fields are shown
 * directly, while composed texts come from the functions of the task texts.
 */
#include "crm/tasks/ui/record_columns.h"

#include "crm/tasks/task_colours.h"
#include "crm/tasks/task_texts.h"
#include "platform/values/clock.h"

namespace qal {

std::vector<ui::Column<Crm>> record_columns()
{
    using Column = ui::Column<Crm>;
    return {
        {"Status", 45, &Crm::status},
        {"!", 18, &Crm::priorytet},
        {"termin", 120, due_text},
        Column("kontrahent", 80, counterparty_text, ui::Align::right),
        {"opis", 200, &Crm::ktr_opis},
        {"kategoria", 190, category_text},
        {"z dnia", 130, &Crm::time_rej},
        {"Osoba", 150, contact_text},
        {"zadanie", 260, [](const Crm& record) { return first_lines(record.tresc); }},
        {"komentarz", 160, [](const Crm& record) { return first_lines(record.komentarz); }},
        {"Kontrakt", 60, &Crm::kontr_kat},
        {"Dla kogo", 150, &Crm::prac_opis},
    };
}

void colour_by_due_time(ui::Grid<Crm>& grid, const Clock& clock)
{
    // The clock is held by reference and asked on each call, so it must outlive the grid; a mere
    // repaint then turns a task late without reading it again.
    grid.row_style([&clock](const Crm& record) {
        return QColor(fun_kol_stat(record.status, record.termin, record.termin_g, {}, clock.now()));
    });
}

} // namespace qal
