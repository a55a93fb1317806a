/*
 * Lets the user change the three address lines of the served company, provided the installation
 * has `line_biuro` set; otherwise a warning is shown and nothing is edited. The fields start from
 * the company handed in, and saving writes them to the settings in its folder and then back into
 * that same company.
 */
#include "shell/ui/served_company_dialog.h"

#include "platform/files/settings.h"
#include "platform/ui/kit.h"
#include "shell/company.h"

namespace qal {
namespace {

class FirmAdr : public ui::Dialog {
public:
    explicit FirmAdr(const EditedCompany& edited)
        : Dialog("firm_adr", "NAZWA OBSŁUGIWANEJ FIRMY  (tryb pracy 'biuro rachunkowe')"), edited_(edited)
    {
        remove_close_box();
        for (size_t line = 0; line < lines_.size(); ++line)
            lines_[line] =
                ui::text_field(QString("p%1").arg(line + 1), 200)->stretchy()->with(edited.company.foa_adr[line]);
        set_content(ui::column({
            "Podaj nazwę i adres obsługiwanej firmy",
            lines_[0],
            lines_[1],
            lines_[2],
            ui::row({ui::stretch(), ui::button("bt_ok", "Zapisz", [this] { save(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })->no_tab_stop()}),
        }));
        setMinimumWidth(540);
    }

private:
    void save()
    {
        // Read afresh, so that tax data saved by another copy are not put back to what this one started with.
        ServedCompany company = load_settings(edited_.folder, edited_.company);
        std::ranges::transform(lines_, company.foa_adr.begin(), &ui::TextField::value);
        save_settings(edited_.folder, company);
        // Comes after the write, so an exception there leaves the company in memory as it was.
        edited_.company = company;
        accept();
    }

    // Const fixes which company and folder are edited; the assignment in `save` still reaches the
    // caller's company through it.
    const EditedCompany edited_;
    std::array<ui::TextField*, 3> lines_{};
};

} // namespace

void firm_adr(const Installation& installation, const EditedCompany& company)
{
    if (installation.line_biuro)
        FirmAdr(company).run();
    else
        ui::message("Opcja dostępna jedynie w trybie 'biuro rachunkowe'...", "Nic z tego...", 5, ui::Icon::warning);
}

} // namespace qal
