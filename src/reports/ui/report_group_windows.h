#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/tables/reports.h"

namespace qal {

class Book;

/// `get_grupa`, "Wskaż grupę raportową": the chosen group's code, or an empty text when the user cancels.
QString get_grupa(const Book& book);

/// `def_grupy`, "Definiowanie grup raportowych": the report groups and their account and category patterns.
class DefGrupy : public ui::Window {
public:
    explicit DefGrupy(Book& book);

private:
    /// The four kinds of pattern, one ticked at a time, in the order in which clearing one ticks the next.
    enum Kind { account, category, account_excluded, category_excluded };

    void escape() override { close(); }

    ui::Item group_part();
    ui::Item line_part();
    void show_groups(const std::optional<GrpRap>& current = std::nullopt);
    void pole_pok1();
    void ref_gr2(int grp_id);
    void pole_pok2();
    void p_mask(Kind kind);
    void tick(Kind kind);
    void cleared(Kind kind);
    void set_group_editing(bool on);
    void set_line_editing(bool on);

    void new_group();
    void edit_group();
    void save_group();
    void delete_group();
    void new_line();
    void save_line();
    void delete_line();

    Book& book_;
    GrpRap shown_; ///< the group in the fields; a new one has the record number 0

    ui::Grid<GrpRap>* groups_ = ui::grid<GrpRap>("grid_grupy", {{"Nr.grupy", 70, &GrpRap::grp_id},
                                                                {"Kod grupy", 100, &GrpRap::kod},
                                                                {"Nazwa", 250, &GrpRap::nazwa},
                                                                {"Opis", 320, &GrpRap::opis}});
    ui::TextField* code_ = ui::text_field("pole_kod", 10)->upper_case();
    ui::TextField* name_ = ui::text_field("pole_nazwa", 50)->stretchy();
    ui::TextField* description_ = ui::text_field("pole_opis", 250)->stretchy();
    ui::Button* new_group_ = ui::button("bt_nowa", "Nowa", [this] { new_group(); });
    ui::Button* edit_group_ = ui::button("bt_popraw", "Popraw", [this] { edit_group(); });
    ui::Button* save_group_ = ui::button("bt_zapisz", "Zapisz", [this] { save_group(); });
    ui::Button* delete_group_ = ui::button("bt_usun", "Usuń", [this] { delete_group(); });

    ui::Grid<GrpLst>* lines_;
    std::array<ui::CheckBox*, 4> kinds_ = {
        ui::check_box("ch_konto", "konto"), ui::check_box("ch_kategoria", "kategoria"),
        ui::check_box("ch_konto_w", "konto - wykluczenie"), ui::check_box("ch_kategoria_w", "kategoria - wykluczenie")};
    ui::TextField* mask_ = ui::text_field("pole_wartosc", 15)->upper_case();
    ui::TextField* line_description_ = ui::text_field("pole_opis_l", 250)->stretchy();
    ui::Button* new_line_ = ui::button("bt_nowa_l", "Nowa", [this] { new_line(); });
    ui::Button* save_line_ = ui::button("bt_zapisz_l", "Zapisz", [this] { save_line(); });
    ui::Button* delete_line_ = ui::button("bt_usun_l", "Usuń", [this] { delete_line(); });
    Kind kind_ = account;
};

} // namespace qal
