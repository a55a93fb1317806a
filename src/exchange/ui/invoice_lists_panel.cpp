/*
 * Two panels that convert an invoice list chosen from a folder. The base class handles the folder
 * field, the file list and the check that a file is chosen, then passes the full path to convert.
 * Each class adds its account fields and keeps its own settings slot: folders[2] with type6, or
 * folders[3] with type7. Show and take must agree on these.
 */
#include "exchange/ui/invoice_lists_panel.h"

#include "exchange/sources/invoice_lists.h"
#include "exchange/ui/listed_source_panel.h"

namespace qal {
namespace {

class PurchaseListPanel : public ListedSourcePanel {
public:
    explicit PurchaseListPanel(SourceWork& work) : ListedSourcePanel(work, 6, "rep*.csv")
    {
        std::vector<ui::Items> rows;
        accounts_.add_to(rows, "Dostawcy", "Konto kosztu (netto)");
        lay_out(rows);
    }

    void show(const SourceSettings& settings) override
    {
        // Goes through show_folder instead of setting the field directly, because the file list
        // must be refreshed along with it.
        show_folder(settings.folders[2]);
        accounts_.show(settings.type6);
    }

    void take(SourceSettings& settings) const override
    {
        settings.folders[2] = folder_->value();
        accounts_.take(settings.type6);
    }

    AfterConversion convert(const QString& path) override
    {
        // Here the contractor prefix goes into the rules, while the sales list needs it already
        // when its invoices are read.
        const InvoiceRules rules =
            purchase_list_rules(accounts_.prefix(), accounts_.net_account(), accounts_.vat_account());
        return post_invoices(*this, work_, purchase_list_invoices(InputFile::read(path)), rules, as_852_purchase_list);
    }

private:
    PanelAccounts accounts_ = panel_accounts("6");
};

class SalesListPanel : public ListedSourcePanel {
public:
    explicit SalesListPanel(SourceWork& work) : ListedSourcePanel(work, 7, "rej*.csv")
    {
        std::vector<ui::Items> rows;
        accounts_.add_to(rows);
        lay_out(rows);
    }

    void show(const SourceSettings& settings) override
    {
        show_folder(settings.folders[3]);
        accounts_.show(settings.type7);
    }

    void take(SourceSettings& settings) const override
    {
        settings.folders[3] = folder_->value();
        accounts_.take(settings.type7);
    }

    AfterConversion convert(const QString& path) override
    {
        const QString prefix = accounts_.contractors->value();
        // The prefix is checked before the file is read, since reading the invoices depends on it.
        // A refusal points to the contractors field and nothing is posted.
        if (const auto refused = sales_list_prefix_refused(prefix)) {
            refuse(*refused, accounts_.contractors);
            return AfterConversion::stays_open;
        }
        return post_invoices(*this, work_, sales_list_invoices(InputFile::read(path), prefix),
                             sales_list_rules(accounts_.net_account(), accounts_.vat_account()),
                             as_marked_1250_sales_list);
    }

private:
    PanelAccounts accounts_ = panel_accounts("7");
};

} // namespace

SourcePanel* purchase_list_panel(SourceWork& work)
{
    return new PurchaseListPanel(work);
}

SourcePanel* sales_list_panel(SourceWork& work)
{
    return new SalesListPanel(work);
}

} // namespace qal
