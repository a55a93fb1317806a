/*
 * Shows the about box as a frameless dialog that closes by itself after ten seconds. Opening the
 * site leaves it on that clock unless the page fails to open, while changing the data folder stops
 * the clock first. Only change_root accepts the dialog; the button back and the timer reject it,
 * and sys_info returns that outcome to its caller.
 */
#include "shell/ui/about_box.h"

#include "platform/ui/desktop.h"
#include "platform/ui/kit.h"
#include "platform/values/text.h"
#include "shell/identity.h"
#include "shell/installation.h"
#include "shell/start_up.h"
#include "shell/ui/root_folder_dialog.h"
#include "shell/working_root.h"

#include <QPainter>

namespace qal {
namespace {

using namespace std::chrono_literals;

class InfoPrg : public ui::Dialog {
public:
    InfoPrg(const Installation& installation, const Paths& paths, const WorkingRoot& root, const QString& heading)
        : Dialog("info_prg", heading), installation_(installation), paths_(paths), root_(root)
    {
        setWindowFlag(Qt::FramelessWindowHint);
        const QString& site = installation.line_www;
        auto* back = ui::button("bt_end", "Wystarczy, wróć do programu", [this] { reject(); });
        set_content(ui::column({
            ui::label("lab_tytul", heading)->bold(14)->centred(),
            ui::label("lab_wersja", QString("%1   %2   %3").arg(ap_name, ap_ver, ap_ver_data))->bold(10)->centred(),
            ui::group("AUTOR", ui::column({"MELVIR", "oprogramowanie dla firm i biur rachunkowych", site})),
            ui::group("Położenie foldera danych",
                      ui::row({ui::grow(ui::label("lab_folder", qal::lower(root.sys_dir))),
                               ui::button("bt_zmien", "zmień", [this] { change_root(); })})),
            ui::group("Dane adresowe użytkownika", address()),
            ui::label({}, "sprawdź czy nie jest dostępna świeższa wersja programu")->centred(),
            ui::row({ui::button("bt_www", "Strona internetowa MELVIR", [this] { open_site(); })
                         ->text_colour(ui::colour::blue),
                     ui::stretch(), back}),
        }));
        setMinimumWidth(480);
        back->setFocus();
        time_out_.once(10s);
    }

private:
    ui::Item address() const
    {
        ui::Items lines;
        // The size is read before the label is added, so the names start at lab_adr1.
        for (const QString& line : installation_.line_adr)
            lines.emplace_back(ui::label(QString("lab_adr%1").arg(lines.size() + 1), line.trimmed()));
        return ui::column(lines);
    }

    void open_site()
    {
        const QString& site = installation_.line_www;
        if (!ui::open_address(QUrl::fromUserInput(site))) {
            // The timer must not close the dialog under the message. It is not started again, so
            // the box then stays until the user leaves it.
            time_out_.stop();
            refuse(nic_z_tego("Nie mogę otworzyć strony: " + site));
        }
    }

    void change_root()
    {
        time_out_.stop();
        const QString& p_main = root_.p_main;
        // When no folder comes back, the present p_main is set again, and the dialog is still
        // accepted.
        point_to_working_root(root_, installation_, get_sys_dir(paths_, root_, p_main).value_or(p_main));
        accept();
    }

    // The window has no frame of its own, so a border is drawn here. drawRect reaches one pixel
    // past the given width and height; at a width of 480, the shrunk rectangle covers columns 0 to
    // 479.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawRect(rect().adjusted(0, 0, -1, -1)); }

    // These are borrowed and must outlive the dialog, which lives only for the call of sys_info.
    const Installation& installation_;
    const Paths& paths_;
    const WorkingRoot& root_;
    ui::Timer time_out_{[this] { reject(); }};
};

} // namespace

bool sys_info(const Installation& installation, const Paths& paths, const WorkingRoot& root)
{
    return InfoPrg(installation, paths, root, "SYSTEM FINANSOWO KSIĘGOWY").run();
}

} // namespace qal
