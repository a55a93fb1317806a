/*
 * Asks for the working folder, typed or picked, and returns the field's text if the dialog was
 * confirmed. The proposed path is shown with the platform's own separators. The text comes back as
 * it stands in the field, so a caller on Windows may receive backslashes.
 */
#include "shell/ui/root_folder_dialog.h"

#include "platform/files/paths.h"
#include "platform/ui/kit.h"
#include "shell/identity.h"
#include "shell/working_root.h"

#include <QDir>

namespace qal {
namespace {

class GetSysDir : public ui::Dialog {
public:
    GetSysDir(const Paths& paths, const WorkingRoot& root, const QString& proposed)
        : Dialog("get_sys_dir", "Parametry początkowe")
    {
        const QString heading = QString("Określ folder roboczy systemu ") + ap_name;
        // `paths` and `root` are captured by reference and must outlive the dialog, which holds in
        // `get_sys_dir` because the dialog is a local there.
        const auto browse = [=, this, &paths, &root] {
            const QString start = paths.resolve(folder(), root.cur_dir);
            folder_->set_value(ui::pick_folder(heading, start).value_or(QString()));
        };
        auto* done = ui::button("bt_ok", "Gotowe", [this] { accept(); });
        // Enter only moves the focus to the button, so one more key press confirms.
        folder_->with(QDir::toNativeSeparators(proposed))->on_enter([done] { done->focus(); });
        set_content(ui::column({
            ui::label("lab_tytul", heading)->bold(12),
            ui::space(4),
            QString("Określ położenie foldera roboczego programu WIN_") + glob_sys,
            ui::row({folder_, ui::button("bt_folder", "Przeglądaj...", browse)}),
            R"(Podane informacje możesz później zmienić w opcji "narzędzia pomocnicze", "informacje o programie")",
            ui::space(4),
            ui::row({ui::stretch(), done, ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    QString folder() const { return folder_->value(); }

private:
    ui::TextField* folder_ = ui::text_field("pole_folder", 1000)->stretchy();
};

} // namespace

std::optional<QString> get_sys_dir(const Paths& paths, const WorkingRoot& root, const QString& proposed)
{
    GetSysDir dialog(paths, root, proposed);
    // An empty field comes back as an empty text, distinct from the nullopt that a cancel gives.
    return dialog.run() ? std::optional(dialog.folder()) : std::nullopt;
}

} // namespace qal
