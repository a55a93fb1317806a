#pragma once

#include "crm/tasks/candidates.h"

#include <optional>

namespace qal {

struct GeneralSettings;

/// Whom the picker lists.
enum class CrmPick {
    customer, ///< the accounts under the customers' prefix
    employee, ///< the accounts under the employees' prefix
};

/// `get_kcrm`: lets the user pick a customer or an employee by description. After a search that found nothing, "OK"
/// gives an empty choice; nothing when cancelled.
std::optional<CrmCandidate> get_kcrm(const Book& book, const GeneralSettings& general, CrmPick kind);

} // namespace qal
