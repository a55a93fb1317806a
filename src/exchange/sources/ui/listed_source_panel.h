#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// A panel that converts one file chosen from the list of its folder's files that match its wildcard. The list is
/// filled anew whenever the folder changes, and "Generuj" may run while any such file lies there.
class ListedSourcePanel : public SourcePanel {
public:
    /// `number` names the fields: "pole_pth6", "pole_lista6", "lab_files6", "pg_typ6", "bt_gen6".
    ListedSourcePanel(SourceWork& work, int number, QString wildcard);

    std::optional<bool> ready() const override { return work_.any_matching(folder_->value(), wildcard_); }
    /// Converts the chosen file; refused while none is chosen.
    AfterConversion generate() final;

protected:
    /// Converts the file of that real path.
    virtual AfterConversion convert(const QString& path) = 0;
    /// The folder's own fields, the given rows, the list and "Generuj".
    void lay_out(std::vector<ui::Items> rows, ui::Items extra = {});
    /// Shows the type's folder, stored under its number, and lists its files.
    void show_folder(const SourceSettings& settings);
    /// Puts the folder back into its member.
    void take_folder(SourceSettings& settings) const;

    SourceWork& work_;
    ui::TextField* folder_;
    SourceFileList files_;

private:
    void refresh() { files_.refresh(work_.real_folder(folder_->value()), wildcard_); }

    int number_;
    QString wildcard_;
};

} // namespace qal
