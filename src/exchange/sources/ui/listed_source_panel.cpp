/*
 * Holds what the pages with a file list share: the folder field, the list and the way from the
 * button to the chosen file. A derived class calls lay_out() in its constructor once its own
 * fields exist, and show_folder() from show(), which also fills the list.
 */
#include "exchange/sources/ui/listed_source_panel.h"

#include "platform/files/paths.h"

namespace qal {
namespace {

/// `IMP.MEM` keeps the folders of types 4 to 10 in `folders`, from "imp_pth4" on.
constexpr int first_numbered_folder = 4;

} // namespace

ListedSourcePanel::ListedSourcePanel(SourceWork& work, int number, QString wildcard)
    : SourcePanel(QString("pg_typ%1").arg(number), QString("bt_gen%1").arg(number)), work_(work),
      folder_(path_field(QString("pole_pth%1").arg(number))),
      files_(QString("pole_lista%1").arg(number), QString("lab_files%1").arg(number)), number_(number),
      wildcard_(std::move(wildcard))
{
    folder_->on_typed([this] { refresh(); });
}

void ListedSourcePanel::lay_out(std::vector<ui::Items> rows, ui::Items extra)
{
    rows.insert(rows.begin(), {"Dane pobierz z foldera:", folder_});
    extra.push_back(ui::stretch());
    extra.push_back(generate_button());
    set_content(ui::column({
        ui::form(rows),
        ui::row({files_.label(), ui::stretch()}),
        ui::grow(files_.list()),
        ui::row(extra),
    }));
}

void ListedSourcePanel::show_folder(const SourceSettings& settings)
{
    // Type 6 has index 2, as 6 - 4 = 2. A number below 4 has no place here.
    folder_->set_value(settings.folders.at(size_t(number_ - first_numbered_folder)));
    refresh();
}

void ListedSourcePanel::take_folder(SourceSettings& settings) const
{
    settings.folders.at(size_t(number_ - first_numbered_folder)) = folder_->value();
}

AfterConversion ListedSourcePanel::generate()
{
    // ready() asks whether any file matches, not whether one is chosen, so the button can be
    // pressed without a choice.
    if (files_.chosen().isEmpty()) {
        refuse(nic_z_tego("Wybierz z listy plik z danymi."), files_.list());
        return AfterConversion::stays_open;
    }
    return convert(path_in(work_.real_folder(folder_->value()), files_.chosen()));
}

} // namespace qal
