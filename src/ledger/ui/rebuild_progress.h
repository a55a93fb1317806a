#pragma once

#include "platform/ui/controls.h"
#include "platform/values/progress.h"

#include <QElapsedTimer>

namespace qal {

/// The two labels that show how far a ledger rebuild has come: the month, and the lines that are left.
class RebuildProgress : public QWidget {
public:
    RebuildProgress();

    /// The callback for the rebuild. It paints without the event loop, which must not run inside a transaction.
    Progress progress();
    /// Empties both labels.
    void clear();

private:
    ui::Label* month_ = ui::label("lab_odt_mies")->chars_wide(8);
    ui::Label* count_ = ui::label("lab_odt_rek")->chars_wide(8)->right_aligned();
    QElapsedTimer since_paint_;
};

} // namespace qal
