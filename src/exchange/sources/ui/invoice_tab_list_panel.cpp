/*
 * Lists the text files of a folder and posts the invoices of the chosen one, with a register
 * number added to the rules that the accounts give. Showing the settings or typing a folder fills
 * the list anew and clears the choice. The folder and the accounts are stored, but the register
 * number is not and starts at 0 in each window.
 */
#include "exchange/sources/ui/invoice_tab_list_panel.h"

#include "exchange/sources/invoice_tab_list.h"
#include "platform/files/paths.h"
#include "shell/user.h"

namespace qal {
namespace {

class InvoiceTabListPanel : public SourcePanel {
public:
    explicit InvoiceTabListPanel(SourceWork& work) : SourcePanel("pg_typ4", "bt_gen4"), work_(work)
    {
        folder_->on_typed([this] { refresh(); });
        register_->set_value(0);
        std::vector<ui::Items> rows{{"Dane pobierz z pliku:", folder_}};
        accounts_.add_to(rows);
        rows.push_back({"Rejestr nr.", register_});
        // Laid out here because lay_out() has no place for the file list between the form and the
        // button.
        set_content(ui::column({
            ui::form(rows),
            ui::row({files_.label(), ui::stretch()}),
            ui::grow(files_.list()),
            ui::row({ui::stretch(), generate_button()}),
        }));
    }

    void show(const SourceSettings& settings) override
    {
        folder_->set_value(settings.folders[0]);
        // The callback on the folder answers typing, so a folder set from the settings needs its
        // list filled here.
        refresh();
        accounts_.show(settings.type4);
    }

    void take(SourceSettings& settings) const override
    {
        settings.folders[0] = folder_->value();
        accounts_.take(settings.type4);
    }

    // While nothing is chosen the name is empty, for which exists() answers false.
    std::optional<bool> ready() const override { return work_.exists(folder_->value(), files_.chosen()); }

    AfterConversion generate() override
    {
        // The button follows a test made once a second, so the choice may have been cleared since
        // the last one.
        if (files_.chosen().isEmpty()) {
            refuse(nic_z_tego("Wybierz z listy plik z fakturami."), files_.list());
            return AfterConversion::stays_open;
        }
        const QString path = path_in(work_.real_folder(folder_->value()), files_.chosen());
        const InvoiceRules rules =
            tab_list_rules(work_.book, accounts_.rules(), {register_->value(), work_.user.has_user, work_.clock.now()});
        return post_invoices(*this, work_, tab_list_invoices(InputFile::read(path)), rules, as_1250);
    }

private:
    void refresh() { files_.refresh(work_.real_folder(folder_->value()), "*.txt"); }

    SourceWork& work_;
    ui::TextField* folder_ = path_field("pole_pth4");
    PanelAccounts accounts_ = panel_accounts("4");
    ui::IntegerField* register_ = ui::integer_field("pole_rej", 2);
    SourceFileList files_{"pole_lista4", "lab_files4"};
};

} // namespace

SourcePanel* invoice_tab_list_panel(SourceWork& work)
{
    return new InvoiceTabListPanel(work);
}

} // namespace qal
