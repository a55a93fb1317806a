/*
 * Prints account turnover selected by many criteria, as single lines or as sums, and writes a copy
 * when one is wanted. choice() is the one place where the inputs become a KeyChoice; print() hands
 * that to key_turnover, and the result feeds both the layout and the copy. Amount limits and
 * closing dates get their usual values once, in the constructor, while the period and the first
 * posting date are set again on each activation.
 */
#include "reports/ui/key_block.h"

#include "platform/ui/waiting.h"
#include "platform/values/clock.h"
#include "reports/ui/turnover_layouts.h"
#include "shell/fiscal_year.h"
#include "shell/texts.h"
#include "shell/ui/letterhead.h"

namespace qal {
namespace {

// These values are compared with what output_ and code_page_ return, so both enums must keep the
// order of the options in those inputs.
enum OutputOption { lines_option, sums_option };
enum CodePageOption { page_852, page_1250 };

/// The fields of a copy of the lines in a workbook, in their order.
const QStringList workbook_fields = {"rok",      "miesiac",  "stanowisko", "pozycja",   "zapis",    "data",
                                     "symbol",   "dokument", "z_dnia",     "data_plat", "kwota",    "strona",
                                     "konto",    "opis",     "ilosc",      "waluta",    "opis_1",   "opis_2",
                                     "wskaznik", "kat_1",    "kat_2",      "konto_2",   "symbol_k", "dokument_k",
                                     "z_dnia_k", "data_rej", "uzytkownik", "komentarz"};

} // namespace

ui::MaskedField* KeyBlock::account_mask(const QString& name)
{
    return ui::masked_field(name, "!!!-!!!!-!!!!!!")->with(no_mask);
}

ui::MaskedField* KeyBlock::side_field(const QString& name)
{
    return ui::masked_field(name, "!!")->with(any_side);
}

KeyBlock::KeyBlock(const ReportWork& work) : ReportBlock(work, "blok_klucz", "k", "ch_exk", "kopia do katalogu")
{
    // The limits follow from the fiscal year and the printer clock's current day. They are worked
    // out here and not in activated(), so limits changed by the user survive leaving the block and
    // coming back.
    const KeyChoice usual = KeyChoice::usual(work.fiscal_year.first, work.fiscal_year.last, work.printer.clock.today());
    lowest_->set_value(usual.lowest);
    highest_->set_value(usual.highest);
    posted_until_->set_value(usual.posted_until);
    dated_until_->set_value(usual.dated_until);
    output_->set_value(sums_option);
    code_page_->set_value(page_1250);
    show_fields({{&KeyChoice::first, first_.month}, {&KeyChoice::last, last_.month}});
    set_copy_folder(default_copy_folder);
    // Splitting by months applies to lines only. Switching to sums also clears the box, since
    // choice() reads its value even while it is disabled and would pass on a tick that the user
    // can no longer change.
    output_->on_change([this] {
        const bool lines = output_->value() == lines_option;
        split_months_->setEnabled(lines);
        if (!lines)
            split_months_->set_value(false);
    });

    const ui::Item group =
        ui::group("Definicje grup raportowych",
                  ui::row({"grupa raportowa", group_, ui::button("bt_grupa", "?", [this] { pick_group(); })->compact(),
                           ui::button("bt_grupy", "start", [this] { group_editor_.open(work_.book); })}));
    const ui::Item types =
        ui::group("Obroty wg typów kont",
                  ui::row({"typy kont", types_, ui::button("bt_typy", "...")->compact()->no_tab_stop(), by_type_}));
    set_inputs("Obroty według klucza",
               ui::column({
                   ui::row({"konto:", account_.mask, "strona:", account_.side, "lub:", or_account_.mask,
                            or_account_.side, ui::space(), "symbol dokumentu:", symbol_}),
                   ui::row({"konta przeciwstawne:", counter_[0], counter_[1], counter_[2]}),
                   ui::row({"pomiń konta:", "konto:", skip_.mask, "strona:", skip_.side, "i:", skip_too_.mask,
                            skip_too_.side}),
                   ui::row({"za okres od:", first_.month, first_.year, "do:", last_.month, last_.year, ui::space(),
                            "kwoty od:", lowest_, "do:", highest_}),
                   ui::row({"data księgowania od:", posted_from_, "do:", posted_until_, ui::space(),
                            "data dokumentu od:", dated_from_, "do:", dated_until_}),
                   ui::row({"filtr na kategorie:", "(1) - ", category_1_, "(2) - ", category_2_, ui::space(),
                            "filtr na opis:", description_}),
                   ui::row({group, types, ui::column({output_, split_months_})}),
               }),
               ui::panel("panel_kopii", ui::row({"strona kodowa", code_page_, "jako:", copy_name_})));
}

void KeyBlock::activated()
{
    // The copy's folder stays as the user left it.
    first_.set_value(work_.fiscal_year.first);
    last_.set_value(work_.fiscal_year.last);
    // Follows the period set above: for a fiscal year beginning in January, postings are taken
    // from 1 January.
    posted_from_->set_value(work_.fiscal_year.first.first_day());
}

// Copies each input into a fresh KeyChoice. A member not assigned here keeps its default, so a new
// criterion needs a line in this method as well as its widget, or the report would ignore it.
KeyChoice KeyBlock::choice() const
{
    KeyChoice chosen;
    chosen.account = account_.value();
    chosen.or_account = or_account_.value();
    // Bounded by the number of widgets, so KeyChoice::counter must have at least as many places as
    // counter_.
    for (size_t index = 0; index < counter_.size(); ++index)
        chosen.counter[index] = counter_[index]->value();
    chosen.skip = skip_.value();
    chosen.skip_too = skip_too_.value();
    chosen.first = first_.value();
    chosen.last = last_.value();
    chosen.symbol = symbol_->value();
    chosen.description = description_->value();
    chosen.lowest = lowest_->value();
    chosen.highest = highest_->value();
    chosen.posted_from = posted_from_->value();
    chosen.posted_until = posted_until_->value();
    chosen.dated_from = dated_from_->value();
    chosen.dated_until = dated_until_->value();
    chosen.category_1 = category_1_->value();
    chosen.category_2 = category_2_->value();
    chosen.group = group_->value();
    chosen.types = types_->value();
    chosen.by_type = by_type_->value();
    chosen.split_months = split_months_->value();
    return chosen;
}

void KeyBlock::pick_group()
{
    group_->set_value(get_grupa(work_.book));
    group_->focus();
}

void KeyBlock::print()
{
    // Read once, so the selection and the heading of the printout describe the same criteria.
    const KeyChoice chosen = choice();
    const bool lines = output_->value() == lines_option;
    // The wait line is a temporary that lasts to the end of this statement: it covers the whole
    // calculation and is gone before a refusal is shown or printing starts.
    const Result<KeyTurnover> turnover =
        key_turnover(work_.book, chosen, !lines, ui::WaitLine(generating_report).progress());
    // A refusal ends the work before anything is printed or copied. The turnover may be
    // dereferenced only after this test.
    if (!turnover)
        return refuse(turnover.refusal());
    const print::Letterhead head = letterhead(work_.printer);
    print::to_printer(lines ? drk_obk1(head, chosen, *turnover) : drk_obk2(head, chosen, *turnover));
    copy_of(*turnover, lines);
}

void KeyBlock::copy_of(const KeyTurnover& turnover, bool lines)
{
    if (!wants_copy())
        return;
    // Trimmed first, so a name made of blanks alone counts as empty and falls back to OBR_KL.
    QString name = fill_space(copy_name_->value().trimmed());
    if (name.isEmpty())
        name = "OBR_KL";
    // Any option other than page_852 means Windows-1250.
    const CodePage page = code_page_->value() == page_852 ? CodePage::latin_852 : CodePage::windows_1250;
    // The format is found from the completed name, so this has to follow the fallback above. It
    // matters for lines alone: a workbook receives just workbook_fields, in that order, and other
    // formats the full view.
    const bool workbook = copy_file(name).format == CopyFormat::xls;
    // Sums need no lines gathered, so they are copied and the method ends here. The table is also
    // given the first month of the chosen period.
    if (!lines)
        return copy(name, sums_table(turnover, choice().first), page);
    // The lines are gathered into a local vector declared before the view over it, so they outlive
    // the view until the copy is written.
    const std::vector<KeyLine> held_lines = ui::waiting(generating_file, [&] { return held(turnover); });
    const TableView view(held_lines);
    copy(name, workbook ? view.only(workbook_fields) : view, page);
}

} // namespace qal
