/*
 * Declares the block's input fields with their starting values and the routines that turn them
 * into a printout.
 */
#pragma once

#include "reports/account_entries.h"
#include "reports/ui/report_block.h"

namespace qal {

/// "Lista zapisów wybranego konta": an account's entries over a period, or its cash report.
class EntriesBlock : public ReportBlock {
public:
    explicit EntriesBlock(const ReportWork& work);

private:
    void activated() override;
    void print() override;
    void print_entries(const EntriesChoice& choice);
    void print_cash_report(const EntriesChoice& choice);
    // Used by print_entries() when all_years_ is ticked; it may show a warning before it returns.
    Result<AccountEntries> entries_of_all_years(const EntriesChoice& choice);

    ui::MaskedField* account_ = ui::masked_field("pole_kntz", "999-!!!!-!!!!!!")->with(Account::none().text());
    MonthFields first_{"pole_mm1z", "pole_rr1z"};
    MonthFields last_{"pole_mm2z", "pole_rr2z"};
    // Side and station start at values that stand for no restriction, so an untouched form filters
    // by neither.
    ui::MaskedField* side_ = ui::masked_field("pole_stz", "!!")->with(EntriesChoice::any_side);
    ui::IntegerField* station_ = ui::integer_field("pole_stn", 2)->with(EntriesChoice::any_station);
    // Read only for the list of entries; a cash report is made from the current book whatever this
    // says.
    ui::CheckBox* all_years_ = ui::check_box("ch_all", "wszystkie lata księgi");
    ui::CheckBox* without_opening_balance_ = ui::check_box("ch_bo", "pomiń zapisy BO");
    ui::CheckBox* cash_report_ = ui::check_box("ch_kas", "drukuj jako raport kasowy (jeden miesiąc, jedno konto)");
};

} // namespace qal
