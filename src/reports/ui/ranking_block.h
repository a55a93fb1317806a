#pragma once

#include "reports/key_turnover.h"
#include "reports/ranking.h"
#include "reports/ui/report_block.h"

namespace qal {

/// "Analiza rankingowa": the accounts of a mask ranked by their share of one side's turnover.
class RankingBlock : public ui::Page {
public:
    explicit RankingBlock(const ReportWork& work);

private:
    void print();

    const ReportWork work_;
    ui::MaskedField* mask_ = ui::masked_field("pole_konto_ra", "!!!-!!!!-!!!!!!")->with(QString(no_mask));
    ui::MaskedField* side_ = ui::masked_field("pole_strona_ra", "!!")->with(QString(any_side));
    MonthFields first_{"pole_m_ra1", "pole_r_ra1"};
    MonthFields last_{"pole_m_ra2", "pole_r_ra2"};
    ui::MaskedField* symbol_ = ui::masked_field("pole_sym_ra", "!!")->with(DocumentFilter::any_symbol);
    ui::OptionGroup* cut_ = ui::option_group("opc_ra", {"wszystkie", "niezerowe", "pierwszych"}, Qt::Horizontal);
    ui::IntegerField* positions_ = ui::integer_field("pole_ile_ra", 4)->with(50);
    ui::CheckBox* opening_ = ui::check_box("ch_bo_ra", "dolicz BO")->enabled(false);
    ui::Button* print_;
};

/// "Obroty wg terminu płatności": an account and a button, with no printout behind them yet.
class PaymentTermBlock : public ui::Page {
public:
    PaymentTermBlock();

private:
    ui::MaskedField* account_ = ui::masked_field("pole_kntp", "999-!!!!-!!!!!!")->with(Account::none().text());
};

} // namespace qal
