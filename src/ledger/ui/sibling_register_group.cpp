/*
 * Builds an options group whose fields stay locked until its button opens them, and whose next
 * press stores them. Loading reads the settings' file of the book's folder over the shared
 * settings object and fills the fields from it. Typing in a folder field refreshes the status
 * labels at once, before anything is stored. Storing checks the account groups, writes the file
 * and ends with a load, which also locks the fields again.
 */
#include "ledger/ui/sibling_register_group.h"

#include "ledger/sibling_register.h"
#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "platform/system/companions.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"

namespace qal {
namespace {

ui::TextField* folder_field(const QString& name)
{
    return ui::text_field(name, 200)->chars_wide(60);
}

ui::MaskedField* group_field(const QString& name)
{
    return ui::masked_field(name, "999-!!!!");
}

class SiblingRegisterGroup : public OptionsGroup {
public:
    SiblingRegisterGroup(const Book& book, GeneralSettings& general, const Paths& paths, const Companions& companions)
        : OptionsGroup("grp_cent"), book_(book), general_(general), paths_(paths), companions_(companions)
    {
        for (ui::TextField* folder : {contractors_folder_, employees_folder_, companions_folder_})
            folder->on_typed([this] { show_status(); });
        const ui::Item folders = ui::form({{"kat.kontrah.", contractors_folder_, contractors_status_},
                                           {"kat.pracow.", employees_folder_, employees_status_},
                                           {"DE_RAR_ERU.EXE", companions_folder_, companion_status_}});
        const ui::Item groups =
            ui::form({{"odbiorcy", customers_, customers_2_}, {"dostawcy", suppliers_}, {"pracown.", employees_}});
        set_group("Centralna kartoteka kontrahentów (JOX, HOB, TEV, WUD)",
                  ui::row({folders, ui::space(), groups, ui::space(), change_, ui::stretch()}));
    }

    void load() override
    {
        const GeneralSettings& general = restore();
        for_each_field(general, [](auto* field, const QString& setting) { field->set_value(setting); });
        set_editing(false);
        show_status();
    }

private:
    // The one table that pairs fields with settings: loading, locking and storing all go through
    // it, so a pair added here takes part in all three. The settings may come const, for loading,
    // or mutable, for storing, and `visit` has to accept both types of field.
    void for_each_field(auto& general, const auto& visit)
    {
        visit(contractors_folder_, general.std_cent_pth);
        visit(employees_folder_, general.std_cent_pth2);
        visit(companions_folder_, general.std_ask_pth);
        visit(customers_, general.std_cent_odb);
        visit(customers_2_, general.std_cent_odb2);
        visit(suppliers_, general.std_cent_dst);
        visit(employees_, general.std_cent_prc);
    }

    // The caption tells what the next press of the button will do, so it must change together with
    // `editing_`, which `change_or_store` goes by.
    void set_editing(bool on)
    {
        editing_ = on;
        for_each_field(general_, [on](auto* field, const QString&) { field->read_only(!on); });
        change_->setText(on ? "zapisz" : "zmień");
    }

    // A blank folder gives "brak" before any path is resolved. Otherwise the trimmed text is
    // resolved against the book's folder and the register of `table` is looked for there.
    QString status(const ui::TextField* folder, SiblingTable table) const
    {
        const QString typed = folder->value().trimmed();
        return !typed.isEmpty() && has_sibling_register(paths_.resolve(typed, book_.folder()), table) ? "ok" : "brak";
    }

    /// Whether the companion that looks taxpayers up and fetches the rate tables would run from the typed folder.
    QString companion_status() const
    {
        // Takes the field's present text, not the stored setting, so that the label follows the
        // typing. The second value is the folder a freshly constructed settings object holds.
        const CompanionSetting typed{companions_folder_->value(), GeneralSettings().std_ask_pth, paths_,
                                     book_.folder()};
        return companions_.find("de_rar_eru", typed, {}) ? "ok" : "brak";
    }

    void show_status()
    {
        contractors_status_->setText(status(contractors_folder_, SiblingTable::customers));
        employees_status_->setText(status(employees_folder_, SiblingTable::employees));
        companion_status_->setText(companion_status());
    }

    void change_or_store()
    {
        if (!editing_) {
            set_editing(true);
            contractors_folder_->focus();
            return;
        }
        // A full group has 8 characters without blanks: three, the dash and four. "201-0001"
        // passes, while "201-1" leaves 5 and is refused with the focus put on that field. Nothing
        // has been read or written by then, and editing stays on.
        for (ui::MaskedField* group : {customers_, customers_2_, suppliers_, employees_})
            if (group->value().remove(u' ').size() != 8)
                return refuse(nic_z_tego("Podaj całą grupę kont, a dla nieużywanej 000-0000..."), group);
        // A copy of the settings just read from the file, so that settings without a field here
        // are written back as the file has them. The shared object keeps its values until `load`
        // reads the new file.
        GeneralSettings typed = restore();
        for_each_field(typed, [](const auto* field, QString& setting) { setting = field->value(); });
        save_settings(book_.folder(), typed);
        load();
    }

    /// Reads the settings' file over those in force, as an editor does before it changes any.
    GeneralSettings& restore()
    {
        restore_settings_file(settings_path<GeneralSettings>(book_.folder()), general_);
        return general_;
    }

    const Book& book_;
    GeneralSettings& general_;
    const Paths& paths_;
    const Companions& companions_;
    bool editing_ = false;
    ui::TextField* contractors_folder_ = folder_field("pole_pth_cent");
    ui::TextField* employees_folder_ = folder_field("pole_pth_cent2");
    ui::TextField* companions_folder_ = folder_field("pole_ask_pth");
    ui::Label* contractors_status_ = ui::label("lab_ok")->chars_wide(6);
    ui::Label* employees_status_ = ui::label("lab_ok2")->chars_wide(6);
    ui::Label* companion_status_ = ui::label("lab_ok3")->chars_wide(6);
    ui::MaskedField* customers_ = group_field("pole_odb");
    ui::MaskedField* customers_2_ = group_field("pole_odb2");
    ui::MaskedField* suppliers_ = group_field("pole_dst");
    ui::MaskedField* employees_ = group_field("pole_prc");
    ui::Button* change_ = ui::button("bt_cent", "zmień", [this] { change_or_store(); });
};

} // namespace

// The group keeps references to all four arguments, so they must outlive it.
OptionsGroup* sibling_register_group(const Book& book, GeneralSettings& general, const Paths& paths,
                                     const Companions& companions)
{
    return new SiblingRegisterGroup(book, general, paths, companions);
}

} // namespace qal
