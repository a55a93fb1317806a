/*
 * Converts one sheet, named by its own path instead of being picked from a folder's list, and
 * posts its invoices to the sales accounts. Those accounts are a single setting shown on the XML
 * invoice page too, so the fields are linked and typing on one page changes the other.
 */
#include "exchange/sources/ui/invoice_sheet_panel.h"

#include "exchange/sources/invoice_sheet.h"
#include "platform/files/files.h"

namespace qal {
namespace {

class InvoiceSheetPanel : public SourcePanel {
public:
    explicit InvoiceSheetPanel(SourceWork& work) : SourcePanel("pg_typ1", "bt_gen"), work_(work)
    {
        std::vector<ui::Items> rows{{"Dane pobierz z pliku:", file_}};
        accounts_.add_to(rows);
        lay_out(rows);
        // The XML invoices post their sales to these same accounts.
        accounts_.share(work.shared, "sales");
    }

    void show(const SourceSettings& settings) override
    {
        file_->set_value(settings.imp_plk);
        accounts_.show(settings.sales);
    }

    void take(SourceSettings& settings) const override
    {
        settings.imp_plk = file_->value();
        // The XML invoice page writes this member as well. Linked fields hold the same text, so
        // the order in which the two pages are taken does not matter.
        accounts_.take(settings.sales);
    }

    std::optional<bool> ready() const override
    {
        // The blank test is needed because real_file(), unlike real_folder(), has no special case
        // for blank text.
        return !file_->value().trimmed().isEmpty() && file_exists(work_.real_file(file_->value()));
    }

    AfterConversion generate() override
    {
        return post_invoices(*this, work_, read_invoice_sheet(work_.real_file(file_->value())), accounts_.rules(),
                             as_852);
    }

private:
    SourceWork& work_;
    ui::TextField* file_ = path_field("pole_plk");
    PanelAccounts accounts_ = panel_accounts("");
};

} // namespace

SourcePanel* invoice_sheet_panel(SourceWork& work)
{
    return new InvoiceSheetPanel(work);
}

} // namespace qal
