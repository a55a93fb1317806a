#pragma once

#include "ledger/ui/entry_view.h"
#include "platform/ui/grid.h"

namespace qal {

struct YearSettings;

/// `pok_zaps`, "Zapisy konta: ": every journal line of one account, to look at, open or clear the key of.
class EntryListDialog : public ui::Dialog {
public:
    /// `dek_obj` holds the entry view that a double click opens; it may outlast the list.
    EntryListDialog(Book& book, const User& user, const YearSettings& settings, const Account& account,
                    ui::Single<PokDek>& dek_obj);

private:
    void open_line(const Zapis& line);
    void clear_key();

    Book& book_;
    const User& user_;
    ui::Single<PokDek>& dek_obj_;
    ui::Grid<Zapis>* lines_;
    ui::Button* clear_ = ui::button("bt_del", "Usuń kod transakcji", [this] { clear_key(); });
};

} // namespace qal
