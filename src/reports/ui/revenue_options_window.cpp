/*
 * Edits the account lists of the revenue-and-expense book, one text field to a list. The
 * constructor fills the fields from the year's settings, and save writes them to the store and to
 * the shared settings before closing. The column number ties the parts together: it leads to the
 * caption, the field's name and the list's place.
 */
#include "reports/ui/revenue_options_window.h"

#include "shell/numbers.h"
#include "shell/settings/year_settings.h"

namespace qal {
namespace {

// The numbers may skip, as from 8 to 10, since each row carries its own column.
constexpr std::pair<int, const char*> column_captions[] = {
    {7, "przychód - wartość sprzedaży towarów i usług"},
    {8, "przychód - pozostałe przychody"},
    {10, "zakup towarów handlowych i materiałów wg cen zakupu"},
    {11, "koszty uboczne zakupu"},
    {12, "wydatki - koszty reprezentacji i reklamy"},
    {13, "wydatki - wynagrodzenia w gotówce i w naturze"},
    {14, "wydatki - pozostałe"},
};

ui::TextField* list_field(const QString& name, const QString& accounts)
{
    return ui::text_field(name, 250)->chars_wide(45)->with(accounts);
}

} // namespace

OpcKsp::OpcKsp(const ReportWork& work) : Window("opc_ksp", "Opcje księgi przychodów i rozchodów"), work_(work)
{
    const RevenueLedgerAccounts& lists = work.restore(work.settings.revenue_ledger);
    customers_ = list_field("pole_odb", lists.ksp_odb);
    suppliers_ = list_field("pole_dst", lists.ksp_dst);

    std::vector<ui::Items> rows{{"Odbiorcy", customers_}, {"Dostawcy", suppliers_}};
    for (const auto& [column, caption] : column_captions) {
        // The settings count places from first_column, while the field is named by the column
        // itself, so 7 gives pole_07.
        const int place = column - RevenueLedgerAccounts::first_column;
        columns_[place] = list_field("pole_" + strzero(column, 2), lists.ksp[place]);
        rows.push_back({QString("%1 - %2").arg(column).arg(caption), columns_[place]});
    }
    set_content(ui::column({
        ui::group("Konta syntetyczne pobierane do wydruku księgi przychodów i rozchodów", ui::form(rows)),
        ui::row({ui::check_box("ch_12", "pomiń kolumnę 12 (od 2007)", true)->enabled(false), ui::stretch(),
                 ui::button("bt_ok", "Gotowe", [this] { save(); }),
                 ui::button("bt_esc", "Rezygnacja", [this] { close(); })}),
    }));
}

void OpcKsp::save()
{
    // Starts from a copy of the current settings, so whatever has no field here keeps its value.
    RevenueLedgerAccounts lists = work_.settings.revenue_ledger;
    lists.ksp_odb = customers_->value();
    lists.ksp_dst = suppliers_->value();
    for (const auto& [place, field] : columns_)
        lists.ksp[place] = field->value();
    // Stored before the shared settings change, so an exception from the store would leave them as
    // they were.
    work_.save(lists);
    work_.settings.revenue_ledger = lists;
    close();
}

} // namespace qal
