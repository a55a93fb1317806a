#pragma once

#include "platform/system/program.h"

namespace qal {

/// A message that we prepare and the user sends from a mail program.
struct Mail {
    QString to;
    QString subject;
    QString html;
    QString attachment; ///< a real path; empty for none
};

/// The command that opens Thunderbird's compose window with the message.
Command thunderbird_command(const QString& program, const Mail& mail);

/// Writes the message as an unsent draft (.eml) into the temporary folder and returns its path. Throws on failure.
QString write_mail_draft(const Mail& mail);

} // namespace qal
