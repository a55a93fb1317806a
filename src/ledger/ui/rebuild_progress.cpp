/*
 * Shows the month and the count of lines left during a rebuild, painting directly from the
 * callback.
 */
#include "ledger/ui/rebuild_progress.h"

namespace qal {

RebuildProgress::RebuildProgress()
{
    ui::fill(this, ui::row({month_, count_}), 0);
}

Progress RebuildProgress::progress()
{
    return Progress([this](const QString& month, qint64 done, qint64 total) {
        constexpr int milliseconds_between_paints = 50;
        // The very first call always paints, as the timer is not yet valid; later ones within 50
        // ms of a paint are dropped, even the last.
        if (since_paint_.isValid() && !since_paint_.hasExpired(milliseconds_between_paints))
            return;
        since_paint_.start();
        month_->setText(month);
        count_->setText(QString::number(total - done));
        repaint();
    });
}

void RebuildProgress::clear()
{
    month_->clear();
    count_->clear();
}

} // namespace qal
