#pragma once

#include "platform/ui/controls.h"

namespace qal {

/// The jump buttons of the accounts page: a movable strip of synthetic segments, and the analytic segments of one.
class AccountStrips : public QWidget {
public:
    static constexpr int analytic_count = 27;

    /// Takes a segment that the user has pressed, or that the strip has been moved to.
    using Jump = std::function<void(const QString& segment)>;

    AccountStrips(QStringList tb_syn, Jump to_synthetic, Jump to_analytic);

    /// `pole_first`: makes the strip start at a synthetic segment, or empties it for one that it does not know.
    /// False when it stood so already.
    bool start_at(const QString& synthetic);
    /// `pole_an`: lights a synthetic segment and offers its analytic ones.
    void show_analytic(const QString& synthetic, const QStringList& segments);

private:
    void jump_to_entry(qsizetype index);

    const QStringList tb_syn_;
    const Jump to_synthetic_;
    /// The index of the strip's first segment; -1 while it is empty.
    qsizetype start_ = -1;
    std::vector<ui::Button*> synthetic_;
    std::vector<ui::Button*> analytic_;
};

} // namespace qal
