/*
 * Copies the DBF tables of a typed folder into workbooks and reports the outcome, leaving the
 * window open for another run. The button depends on `ready`, which looks for at least one
 * matching file in that folder.
 */
#include "exchange/sources/ui/table_copy_panel.h"

#include "exchange/sources/table_copies.h"

namespace qal {
namespace {

class TableCopyPanel : public SourcePanel {
public:
    explicit TableCopyPanel(SourceWork& work) : SourcePanel("pg_typ9", "bt_gen9"), work_(work)
    {
        lay_out({{"Dane pobierz z foldera:", folder_, "(pliki typu DBF)"}});
    }

    // The folder is shown as it was stored and never stored again, so each opening starts from it.
    void show(const SourceSettings& settings) override { folder_->set_value(settings.folders[5]); }
    void take(SourceSettings&) const override {}

    std::optional<bool> ready() const override { return work_.any_matching(folder_->value(), "*.dbf"); }

    AfterConversion generate() override
    {
        // The copying takes a real path, so the typed text is resolved first, an empty one giving
        // the year folder; `ready` passes the text on as typed.
        const TableCopies copies = copy_tables_to_workbooks(work_.real_folder(folder_->value()));
        ui::message(table_copies_made(copies), "Gotowe...", copies.unreadable.empty() ? 4 : 0);
        return AfterConversion::stays_open;
    }

private:
    SourceWork& work_;
    ui::TextField* folder_ = path_field("pole_pth9");
};

} // namespace

SourcePanel* table_copy_panel(SourceWork& work)
{
    return new TableCopyPanel(work);
}

} // namespace qal
