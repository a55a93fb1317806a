#pragma once

#include "platform/values/code.h"

#include <QString>

namespace qal {

struct GeneralSettings;

/// The mail program that the settings name in `std_mail_mtyp`: "O" Outlook; any other text, blank included,
/// Thunderbird, which is also the default.
class MailProgramKind : public Code<MailProgramKind, 1> {
public:
    enum Named : unsigned char { outlook, thunderbird };

    using Code::Code;
    constexpr MailProgramKind(Named program) : Code(program == outlook ? u"O" : u"T") {}

    constexpr bool is_outlook() const { return *this == outlook; }
    constexpr bool is_thunderbird() const { return !is_outlook(); }
};

/// The folder of Thunderbird as the settings name it, as typed; while they name none, the folder where the system
/// has it, which is empty when it has none.
QString thunderbird_folder(const GeneralSettings& settings);

} // namespace qal
