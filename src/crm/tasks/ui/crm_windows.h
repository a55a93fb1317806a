#pragma once

#include "crm/tasks/ui/account_records_window.h"
#include "crm/tasks/ui/closing_window.h"

namespace qal {

/// The CRM's modeless windows of an open book, any number of each; they close with the book.
struct CrmWindows {
    ui::Several<CrmOld> closing;         ///< `crm_old`
    ui::Several<PokCrm> account_records; ///< `pok_crm`
};

} // namespace qal
