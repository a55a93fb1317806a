#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/tables/chart.h"

#include <array>
#include <optional>

namespace qal {

class Book;

/// The controls and habits in which two contractor pickers over the cards differ: the VAT windows' and the family's
/// spare class keep their own names and widths, and take a click and a failed search each their own way.
struct ContractorPickerControls {
    QString grid;
    QString sought;
    int nip_width;
    /// A choice of any row, the current one too, starts the next search from the top; otherwise only another row.
    bool any_choice_restarts;
    /// A search that finds nothing leaves the grid on its last row; otherwise where it stood.
    bool failure_goes_last;
};

/// A modal picker of a contractor card: a grid over the cards, a search field, the next card that mentions a text, and
/// the current card's names, account and tax number. A subclass lays the controls out and says how its field seeks.
class ContractorPicker : public ui::Dialog {
public:
    /// The current card, or a blank one after a search that found nobody.
    AdrKnt choice() const { return card_.value_or(AdrKnt()); }

protected:
    ContractorPicker(const Book& book, const QString& title, const ContractorPickerControls& controls);

    /// The grid's order from now on; the grid stays on its row.
    ui::Grid<AdrKnt>* order_by(const Tag<AdrKnt>& order);
    /// Stands on the card that the search field's text leads to, in the given order.
    void stand_on_prefix(const Tag<AdrKnt>& order, const QString& prefix);
    /// "szukaj": the next card whose names or tax number mention the search field's text.
    void search();
    /// Starts the grid and the details on the first card; called once the content is laid out.
    void start();

    const Book& book_;
    ui::TextField* sought_;
    ui::Grid<AdrKnt>* grid_;
    std::array<ui::TextField*, 4> names_;
    ui::TextField* account_;
    ui::TextField* nip_;

private:
    void show_card(const std::optional<AdrKnt>& card);
    void stand_on(const std::optional<AdrKnt>& found);

    ContractorPickerControls controls_;
    Query<AdrKnt> cards_;
    std::optional<AdrKnt> card_; ///< nothing after a search that failed
    bool first_s_ = true;        ///< the next search starts from the top
};

} // namespace qal
