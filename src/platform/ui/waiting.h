#pragma once

#include "platform/ui/wait_line.h"

namespace qal::ui {

/// Shows the wait line while `work` runs, and takes it away before anything is done with the result.
template <class Work>
auto waiting(const QString& text, Work work)
{
    const WaitLine line(text);
    return work();
}

} // namespace qal::ui
