#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "reports/category_entries.h"
#include "reports/ui/report_work.h"
#include "reports/ui/uncategorised_window.h"

namespace qal {

/// "Kategorie": the posting-category definitions of either type, and for a chosen category the journal lines that
/// carry it, from this year or from every year's book, sorted, narrowed by an account mask and a report group,
/// totalled by a criterion and printed.
class CategoryEntriesPage : public ui::Page {
public:
    explicit CategoryEntriesPage(const ReportWork& work);
    ~CategoryEntriesPage() override;

protected:
    void activated() override;

private:
    /// One of the two lists of definitions, with its search box and its switch to the categories in use.
    struct DefinitionList {
        CategoryKind type;
        ui::Grid<Kategor>* grid;
        ui::TextField* seek;
        ui::Button* in_use;
        QWidget* frame = nullptr;
        std::vector<Kategor> rows;
        bool only_in_use = false;
    };

    ui::Item list_part(DefinitionList& list, const QString& caption);
    ui::Item entry_part();
    DefinitionList& list_of(int n) { return lists_[size_t(n - 1)]; }

    void ref_grids();
    void show_list(DefinitionList& list);
    void set_def_kol(int n);
    void take_row(int n, const Kategor& row);
    void search(int n);
    void switch_in_use(int n);
    void gather(bool all_years);
    void ref_g3();
    void sort_by(EntrySort sort);
    void total_by(EntryCriterion criterion);
    void set_filter();
    void clear_filter();
    void pick_group();
    void print();
    void show_uncategorised();
    void show_copy_name(const QString& name);
    void highlight_sort();
    void highlight_criterion();

    const ReportWork work_;
    std::array<DefinitionList, 2> lists_;
    QString pole_kat_;
    QString def_akt_;
    CategoryKind pole_typ_;
    std::optional<std::vector<Zapis>> k_zp_; ///< the work list; nothing before the first gathering
    std::vector<EntryTotal> a_zp_;
    std::optional<EntrySort> pole_sort_;
    std::optional<EntryCriterion> pole_typ_a_;
    QString pole_plk_;
    bool not_ref_ = false;
    bool reacting_ = false; ///< the program, not the user, is moving a list's current row

    QWidget* entry_frame_ = nullptr;
    ui::Label* lab_kat_ = ui::label("lab_kat", ".....");
    ui::Grid<Zapis>* entries_;
    ui::Grid<EntryTotal>* totals_;
    ui::Button* bt_all_;
    std::array<ui::Button*, 4> sort_buttons_{};
    std::array<ui::Button*, 6> criterion_buttons_{};
    ui::MaskedField* pole_filtr_ = ui::masked_field("pole_filtr", "!!!-!!!!-!!!!!!");
    ui::TextField* pole_grupa_ = ui::text_field("pole_grupa", 10)->upper_case();
    ui::Button* bt_filtr_;
    ui::CheckBox* ch_plk_ = ui::check_box("ch_plk", "kopia zestawienia do pliku: ", true);
    ui::Button* bt_dr_;
    ui::Single<PokBez> bez_obj_;
};

} // namespace qal
