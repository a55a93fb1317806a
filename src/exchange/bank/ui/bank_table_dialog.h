#pragma once

#include "exchange/bank/bank_settings.h"
#include "platform/ui/kit.h"

#include <functional>
#include <vector>

namespace qal {

/// A dialog over one table of a kind's settings: all is read-only until "Edytuj", and "Zapisz" writes the whole
/// family, as it stands in memory, to the kind's file.
class BankTableDialog : public ui::Dialog {
protected:
    /// A whole account of the ledger.
    static constexpr auto account_mask = "999-!!!!-!!!!!!";

    BankTableDialog(const QString& name, const QString& caption, const QString& year_folder, StatementKind kind);

    /// Puts the fields back into their members of the settings.
    virtual void take(BankSettings& settings) const = 0;

    /// The table above the buttons, read-only until "Edytuj".
    void lay_out(const std::vector<ui::Items>& rows);
    /// Registers a field of the table, which "Edytuj" opens; the first one typed into takes the focus.
    ui::MaskedField* add(ui::MaskedField* field);
    ui::TextField* add(ui::TextField* field);
    ui::CheckBox* add(ui::CheckBox* box);

    /// The kind's settings as read when the dialog opened.
    const BankSettings& settings() const { return settings_; }

private:
    void set_editing(bool on);
    void start_editing();
    void save();

    QString year_folder_;
    StatementKind kind_;
    BankSettings settings_;
    std::vector<std::function<void(bool on)>> openers_;
    QWidget* first_ = nullptr;
    ui::Button* edit_;
    ui::Button* save_;
    ui::Button* cancel_;
};

} // namespace qal
