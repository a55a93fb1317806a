/*
 * Lists one account's records in a grid, with the columns and row colours that the CRM page uses
 * too. The rows are read once, in the constructor; only the colours follow the clock afterwards.
 */
#include "crm/tasks/ui/account_records_window.h"

#include "crm/tasks/account_records.h"
#include "crm/tasks/ui/record_columns.h"
#include "platform/ui/kit.h"

namespace qal {

PokCrm::PokCrm(const Book& book, const Clock& clock, const Account& account, const QString& description)
    : Window("pok_crm", "Zapisy CRM: [" + account.text() + "] - " + description.trimmed()),
      grid_(ui::grid<Crm>("grid_tcr", record_columns()))
{
    grid_->set_rows(account_records(book, account));
    colour_by_due_time(*grid_, clock);
    grid_->setMinimumSize(1000, 360);
    set_content(ui::column({
        ui::grow(grid_),
        ui::row({ui::stretch(), ui::button("bt_rezygnacja", "Rezygnacja", [this] { close(); })}),
    }));
}

} // namespace qal
