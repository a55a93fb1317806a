#pragma once

#include <QtGlobal>

namespace qal::bench {

/// This process's peak of resident memory, in kilobytes, since it began or since `forget_peak_memory`.
qint64 peak_kilobytes();

/// This process's resident memory now, in kilobytes.
qint64 resident_kilobytes();

/// Starts the peak afresh from what is resident now, so that the work to come is measured on its own.
void forget_peak_memory();

} // namespace qal::bench
