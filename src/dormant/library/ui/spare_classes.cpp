/*
 * Builds two small modal dialogs from the UI kit and runs each one from a free function. The
 * dialog object lives on that function's stack, so whatever the caller needs is copied out before
 * it returns. The about box yields nothing, while the folder prompt yields the text of its single
 * field.
 */
#include "dormant/library/ui/spare_classes.h"

#include "platform/ui/kit.h"
#include "shell/identity.h"

namespace qal {
namespace {

class Info : public ui::Dialog {
public:
    explicit Info(const QString& title) : Dialog("info", title)
    {
        set_content(ui::column({
            ui::label("Label4", "AUTOR")->bold(),
            ui::label("Label1", aut1),
            ui::label("Label2", aut2),
            ui::label("Label3", aut3),
            ui::space(),
            ui::label("Label5", "PROGRAM")->bold(),
            ui::label("Label6", ap_name),
            ui::label("Label7", ap_ver),
            ui::label("Label8", ap_ver_data),
            ui::label("Label9", "SYSTEM FINANSOWO-KSIĘGOWY")->bold(),
            ui::row({ui::stretch(), ui::button("Command1", "Wciśnij mnie...", [this] { accept(); })}),
        }));
        setMinimumWidth(360);
    }
};

class GetSysDir : public ui::Dialog {
public:
    explicit GetSysDir(const QString& title) : Dialog("get_sys_dir", title)
    {
        set_content(ui::column({
            ui::label("Label1", QString("Określ folder roboczy systemu ") + ap_name)->bold(),
            ui::label("Label2", "Określ położenie foldera roboczego programu QAL"),
            ui::row({folder_->stretchy(), ui::button("Command2", "Przeglądaj...", [this] { browse(); })}),
            ui::row({ui::stretch(), ui::button("Command1", "Gotowe", [this] { accept(); })}),
        }));
        setMinimumWidth(520);
    }

    QString folder() const { return folder_->value(); }

private:
    // When the picker returns no folder, the field is set to an empty string, replacing whatever
    // was typed.
    void browse() { folder_->set_value(ui::pick_folder("Folder roboczy").value_or(QString())); }

    // Created by the member initialiser, so it already exists when the constructor's body places
    // it in the layout.
    ui::TextField* folder_ = ui::text_field("Text1", 254);
};

} // namespace

void info(const QString& title)
{
    Info(title).run();
}

std::optional<QString> get_sys_dir_class(const QString& title)
{
    GetSysDir prompt(title);
    // An accepted prompt may still carry an empty string, which the caller must tell apart from
    // nullopt.
    return prompt.run() ? std::optional(prompt.folder()) : std::nullopt;
}

} // namespace qal
