/*
 * Lists the book's CRM records and starts new entries and closings from them. `ref_grid` is the
 * common path after each action: it repeats the query, repaints the colours and lets `row_changed`
 * set the closing button. While the page is active, a timer repaints the rows every 15 seconds.
 */
#include "crm/tasks/ui/crm_page.h"

#include "crm/tasks/ui/record_columns.h"
#include "crm/tasks/ui/task_entry_dialog.h"
#include "shell/book.h"

namespace qal {

using namespace std::chrono_literals;

CrmPage::CrmPage(CrmWork work, ui::Several<CrmOld>& closing)
    : Page("pg_crm"), work_(work), closing_(closing), grid_(ui::grid<Crm>("grid_crm", record_columns())),
      new_entry_(ui::button("bt_nowy", "nowy wpis", [this] { nowy_wpis(); })),
      close_task_(ui::button("bt_zrealizuj", "zrealizuj", [this] { zrealizuj(); })->enabled(false))
{
    colour_by_due_time(*grid_, work_.clock);
    grid_->on_change([this] { row_changed(); });
    open_only_->on_change([this] { ref_grid(); });
    set_content(ui::column({
        ui::grow(grid_),
        ui::row({open_only_, ui::stretch(), new_entry_, close_task_}),
    }));
}

void CrmPage::activated()
{
    ref_grid();
    recolour_.every(15s);
}

void CrmPage::ref_grid()
{
    const Query<Crm> records = open_only_->value() ? work_.book.rows(crm05) : work_.book.rows(crm04);
    grid_->set_query(records.backwards(), ui::Place::keep);
    grid_->restyle();
    row_changed();
}

void CrmPage::row_changed()
{
    const std::optional<Crm> current = grid_->current();
    // A confirmed task leaves the button off, although `close_task` itself would take one.
    close_task_->setEnabled(current && current->status.is_open());
}

void CrmPage::nowy_wpis()
{
    // The current row's counterparty is proposed; with no row, an empty record gives code 0.
    const Crm proposed = grid_->current().value_or(Crm());
    const std::optional<RecordNo> saved = crm_new(work_, proposed.kontrahent, proposed.wizyta);
    ref_grid();
    if (saved)
        if (const auto record = work_.book.record(CRM, *saved))
            grid_->go_to(*record);
}

void CrmPage::zrealizuj()
{
    const std::optional<Crm> current = grid_->current();
    if (!current || !current->status.is_open())
        return;
    // The closing window does not block and may outlive the page, so its handler checks a guarded
    // pointer before refreshing.
    const QPointer<CrmPage> page(this);
    closing_.open(work_, current->recno, [page] {
        if (page)
            page->ref_grid();
    });
    ref_grid();
}

} // namespace qal
