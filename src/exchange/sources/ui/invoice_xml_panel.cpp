/*
 * Converts an XML file picked from a list, as sales or as purchases according to one tick box. The
 * page carries a set of accounts for each, and the tick is read when the conversion starts. The
 * base class checks the choice and calls convert() with the file's real path.
 */
#include "exchange/sources/ui/invoice_xml_panel.h"

#include "exchange/sources/invoice_xml.h"
#include "exchange/sources/ui/listed_source_panel.h"

namespace qal {
namespace {

class InvoiceXmlPanel : public ListedSourcePanel {
public:
    explicit InvoiceXmlPanel(SourceWork& work) : ListedSourcePanel(work, 10, "*.xml")
    {
        std::vector<ui::Items> rows;
        sales_.add_to(rows);
        purchases_.add_to(rows, Contractors::suppliers);
        // The tick box goes into the bottom row, to the left of the button.
        lay_out(rows, {purchase_});
        // The sales go to the invoice sheet's accounts: one setting, shown on both pages.
        sales_.share(work.shared, "sales");
    }

    void show(const SourceSettings& settings) override
    {
        show_folder(settings);
        sales_.show(settings.sales);
        purchases_.show(settings.purchases);
    }

    void take(SourceSettings& settings) const override
    {
        take_folder(settings);
        sales_.take(settings.sales);
        purchases_.take(settings.purchases);
    }

    AfterConversion convert(const QString& path) override
    {
        // The label held the count of files; it now names the file being converted until the next
        // refresh.
        files_.label()->setText(path);
        const bool purchase = purchase_->isChecked();
        const PanelAccounts& accounts = purchase ? purchases_ : sales_;
        const InvoiceRules rules =
            xml_invoice_rules(accounts.prefix(), accounts.net_account(), accounts.vat_account(), purchase);
        return post_invoices(*this, work_, xml_invoices(InputFile::read(path)), rules, as_852_with_contractors);
    }

private:
    PanelAccounts sales_ = panel_accounts("10");
    // Named one by one because these names share no suffix: panel_accounts("d") would make
    // "pole_odbd", not "pole_dst".
    PanelAccounts purchases_{contractor_field("pole_dst"), account_field("pole_nettod"), account_field("pole_vatd")};
    ui::CheckBox* purchase_ = ui::check_box("ch_zak", "potraktuj jako zakup");
};

} // namespace

SourcePanel* invoice_xml_panel(SourceWork& work)
{
    return new InvoiceXmlPanel(work);
}

} // namespace qal
