/*
 * Keeps a folder field and the list of its files in step, and hands the chosen file to the derived
 * panel's convert.
 */
#include "exchange/ui/listed_source_panel.h"

#include "platform/files/paths.h"

namespace qal {

// The number forms the names of the controls: 6 gives "pg_typ6", "bt_gen6", "pole_pth6",
// "pole_lista6" and "lab_files6".
ListedSourcePanel::ListedSourcePanel(SourceWork& work, int number, QString wildcard)
    : SourcePanel(QString("pg_typ%1").arg(number), QString("bt_gen%1").arg(number)), work_(work),
      folder_(path_field(QString("pole_pth%1").arg(number))),
      files_(QString("pole_lista%1").arg(number), QString("lab_files%1").arg(number)), wildcard_(std::move(wildcard))
{
    folder_->on_typed([this] { refresh(); });
}

void ListedSourcePanel::lay_out(std::vector<ui::Items> rows, ui::Items extra)
{
    // The folder row goes in front, so callers pass only their own rows.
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

void ListedSourcePanel::show_folder(const QString& folder)
{
    folder_->set_value(folder);
    refresh();
}

AfterConversion ListedSourcePanel::generate()
{
    // Without this check convert would get a path with no file name.
    if (files_.chosen().isEmpty()) {
        refuse(nic_z_tego("Wybierz z listy plik z danymi."), files_.list());
        return AfterConversion::stays_open;
    }
    return convert(path_in(work_.real_folder(folder_->value()), files_.chosen()));
}

} // namespace qal
