/*
 * Declares a report block whose own state is just its input controls. The private choice() turns
 * their current values into a CategoryChoice, which print() uses for the calculation, the printout
 * and the name of the copy.
 */
#pragma once

#include "reports/category_turnover.h"
#include "reports/ui/report_block.h"

namespace qal {

/// "Obroty według kategorii": the turnover by month, posting category and account.
class CategoryBlock : public ReportBlock {
public:
    explicit CategoryBlock(const ReportWork& work);

private:
    void activated() override;
    void print() override;
    CategoryChoice choice() const;
    void copy_if_folder_exists(const CategoryTurnover& turnover, int leading);

    // Both ends of the period are refilled from the fiscal year by activated(); no check that the
    // first month precedes the last is made in this class.
    MonthFields first_{"pole_m1t", "pole_r1t"};
    MonthFields last_{"pole_m2t", "pole_r2t"};
    ui::MaskedField* mask_1_ = ui::masked_field("pole_kt1", "!!!!!!!")->with(no_category_mask);
    ui::MaskedField* mask_2_ = ui::masked_field("pole_kt2", "!!!!!!!")->with(no_category_mask);
    ui::OptionGroup* leading_ = ui::option_group("opc_kt", {"(1)", "(2)"}, Qt::Horizontal);
    ui::CheckBox* entries_ = ui::check_box("ch_lista", "lista księgowań")->enabled(false);
    ui::CheckBox* leading_only_ = ui::check_box("ch_wiodaca", "tylko kategoria wiodąca", true)->enabled(false);
    ui::CheckBox* skip_empty_ = ui::check_box("ch_k1", "pomiń puste kategorie", true);
};

} // namespace qal
