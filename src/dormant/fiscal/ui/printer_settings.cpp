/*
 * Lets the user keep a printer for each kind of document and looks one up from the console.
 * `ustaw_druk` makes the folder, reads the list and opens the dialog, which writes all slots back
 * on saving. Throughout, an empty printer name means that the user is asked before printing, and
 * the check box is derived from it. The dialog and the `ask_druk` command use the same computer
 * folder, so a saved choice is found by the next lookup.
 */
#include "dormant/fiscal/ui/printer_settings.h"

#include "dormant/fiscal/printer_list.h"
#include "dormant/fiscal/ui/printer_choice.h"
#include "dormant/ui/console_words.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/ui/kit.h"
#include "platform/values/error.h"
#include "shell/console.h"
#include "shell/context.h"
#include "shell/family_system.h"

namespace qal {
namespace {

/// One kind of document: the choice before printing, or the printer that it goes to.
struct SlotControls {
    ui::CheckBox* ask = nullptr;
    ui::TextField* printer = nullptr;
    ui::Button* choose = nullptr;

    // While the user is to be asked before printing no printer is stored, so there is nothing to
    // choose.
    void follow_the_box() { choose->enabled(!ask->value()); }
};

class PrinterSettings : public ui::Dialog {
public:
    PrinterSettings(QString list, const PrinterChoices& choices)
        : Dialog("ustaw_druk", "Ustawienia drukarek"), list_(std::move(list))
    {
        std::vector<ui::Items> left;
        std::vector<ui::Items> right;
        for (size_t index = 0; index < printer_slots.size(); ++index) {
            const PrinterSlot& slot = printer_slots[index];
            // The two columns split between the systems, so that the whole list fits the screen.
            auto& rows =
                FamilySystem(slot.system) == FamilySystem::hob || FamilySystem(slot.system) == FamilySystem::muv
                    ? left
                    : right;
            // A slot with a group text gets a heading row before its own, so the order of
            // `printer_slots` decides where headings stand.
            if (slot.group)
                rows.push_back({ui::label("lab_" + QString(slot.group), slot.group), {}, "Drukuj bezpośrednio na:"});
            // The handlers below keep this reference. That holds because `slots_` is a fixed array
            // inside the dialog; a container that moves its elements would leave them dangling.
            SlotControls& controls = slots_[index];
            // Control names count from 1 with two digits: index 0 gives "ch_01", "pole_01" and
            // "bt_01".
            const QString number = QString::number(index + 1).rightJustified(2, u'0');
            controls.ask = ui::check_box("ch_" + number, "wybór przed wydrukiem", true);
            controls.printer = ui::text_field("pole_" + number, 200)->read_only();
            controls.printer->setMinimumWidth(220);
            controls.choose = ui::button("bt_" + number, "?")->compact();
            controls.ask->on_change([&controls] { controls.follow_the_box(); });
            controls.choose->on_click([&controls] {
                PrinterChoice choice;
                // Cancelling the choice empties the field, which is then saved as asking before
                // printing.
                controls.printer->set_value(choice.run() ? choice.value() : QString());
            });
            rows.push_back({QString(slot.caption), controls.ask, ui::row({controls.printer, controls.choose})});
        }
        // Must follow the loop, which creates the controls that this call fills.
        show(choices);
        set_content(ui::column({
            ui::row({ui::table(left), ui::space(24), ui::table(right)}),
            ui::row({ui::button("bt_zap1", "Zapisz", [this] { pole_save(); }), ui::stretch(),
                     ui::button("bt_zap2", "Zapisz", [this] { pole_save(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    /// Writes every slot and closes.
    void pole_save()
    {
        PrinterChoices choices;
        // A ticked box wins over a printer still standing in the field, whose name is then not
        // saved. An unticked box with an empty field is saved the same way, and shows as ticked
        // next time.
        for (size_t index = 0; index < slots_.size(); ++index)
            choices[index] = slots_[index].ask->value() ? QString() : slots_[index].printer->value();
        write_printer_list(list_, choices);
        accept();
    }

private:
    void show(const PrinterChoices& choices)
    {
        for (size_t index = 0; index < slots_.size(); ++index) {
            slots_[index].ask->set_value(choices[index].isEmpty());
            slots_[index].printer->set_value(choices[index]);
            // Called directly, so the button's state does not depend on whether setting a value
            // from code runs the change handler.
            slots_[index].follow_the_box();
        }
    }

    QString list_;
    std::array<SlotControls, printer_slots.size()> slots_;
};

QString computer_folder(const Context& context)
{
    return context.resolve(printer_list_folder);
}

} // namespace

void ustaw_druk(const Context& context)
{
    const QString folder = computer_folder(context);
    // The folder comes first because the dialog saves the list into it.
    if (!try_make_folder(folder))
        return ui::message(
            "Opcja wymaga utworzenia foldera c:\\orvane, w którym zostaną zapisane ustawienia drukarek...",
            "Nie mogę utworzyć foldera c:\\orvane...", 4);
    const QString list = path_in(folder, printer_list_file);
    // A list that cannot be read is left as it is: saving over it would lose the printers that it names.
    const auto choices = read_printer_list(list);
    if (!choices)
        return ui::message(choices.refusal().refusal());
    PrinterSettings(list, *choices).run();
}

void add_printer_procedures(ConsoleProcedures& procedures, const Context& context)
{
    // The commands keep a reference to the context, which has to outlive them.
    procedures.add("ustaw_druk", [&context] { ustaw_druk(context); });
    procedures.add("ask_druk", [&context](const QString& line) {
        const QStringList words = console_words(line);
        if (words.size() < 2 || words.size() > 3)
            throw Error(ErrorKind::bad_format, "oczekiwano: system numer [.T.]");
        const QString user_folder = context.user.has_fol_prt.trimmed();
        // An empty user folder is handed on as empty and not resolved, so it can still be told
        // from a real path.
        const QString printer =
            ask_druk(user_folder.isEmpty() ? QString() : context.resolve(user_folder), computer_folder(context),
                     words[0], words[1].toInt(), words.value(2).compare(".T.", Qt::CaseInsensitive) == 0)
                .or_throw();
        // An empty answer is put into words, as a blank console line would not show that the
        // lookup succeeded.
        return printer.isEmpty() ? QString("(wybór drukarki przed wydrukiem)") : printer;
    });
}

} // namespace qal
