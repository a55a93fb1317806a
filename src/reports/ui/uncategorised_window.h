#pragma once

#include "ledger/ui/entry_view.h"
#include "platform/ui/grid.h"

namespace qal {

/// `pok_bez`, "Analiza filtra": the lines on accounts of a category definition's mask that lack a category of its
/// type (1 or 2). The list is made afresh whenever the window comes to the front, so a line given its category in
/// the entry view drops out on the way back.
class PokBez : public ui::Window {
public:
    PokBez(Book& book, const User& user, QString mask, int type);

private:
    void activated() override { rebuild(); }
    void escape() override { close(); }
    void rebuild();
    void show_entry(const Zapis& line);

    Book& book_;
    const User& user_;
    const QString mask_;
    const int type_;
    ui::Single<PokDek> dek_obj_;
    ui::Grid<Zapis>* lines_;
};

} // namespace qal
