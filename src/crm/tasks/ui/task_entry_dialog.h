#pragma once

#include "crm/tasks/ui/crm_work.h"
#include "platform/values/row.h"
#include "shell/account.h"

#include <optional>

namespace qal {

/// `crm_new` in mode "N": registers a new task or event, proposing the counterparty of that code and account. Gives
/// the record saved; nothing when cancelled.
std::optional<RecordNo> crm_new(const CrmWork& work, int kontrahent, const Account& wizyta);

/// `crm_new` in mode "K": corrects a record, adding to the text of its status. Gives the record when saved.
std::optional<RecordNo> crm_correct(const CrmWork& work, RecordNo record);

} // namespace qal
