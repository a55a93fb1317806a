#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "settlement/ui/settlement_work.h"

namespace qal {

/// One list of the settlements page, "FAKTURY" or "ZAPŁATY": its grid, its totals, the key panel of the row chosen in
/// it, and the buttons that act on that row. What the buttons do is the page's business.
class SettlementListView : public ui::Page {
public:
    using RowHandler = std::function<void(const SettlementItem&)>;
    struct Handlers {
        RowHandler select;      ///< a row was clicked or reached by the keys
        RowHandler mark;        ///< a row was double-clicked
        RowHandler right_click; ///< the payments only
        ui::Handler change_key; ///< "T"
        ui::Handler move;       ///< to the other list
    };

    SettlementListView(List list, SettlementWork& work, Handlers handlers);

    /// Shows the list's rows as the work holds them, on that row when it is one of them.
    void show_rows(std::optional<size_t> place);
    /// Shows no rows.
    void blank();
    /// Paints the rows again and sums them up, after a change of the marks or the chosen key.
    void redraw();

    /// The current row, if there is one.
    std::optional<size_t> current() const { return grid_->current_index(); }
    /// Makes a row current.
    void go_to(size_t row) { grid_->go_to_index(row); }
    /// Loads the current row into the key panel.
    void load_panel();
    /// Blanks the key panel.
    void clear_panel();
    /// Whether the key panel shows this row, wherever a new order of the list has put it.
    bool shows_in_panel(size_t row) const;
    /// The key as the panel holds it, typed over or not.
    SettlementKey typed_key() const;

    int font_size() const { return grid_->font().pointSize(); }
    void set_font_size(int points);

private:
    std::vector<ui::Column<SettlementItem>> columns();
    ui::Item key_panel();
    ui::Item totals();
    const SettlementItem* current_item() const;
    void enable_move();

    List list_;
    SettlementWork& work_;
    Handlers handlers_;
    std::optional<qint64> loaded_; ///< the `sequence` of the row in the key panel
    bool charges() const { return list_ == List::charges; }

    ui::Grid<SettlementItem>* grid_;
    ui::Label* total_;
    ui::Label* marked_total_;
    ui::Label* key_total_;
    ui::TextField* symbol_;
    ui::TextField* document_;
    ui::DateField* date_;
    ui::AmountField* amount_;
    ui::TextField* source_;
    ui::TextField* description_ = nullptr;
    ui::TextField* description_2_ = nullptr;
    ui::Button* rekey_;
    ui::Button* mover_;
};

/// An amount as the page's totals show it.
QString total_text(Amount amount);

} // namespace qal
