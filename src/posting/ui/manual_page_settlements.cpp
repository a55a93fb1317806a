// The manual page's picks of the earlier entries that a line settles.

#include "posting/ui/entry_picker.h"
#include "posting/ui/manual_page.h"

namespace qal {

// F2 picks entries with their amounts, while a double click takes over a key only.
void ManualPage::connect_settlement_key()
{
    const ui::Handler pick_entries = [this] { pick_settled_entries(); };
    const ui::Handler pick_key = [this] { pick_settlement_key(); };
    line_.key_document->on_key(Qt::Key_F2, pick_entries)->on_double_click(pick_key);
    line_.key_date->on_key(Qt::Key_F2, pick_entries)->on_double_click(pick_key);
    line_.key_symbol->on_key(Qt::Key_F2, pick_entries)->on_double_click([this] {
        if (entries_of(work_.book, line_.account()).exists())
            pick_settlement_key();
        else
            refuse({"Brak zapisów na podanym koncie...", "Konto - (" + line_.account().text() + ")"});
    });
}

void ManualPage::pick_settled_entries()
{
    const Account account = line_.account();
    if (!entries_of(work_.book, account).exists())
        return refuse({"Brak zapisów na wskazanym koncie...", "Konto: " + account.text(), {}, 4});
    const std::optional<Side> side = Side(line_.side->value()).known();
    // The side is needed before the picker opens, since it is handed to get_zapisy() along with
    // the account.
    if (!side)
        return refuse(nic_z_tego("Wskaż najpierw konto i stronę zapisu..."), line_.first_account_field());

    const std::optional<EntryPick> pick = get_zapisy(work_.book, account, side, header_.posting_date);
    // Several marked entries become lines at once. A single one only fills the fields, and the
    // user still has to add the line.
    if (pick && pick->marked.size() > 1)
        return add_settlements(pick->marked);

    // Without a choice the line is keyed to its own document.
    const DocumentHeader header = header_.value();
    // Without a pick the typed amount is carried in the Settled value, so writing it back below
    // changes nothing.
    const Settled settled =
        pick ? pick->chosen : Settled{{header.symbol, header.dokument, header.z_dnia}, line_.amount->value()};
    // An empty key leaves both the key and the amount as typed.
    if (!settled.key.is_empty()) {
        line_.set_key(settled.key);
        line_.amount->set_value(settled.kwota);
    }
    add_->focus();
}

// Goes through add_line() once per entry, so three marked entries mean three additions, each with
// its own key, amount and side.
void ManualPage::add_settlements(const std::vector<Settled>& entries)
{
    // Adding a line proposes another side and may fill the second description in; each entry starts afresh.
    const QString second_description = line_.second_description->value();
    for (const Settled& entry : entries) {
        line_.set_key(entry.key);
        line_.amount->set_value(entry.kwota);
        line_.side->set_value(entry.strona.text());
        line_.second_description->set_value(second_description);
        add_line();
    }
}

// The line's amount and side stay untouched, and the focus moves to the add button even when
// nothing was picked.
void ManualPage::pick_settlement_key()
{
    if (const std::optional<EntryPick> pick = get_zapisy(work_.book, line_.account()))
        line_.set_key(pick->chosen.key);
    add_->focus();
}

} // namespace qal
