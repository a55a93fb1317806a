#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "posting/document_summary.h"

namespace qal {

class Book;
struct GeneralSettings;

/// The grid of a document's lines, coloured by side.
ui::Grid<Dokum>* line_list(const Book& book, const GeneralSettings& settings);

/// The turnover of a document per account, above its totals. "Obroty" enlarges it for a while.
class TurnoverBox {
public:
    TurnoverBox();

    /// The box laid out.
    ui::Item layout();
    /// Sums these lines up.
    void show(const std::vector<Dokum>& lines);

private:
    void enlarge();
    void restore();

    ui::Grid<AccountTurnover>* accounts_;
    ui::Label* debit_ = ui::label("lab_wn");
    ui::Label* credit_ = ui::label("lab_ma");
    ui::Label* difference_ = ui::label("lab_dif")->text_colour(ui::colour::red);
    ui::Timer shrink_{[this] { restore(); }};
};

} // namespace qal
