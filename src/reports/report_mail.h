#pragma once

#include "platform/system/mail.h"
#include "platform/values/date.h"
#include "platform/values/result.h"
#include "shell/installation.h"

#include <functional>

namespace qal {

/// What the file copy of a chart printout holds.
enum class MailedReport { chart, trial_balance, yearly_balances, yearly_turnovers };

/// What a message about a file copy is made from.
struct MailFacts {
    QString recipient;
    MailedReport report = MailedReport::trial_balance;
    QString attachment; ///< a real path
    CompanyLines company;
    QString author;
    DateTime now;
};

/// The message that carries the copy.
Mail report_mail(const MailFacts& facts);

/// Opens the message as a draft in the desktop's mail program, by way of `open_file`.
Result<> open_as_draft(const Mail& mail, const std::function<bool(const QString&)>& open_file);

/// Opens the message in the Thunderbird of a real folder; a refusal names the folder as the user typed it.
Result<> open_in_thunderbird(const Mail& mail, const QString& folder, const QString& typed_folder);

} // namespace qal
