#pragma once

#include "platform/values/date.h"
#include "platform/values/progress.h"

#include <QStringList>

namespace qal {

/// What a repair has done.
struct Repair {
    QString backup;         ///< the untouched copy of the damaged file
    QStringList incomplete; ///< the tables of which not every row could be read
};

/// Salvages a damaged book into a new file, checks that and only then puts it in the book's place. The caller holds
/// the book exclusively. When it throws, the damaged file is still where it was.
Repair repair_book(const QString& folder, DateTime now, const Progress& progress = {});

} // namespace qal
