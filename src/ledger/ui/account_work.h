#pragma once

#include "shell/book_folder.h"

namespace qal {

class Clock;
class Companions;
struct Context;
struct ContractorExport;
struct GeneralSettings;

/// What the account editor and the account composer that opens it work with beside the book: the clock of the
/// changes, the general settings (the sibling registers, the companion's folder, the grid's colour), the settings of
/// the chart's import, which the editor also saves in the book's folder, the paths of the folders that the user types,
/// and the companions with the launch folder in which they run. A window that opens the composer, as the posting file's
/// line fields and the bank window do, takes it too. A context converts to it, so whoever opens them hands over only
/// this.
struct AccountWork : BookFolder {
    AccountWork(Context& context);

    const Clock& clock;
    const GeneralSettings& general;
    ContractorExport& contractor_export;
    const QString& launch_folder;
    const Companions& companions;
};

} // namespace qal
