#pragma once

#include "bench/timing.h"

#include <QString>

namespace qal::bench {

/// What one printout into a PDF took.
struct Printed {
    Duration time;
    qint64 peak_kilobytes = 0; ///< of the process while it printed
    int pages = 0;
};

/// The pages of a PDF, as an outside reader counts them.
int pages_of(const QString& pdf);

} // namespace qal::bench
