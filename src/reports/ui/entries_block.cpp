/*
 * Prints the entries of one account over a period, or the same choice as a cash report. print()
 * gathers the fields into one EntriesChoice and passes it to one of two routines, which fetch the
 * data, stop at a refusal, print and write the copy. Entries can come from the current book or
 * from the books of all years, and the latter have a layout of their own.
 */
#include "reports/ui/entries_block.h"

#include "platform/ui/waiting.h"
#include "reports/ui/account_layouts.h"
#include "shell/fiscal_year.h"
#include "shell/settings/year_settings.h"
#include "shell/ui/letterhead.h"
#include "shell/working_root.h"

namespace qal {

EntriesBlock::EntriesBlock(const ReportWork& work) : ReportBlock(work, "blok_konto", "z")
{
    set_inputs("Lista zapisów wybranego konta",
               ui::column({
                   ui::row({"konto:", account_, ui::space(), "od:", first_.month, first_.year, "do:", last_.month,
                            last_.year, ui::space(), "Strona", side_, "Stanow.", station_}),
                   ui::row({all_years_, without_opening_balance_, ui::space(), cash_report_}),
               }));
}

// The base block resets first, then the period is set to span the whole fiscal year, from its
// first month to its last.
void EntriesBlock::activated()
{
    ReportBlock::activated();
    first_.set_value(work_.fiscal_year.first);
    last_.set_value(work_.fiscal_year.last);
}

void EntriesBlock::print()
{
    const EntriesChoice choice{Account(account_->value()),
                               first_.value(),
                               last_.value(),
                               EntriesChoice::typed_side(side_->value()),
                               station_->value(),
                               without_opening_balance_->value()};
    if (cash_report_->value())
        print_cash_report(choice);
    else
        print_entries(choice);
}

void EntriesBlock::print_entries(const EntriesChoice& choice)
{
    prepare_copy_folder(copy_folder());
    const bool all_years = all_years_->value();
    // Both sources give the same result type, so the refusal check, printing and copying below
    // serve either one.
    const Result<AccountEntries> entries =
        all_years ? entries_of_all_years(choice)
                  : account_entries(work_.book, choice, ui::WaitLine(generating_report).progress());
    if (!entries)
        return refuse(entries.refusal());
    print::to_printer((all_years ? drk_zapa : drk_zaps)(letterhead(work_.printer), choice, *entries));
    if (wants_copy())
        copy("k_" + choice.account.short_form(), held(entries->lines));
}

// Years whose books cannot be read do not stop the report: they are collected, named in one
// warning, and the entries of the others are returned. The warning appears before the caller looks
// at the result.
Result<AccountEntries> EntriesBlock::entries_of_all_years(const EntriesChoice& choice)
{
    QStringList unreadable;
    // The temporary WaitLine lives until the end of this statement, so it covers the reading and
    // is gone before the warning.
    auto entries = account_entries_of_all_years(work_.book, work_.root.p_main, choice, unreadable,
                                                ui::WaitLine(generating_report).progress());
    if (!unreadable.isEmpty())
        ui::message("Nie można odczytać księgi roku: " + unreadable.join(", ") + ". Wydruk jej nie obejmie.", "Uwaga",
                    0, ui::Icon::warning);
    return entries;
}

void EntriesBlock::print_cash_report(const EntriesChoice& choice)
{
    const Result<CashReport> report = ui::waiting(generating_report, [&] { return cash_report(work_.book, choice); });
    if (!report)
        return refuse(report.refusal());
    prepare_copy_folder(copy_folder());
    // Each day is printed as a report of its own, while the copy holds the lines of the whole
    // period.
    for (const CashDay& day : report->days)
        print::to_printer(kas_dr(letterhead(work_.printer), choice.account, report->name, day));
    copy("k_" + choice.account.text(), report->lines);
}

} // namespace qal
