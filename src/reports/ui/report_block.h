#pragma once

#include "platform/ui/kit.h"
#include "reports/copies.h"
#include "reports/ui/report_work.h"

namespace qal {

/// The month and year fields of one end of a period.
struct MonthFields {
    MonthFields(const QString& month_name, const QString& year_name)
        : month(ui::integer_field(month_name, 2)), year(ui::integer_field(year_name, 4))
    {
    }

    Month value() const { return {year->value(), month->value()}; }
    void set_value(Month value) const
    {
        month->set_value(value.month);
        year->set_value(value.year);
    }

    ui::IntegerField* month;
    ui::IntegerField* year;
};

/// A block of the page "Raporty bieżące": its own inputs, the controls of the file copy and "drukuj".
class ReportBlock : public ui::Page {
protected:
    /// The names of the common controls end in `letter`: `ch_exd`, `pole_pthd`, `opc_frd`, `bt_drd`; the tick box
    /// may have a name and a caption of its own.
    ReportBlock(const ReportWork& work, const QString& name, const QString& letter, const QString& copy_box = {},
                const QString& copy_caption = "wyślij kopię do katalogu:");

    /// Frames the block's inputs, with the copy's controls, any `copy_option` and the button below them.
    void set_inputs(const QString& caption, const ui::Item& inputs, QWidget* copy_option = nullptr);
    /// "drukuj" was pressed.
    virtual void print() = 0;
    /// Puts the copy's folder back to the usual one.
    void activated() override;

    bool wants_copy() const { return copy_->value(); }
    /// The real path of the copy's folder.
    QString copy_folder() const;
    /// Writes the copy under that name if one is wanted, and tells the user when that fails.
    void copy(const QString& name, const TableView& rows, CodePage page = CodePage::windows_1250);
    /// Where the copy goes and in what form.
    CopyFile copy_file(const QString& name) const;
    /// Sets the copy's folder.
    void set_copy_folder(const QString& folder) { folder_->set_value(folder); }

    const ReportWork work_;

private:
    void print_once();

    ui::CheckBox* copy_;
    ui::TextField* folder_;
    ui::OptionGroup* format_;
    ui::Button* print_;
};

} // namespace qal
