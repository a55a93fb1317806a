#pragma once

#include "ledger/account_composer.h"
#include "platform/ui/fields.h"

namespace qal {

class Book;

/// The three fields `pole_syn`, `pole_an1` and `pole_an2` in which an account is typed, each with F2 for the picker.
/// An analytic field shows only while the level above has sub-accounts. The window lays the fields out.
class AccountSegments {
public:
    /// `changed` runs after every lookup, whether typed, picked or set by the program.
    AccountSegments(const Book& book, ui::Handler changed);

    /// The field of a level, 1 to 3.
    ui::MaskedField* field(int level) const { return fields_[level - 1]; }
    /// The account composed of the valid segments.
    Account value() const { return composer_.account(); }
    /// Sets the three segments in turn, as if they had been typed.
    void set_value(const Account& account);
    /// The description of a level's account, when there is one.
    const std::optional<QString>& description(int level) const { return composer_.description(level); }
    /// The descriptions of the levels in use, one a line.
    QString descriptions() const;

    /// Opens the picker for a level and takes its choice, as F2 does.
    void pick(int level);
    /// Runs after the picker of a level has closed, to move the focus; without it the focus stays in the field.
    std::function<void(int level)> picked;

private:
    void look_up(int level);
    /// Leaving the first analytic field with a segment that the chart lacks shows the valid one again.
    void refuse_unknown_first_analytic();

    const Book& book_;
    ui::Handler changed_;
    AccountComposer composer_;
    std::array<ui::MaskedField*, 3> fields_;
};

} // namespace qal
