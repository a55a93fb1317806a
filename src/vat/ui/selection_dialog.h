#pragma once

#include "platform/ui/kit.h"
#include "vat/selection.h"

namespace qal {

class Clock;

/// What the print dialog and the summary of a register have in common: the register, a month and two date ranges.
class SelectionDialog : public ui::Dialog {
protected:
    /// The title gets the register's kind appended. Without a register the user is told so, and the dialog opens blank.
    SelectionDialog(const Book& book, const Clock& clock, const QString& name, const QString& title,
                    std::optional<VatRegister> active);

    /// The line that names the register.
    ui::Item register_line() const;
    /// The two date ranges.
    ui::Item date_ranges() const;
    /// The line of the dialog's action and "rezygnacja".
    ui::Item buttons(const ui::Item& leftmost, const QString& action, ui::Handler on_action);
    /// The typed month and date ranges.
    EntrySelection typed_selection() const;
    /// Refuses a wrong month in a selection made from them, and a mistyped date; true when neither is there.
    bool accepts(const EntrySelection& selection);

    const Book& book_;
    const std::optional<VatRegister> register_;
    ui::IntegerField* month_ = ui::integer_field("pole_miesiac", 2);
    ui::IntegerField* year_ = ui::integer_field("pole_rok", 4);

private:
    ui::DateField* document_from_ = ui::date_field("pole_od");
    ui::DateField* document_to_ = ui::date_field("pole_do");
    ui::DateField* register_from_ = ui::date_field("pole_wod");
    ui::DateField* register_to_ = ui::date_field("pole_wdo");
};

} // namespace qal
