#pragma once

#include "reports/journal_report.h"
#include "reports/ui/report_block.h"
#include "reports/ui/revenue_options_window.h"

namespace qal {

/// Told that the journal was printed in that order, so that the journal page can show the same.
using JournalPrinted = std::function<void(JournalOrder)>;

/// "Dziennik zapisów": the journal, the opening-balance journal and the revenue-and-expense book.
class JournalBlock : public ReportBlock {
public:
    JournalBlock(const ReportWork& work, JournalPrinted printed);

private:
    void activated() override;
    void print() override;
    void print_journal();
    void print_opening_balance();
    void print_revenue_book();
    DocumentFilter filter() const;

    JournalPrinted printed_;
    ui::Single<OpcKsp> options_;

    MonthFields month_{"pole_mmd", "pole_rrd"};
    ui::IntegerField* station_ = ui::integer_field("pole_stan", 2)->with(0);
    ui::MaskedField* symbol_ = ui::masked_field("pole_sym", "!!")->with(DocumentFilter::any_symbol);
    ui::OptionGroup* order_ = ui::option_group("opc_ord", {"data", "numer"}, Qt::Horizontal);
    ui::CheckBox* whole_book_ = ui::check_box("ch_cr", "cały rok");
    ui::CheckBox* revenue_book_ = ui::check_box("ch_ksp", "drukuj jako książkę przychodów");
    ui::CheckBox* opening_balance_ = ui::check_box("ch_dz_BO", "dziennik BO");
    ui::CheckBox* special_copy_ = ui::check_box("ch_rs", "rap.spec.");
};

} // namespace qal
