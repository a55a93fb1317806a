#pragma once

#include "shell/account.h"

#include <array>

namespace qal {

class Book;

/// An account typed segment by segment. A segment counts only once the chart has an account with it, so the composed
/// number follows the typing one existing level at a time.
class AccountComposer {
public:
    /// Takes what is typed for a level, 1 to 3, and decides which deeper levels there are to ask for.
    void take(const Book& book, int level, const QString& typed);

    /// `k_syn`-`k_an1`-`k_an2`
    Account account() const { return Account::from_segments(segments_[0], segments_[1], segments_[2]); }
    /// The valid segment of a level.
    const QString& segment(int level) const { return segments_[level - 1]; }
    /// The deepest level whose field is to be shown.
    int levels_asked() const { return levels_asked_; }
    /// The description of a level's account; nothing when the level is not used or what was typed does not exist.
    const std::optional<QString>& description(int level) const { return descriptions_[level - 1]; }

private:
    std::array<QString, 3> segments_{"000", "0000", "000000"};
    std::array<std::optional<QString>, 3> descriptions_;
    int levels_asked_ = 1;
};

/// One segment of an account, by its level from 1 to 3.
QString segment_of(const Account& account, int level);

} // namespace qal
