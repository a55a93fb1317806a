/*
 * Runs one report from its input fields to the printer. activated() sets the period to the fiscal
 * year, choice() gathers the fields into one value, and print() computes the turnover from it,
 * prints it and then hands the same rows to the optional file copy. Nothing is kept between runs
 * except the fields themselves.
 */
#include "reports/ui/category_block.h"

#include "platform/ui/waiting.h"
#include "reports/journal_walk.h"
#include "reports/ui/turnover_layouts.h"
#include "shell/fiscal_year.h"
#include "shell/ui/letterhead.h"

#include <QDir>

namespace qal {

CategoryBlock::CategoryBlock(const ReportWork& work) : ReportBlock(work, "blok_kategorie", "t", "ch_rk")
{
    set_inputs("Obroty według kategorii", ui::column({
                                              ui::row({"od:", first_.month, first_.year, "do:", last_.month, last_.year,
                                                       ui::space(), "filtr na kategorie:", "(1) - ", mask_1_, "(2) - ",
                                                       mask_2_, ui::space(), "kategoria wiodąca:", leading_}),
                                              ui::row({entries_, leading_only_, skip_empty_}),
                                          }));
}

void CategoryBlock::activated()
{
    // The base class goes first, then both ends of the period are overwritten, so a range typed
    // earlier does not outlive the next activation.
    ReportBlock::activated();
    first_.set_value(work_.fiscal_year.first);
    last_.set_value(work_.fiscal_year.last);
}

CategoryChoice CategoryBlock::choice() const
{
    // An option value of 1 becomes leading category 2 and any other value becomes 1. The number
    // also ends the copy's name, as in obr_kat_2.
    return {.first = first_.value(),
            .last = last_.value(),
            .mask_1 = mask_1_->value(),
            .mask_2 = mask_2_->value(),
            .leading = leading_->value() == 1 ? 2 : 1,
            .skip_empty = skip_empty_->value()};
}

void CategoryBlock::print()
{
    // The fields are read once, so the figures, the printed heading and the copy's name all come
    // from the same choice.
    const CategoryChoice chosen = choice();
    const CategoryTurnover turnover =
        ui::waiting(generating_report, [&] { return category_turnover(work_.book, chosen); });
    print::to_printer(drk_obkt(letterhead(work_.printer), chosen, turnover));
    copy_if_folder_exists(turnover, chosen.leading);
}

void CategoryBlock::copy_if_folder_exists(const CategoryTurnover& turnover, int leading)
{
    if (!wants_copy())
        return;
    const QString name = "obr_kat_" + QString::number(leading);
    // This copy goes only into a folder that is there already; a missing one is told, not made.
    if (!QDir(copy_folder()).exists())
        return refuse(nic_z_tego("Nie udało się zapisać pliku: " + copy_file(name).path + "\nFolder nie istnieje."));
    copy(name, turnover.rows);
}

} // namespace qal
