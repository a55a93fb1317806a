/*
 * Reads the invoices of the window's period from a folder that holds either sheets or an XML file,
 * and posts them to one set of accounts. ready() and generate() look for the same two file names,
 * and generate() picks the reader by looking again at the moment of the run. The folder and the
 * accounts are kept in the settings as typed.
 */
#include "exchange/sources/ui/invoice_exports_panel.h"

#include "exchange/sources/invoice_exports.h"
#include "platform/files/paths.h"

namespace qal {
namespace {

class InvoiceExportsPanel : public SourcePanel {
public:
    explicit InvoiceExportsPanel(SourceWork& work) : SourcePanel("pg_typ2", "bt_gen2"), work_(work)
    {
        std::vector<ui::Items> rows{{"Dane pobierz z foldera:", folder_, "(faktury.xls lub faktury.xml)"}};
        accounts_.add_to(rows);
        lay_out(rows);
    }

    void show(const SourceSettings& settings) override
    {
        folder_->set_value(settings.imp_pth);
        accounts_.show(settings.type2);
    }

    void take(SourceSettings& settings) const override
    {
        settings.imp_pth = folder_->value();
        accounts_.take(settings.type2);
    }

    std::optional<bool> ready() const override
    {
        return work_.exists(folder_->value(), "faktury.xls") || work_.exists(folder_->value(), "faktury.xml");
    }

    AfterConversion generate() override
    {
        InvoiceRules rules = accounts_.rules();
        // Set on this local copy of the rules, to go with the form with contractors that the
        // postings are written in.
        rules.carries_contractor = true;
        // The readers need the real path, whereas exists() takes the folder as typed and resolves
        // it itself.
        const QString folder = work_.real_folder(folder_->value());
        const InvoicePeriod period{work_.od, work_.do_};
        // The sheets go first when both kinds lie in the folder.
        const auto invoices = work_.exists(folder_->value(), "faktury.xls")
                                  ? read_exported_sheets(folder, period)
                                  : read_exported_xml(InputFile::read(path_in(folder, "faktury.xml")), period);
        return post_invoices(*this, work_, invoices, rules, as_852_with_contractors);
    }

private:
    SourceWork& work_;
    ui::TextField* folder_ = path_field("pole_pth");
    PanelAccounts accounts_ = panel_accounts("2");
};

} // namespace

SourcePanel* invoice_exports_panel(SourceWork& work)
{
    return new InvoiceExportsPanel(work);
}

} // namespace qal
