#pragma once

#include <QString>

namespace qal {

struct GeneralSettings;

/// The folder of Thunderbird as the settings name it, as typed; while they name none, the folder where the system
/// has it, which is empty when it has none.
QString thunderbird_folder(const GeneralSettings& settings);

} // namespace qal
