/*
 * Points drive c: at the configured folder, and leaves the existing mapping alone when none is
 * set.
 */
#include "shell/installation.h"

#include "platform/files/paths.h"

namespace qal {

void Installation::place_drive_c(Paths& paths, const QString& launch_folder) const
{
    if (!line_dysk_c.isEmpty())
        paths.set_drive('c', paths.resolve(line_dysk_c, launch_folder));
}

} // namespace qal
