#pragma once

#include "vat/entries.h"
#include "vat/ui/amount_boxes.h"
#include "vat/ui/contractor_fields.h"
#include "vat/ui/help_slot.h"
#include "vat/ui/marker_boxes.h"
#include "vat/ui/register_work.h"

namespace qal {

/// All that the form of a new entry and the form of a correction have in common.
class EntryForm : public ui::Dialog {
protected:
    /// The captions that the two forms word differently, and the controls that only one of them has.
    struct Particulars {
        QString period_caption;
        QString register_date_caption;
        ui::Item beside_register;
        ui::Item beside_gross;
        ui::Item below_amounts;
        ui::Item before_save;
    };

    EntryForm(const RegisterWork& work, const QString& name, const QString& title,
              const QString& split_payment_caption);

    /// "(Z)" or "(S)" for a title; nothing without a kind.
    static QString kind_mark(std::optional<RegisterKind> kind);

    /// Lays the form out.
    void compose(const Particulars& own, const HelpSlot& tev_help);
    /// Fills the controls.
    void show_entry(const VatEntry& entry);
    /// The entry as typed; of its key only the register is set.
    VatEntry typed_entry() const;
    /// The user who is saving.
    EntryAuthor author() const;

    /// Shows the name and kind of the register whose number is typed, or `unknown` when there is none.
    void show_register(std::optional<RegisterKind> only, const QString& unknown);
    /// The kind of that register.
    std::optional<RegisterKind> register_kind() const { return parse_register_kind(kind_->text()); }
    /// Shows the markers of a kind and gives the window the width for them.
    void show_kind(std::optional<RegisterKind> kind);

    /// Runs the contractor picker.
    virtual void pick_contractor();
    /// Checks and stores the entry.
    virtual void save() = 0;
    /// The right button on "Zapisz": offers to cut the amounts to 3 %.
    virtual void offer_scaling();
    /// A double click on a rate's label: turns its typing switch over, for good.
    virtual void flip_rate(Rate rate);

    RegisterWork work_;
    ui::IntegerField* register_ = ui::integer_field("pole_rejestr", 2);
    ui::IntegerField* month_ = ui::integer_field("pole_miesiac", 2);
    ui::IntegerField* year_ = ui::integer_field("pole_rok", 4);
    ui::TextField* document_ = ui::text_field("pole_dokument", 30);
    ui::DateField* date_ = ui::date_field("pole_data");
    ui::DateField* register_date_ = ui::date_field("pole_data2");
    ui::DateField* payment_date_ = ui::date_field("pole_data3");
    ContractorFields contractor_;
    AmountBoxes amounts_;
    MarkerBoxes markers_;
    ui::Button* save_ = ui::button("bt_zapisz", "Zapisz", [this] { submit(); });

private:
    void submit();
    void show_period(Month period);

    ui::Label* kind_ = ui::label("lab_typ")->bold()->chars_wide(1);
    ui::Label* name_ = ui::label("lab_nazwa")->stretchy();
};

} // namespace qal
