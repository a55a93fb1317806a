/*
 * Makes a page from a short description, so that a type with one set of accounts needs no class of
 * its own. The base class deals with the folder and the file list, and the description supplies
 * the conversion.
 */
#include "exchange/sources/ui/listed_invoice_panel.h"

#include "exchange/sources/ui/listed_source_panel.h"

namespace qal {
namespace {

class ListedInvoicePanel : public ListedSourcePanel {
public:
    ListedInvoicePanel(SourceWork& work, const ListedInvoiceType& type)
        : ListedSourcePanel(work, type.number, type.wildcard), type_(type),
          accounts_(panel_accounts(QString::number(type.number)))
    {
        std::vector<ui::Items> rows;
        accounts_.add_to(rows, type.contractors);
        lay_out(rows);
    }

    void show(const SourceSettings& settings) override
    {
        show_folder(settings);
        // A pointer to member, through which this one line reaches whichever accounts the type
        // names.
        accounts_.show(settings.*type_.accounts);
    }

    void take(SourceSettings& settings) const override
    {
        take_folder(settings);
        accounts_.take(settings.*type_.accounts);
    }

    AfterConversion convert(const QString& path) override { return type_.convert(*this, work_, accounts_, path); }

private:
    ListedInvoiceType type_;
    PanelAccounts accounts_;
};

} // namespace

SourceType listed_invoices(const ListedInvoiceType& type)
{
    // The lambda copies the description because the panel is made after this call has returned.
    return {type.number, [type](SourceWork& work) -> SourcePanel* { return new ListedInvoicePanel(work, type); }, {}};
}

} // namespace qal
