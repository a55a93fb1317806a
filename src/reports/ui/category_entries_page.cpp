/*
 * Shows two lists of category definitions beside a pane of journal lines and drives the pane from
 * the list in which the user picks. take_row() resets the pane, records the category, account and
 * type, and calls gather(), which fills the work list k_zp_. Sorting and filtering change k_zp_
 * and redraw it through ref_g3(); totalling leaves k_zp_ alone and shows a_zp_ in its place.
 * pole_typ_a_ tells which of the two is on view, and print() follows it. reacting_ mutes the
 * selection handler while the code moves a row, and not_ref_ lets one activation pass without
 * rebuilding the lists.
 */
#include "reports/ui/category_entries_page.h"

#include "platform/files/paths.h"
#include "platform/print/report.h"
#include "platform/ui/waiting.h"
#include "reports/copies.h"
#include "reports/report_groups.h"
#include "reports/ui/category_layouts.h"
#include "reports/ui/report_group_windows.h"
#include "shell/texts.h"
#include "shell/ui/letterhead.h"
#include "shell/user.h"

namespace qal {

namespace {

constexpr const char* every_account = "??\?-???\?-??????";
const QColor in_use_colour{0, 255, 255};

QString blank_when_zero(const Value& value, bool zero)
{
    return zero ? QString() : ui::cell_text(value);
}

std::vector<ui::Column<Zapis>> entry_columns()
{
    // The counted side puts the amount in one of the two amount columns; the other stays blank
    // instead of showing a zero.
    const auto debit = [](const Zapis& line) { return line.strona.counted() == Side::wn; };
    return {
        {"Rok", 40, &Zapis::rok},
        {"Ms.", 30, &Zapis::miesiac},
        {"Zapis", 105,
         [](const Zapis& line) {
             // Zero padding gives the number a fixed shape: stanowisko 3, pozycja 42 and zapis 1
             // read 03/000042/1. The printed list builds the same form in its own entry_number(),
             // so a change here needs one there.
             return QString("%1/%2/%3")
                 .arg(line.stanowisko, 2, 10, QChar('0'))
                 .arg(line.pozycja, 6, 10, QChar('0'))
                 .arg(line.zapis);
         }},
        {"Konto", 120, [](const Zapis& line) { return line.konto.text(); }},
        {"Kwota WN", 100, [debit](const Zapis& line) { return blank_when_zero(to_value(line.kwota), !debit(line)); },
         ui::Align::right},
        {"Kwota MA", 100, [debit](const Zapis& line) { return blank_when_zero(to_value(line.kwota), debit(line)); },
         ui::Align::right},
        {"Data", 80, &Zapis::data},
        {"Dokument", 150, [](const Zapis& line) { return line.symbol + '/' + line.dokument; }},
        {"z dnia", 80, &Zapis::z_dnia},
        {"Opis", 260, [](const Zapis& line) { return (line.opis.trimmed() + ' ' + line.opis_2.trimmed()).trimmed(); }},
        {"Ilość", 90, [](const Zapis& line) { return blank_when_zero(to_value(line.ilosc), line.ilosc.is_zero()); },
         ui::Align::right},
        {"Cena", 90, [](const Zapis& line) { return blank_when_zero(to_value(line.cena), line.cena.is_zero()); },
         ui::Align::right},
        {"Kat-1", 60, &Zapis::kat_1},
        {"Kat-2", 60, &Zapis::kat_2},
        {"Wal.", 40, &Zapis::waluta},
        {"Dat.rej.", 80, &Zapis::data_rej},
        {"Użytk.", 50, &Zapis::uzytkownik},
        {"Dat.rej.", 130, &Zapis::time_rej},
    };
}

ui::Grid<EntryTotal>* totals_grid()
{
    return ui::grid<EntryTotal>("Grid3", {{"Nazwa", 130, &EntryTotal::nazwa},
                                          {"Wartość", 130, &EntryTotal::klucz},
                                          {"Suma WN", 120, &EntryTotal::suma_wn},
                                          {"Il.dekr.WN", 80, &EntryTotal::ilosc_wn},
                                          {"Suma MA", 120, &EntryTotal::suma_ma},
                                          {"Il.dekr.MA", 80, &EntryTotal::ilosc_ma}});
}

ui::Grid<Kategor>* definitions_grid(const QString& name)
{
    // The row colour follows the test mark, which mark_in_use() sets on the list's rows. After a
    // switch back to the whole list, the categories in use therefore still stand out.
    return ui::grid<Kategor>(
               name,
               {{"Kategoria", 70, &Kategor::kategoria}, {"Opis", 170, &Kategor::opis}, {"Konto", 120, &Kategor::konto}})
        ->row_style(
            [](const Kategor& row) { return row.test.is_yes() ? ui::CellStyle(in_use_colour) : ui::CellStyle(); });
}

void highlight(QWidget* control, bool on)
{
    ui::set_back_colour(control, on ? ui::colour::green : ui::colour::light_grey);
}

} // namespace

CategoryEntriesPage::CategoryEntriesPage(const ReportWork& work)
    : Page("kategorie"), work_(work), lists_{DefinitionList{.type = CategoryKind::first,
                                                            .grid = definitions_grid("Grid1"),
                                                            .seek = ui::text_field("pole_seek1", 7)->upper_case(),
                                                            .in_use = ui::button("Command2", "Pokaż aktywne")},
                                             DefinitionList{.type = CategoryKind::second,
                                                            .grid = definitions_grid("Grid2"),
                                                            .seek = ui::text_field("pole_seek2", 7)->upper_case(),
                                                            .in_use = ui::button("Command3", "Pokaż aktywne")}},
      entries_(ui::grid<Zapis>("Grid3")), totals_(totals_grid())
{
    for (int n = 1; n <= 2; ++n) {
        DefinitionList& list = list_of(n);
        // A row moved by show_list() or search() must not start a gathering, so the handler acts
        // only while reacting_ is false. The lambda keeps the list number because take_row() needs
        // to know which type was picked.
        list.grid->on_select([this, n](const Kategor& row) {
            if (!reacting_)
                take_row(n, row);
        });
        list.seek->on_typed([this, n] { search(n); });
        list.in_use->on_click([this, n] { switch_in_use(n); });
    }
    bt_all_ = ui::button("bt_all", "Pobierz wszystkie lata księgi", [this] { gather(true); });
    // The position in this array is cast to EntrySort, and highlight_sort() compares the same
    // positions. The buttons must stay in the order of the enumerators.
    const std::array<std::pair<const char*, const char*>, 4> sorts = {
        {{"bt_mi", "Miesiąc"}, {"bt_kn", "Konto"}, {"bt_dt", "Data"}, {"bt_kg", "Kateg."}}};
    for (size_t index = 0; index < sorts.size(); ++index)
        sort_buttons_[index] =
            ui::button(sorts[index].first, sorts[index].second, [this, index] { sort_by(EntrySort(index)); });
    // As with the sorts, the position is cast to EntryCriterion, so reordering these entries
    // without the enumeration would make a button total by another criterion.
    const std::array<std::pair<const char*, const char*>, 6> criteria = {{{"ba_r", "Rok"},
                                                                          {"ba_m", "Miesiąc"},
                                                                          {"ba_d", "Dzień"},
                                                                          {"ba_s", "Syntetyka"},
                                                                          {"ba_a", "Analityka"},
                                                                          {"ba_kt", "Kategoria"}}};
    for (size_t index = 0; index < criteria.size(); ++index)
        criterion_buttons_[index] = ui::button(criteria[index].first, criteria[index].second,
                                               [this, index] { total_by(EntryCriterion(index)); });
    bt_filtr_ = ui::button("bt_filtr", "Ustaw filtr", [this] { set_filter(); });
    bt_dr_ = ui::button("bt_dr", "Drukuj", [this] { print(); });
    pole_filtr_->set_value(every_account);

    set_content(ui::row({
        ui::column({list_part(list_of(1), "Kategorie typ 1"), list_part(list_of(2), "Kategorie typ 2")}),
        ui::grow(entry_part()),
    }));
    totals_->hide();
    bt_dr_->setEnabled(false);
    show_copy_name({});
}

CategoryEntriesPage::~CategoryEntriesPage()
{
    bez_obj_.destroy();
}

ui::Item CategoryEntriesPage::list_part(DefinitionList& list, const QString& caption)
{
    list.frame =
        ui::group(caption, ui::column({ui::grow(list.grid), ui::row({list.seek, ui::stretch(), list.in_use})}));
    list.frame->setObjectName(list.type.is_first() ? "Label1" : "Label2");
    list.frame->setAutoFillBackground(true);
    return ui::grow(list.frame);
}

ui::Item CategoryEntriesPage::entry_part()
{
    // Turns an array of button pointers into layout items, so that a caption can be put in front
    // and a stretch added behind. The arrays must be filled before entry_part() runs, which is why
    // the constructor creates the buttons first.
    const auto buttons = [](const auto& all) {
        ui::Items items;
        for (ui::Button* button : all)
            items.push_back(button);
        return items;
    };
    ui::Items sorts = buttons(sort_buttons_);
    sorts.insert(sorts.begin(), {"Kategoria:", lab_kat_->bold(), ui::space(), bt_all_, ui::stretch(), "Sortuj:"});
    ui::Items criteria = buttons(criterion_buttons_);
    criteria.insert(criteria.begin(), ui::label("Label3", "Agreguj wg kryterium"));
    criteria.push_back(ui::stretch());
    entry_frame_ = ui::panel(
        "ramka_zapisy",
        ui::column({
            ui::row(sorts),
            ui::grow(entries_),
            ui::grow(totals_),
            ui::row(criteria),
            ui::row({ui::label("Label4", "Konto"), pole_filtr_, ui::label("Label5", "Grupa raportowa"), pole_grupa_,
                     ui::button("Command5", "?", [this] { pick_group(); })->compact(),
                     ui::button("Command1", "C", [this] { clear_filter(); })->compact(), bt_filtr_, ui::stretch()}),
            ui::row({ch_plk_, ui::stretch(), bt_dr_,
                     ui::button("Command4", "Zap.bez kateg.", [this] { show_uncategorised(); })}),
        }));
    entry_frame_->setAutoFillBackground(true);
    return entry_frame_;
}

void CategoryEntriesPage::activated()
{
    // not_ref_ works for one activation: it is cleared here whether or not it was set, and the
    // following activation rebuilds both lists.
    if (!not_ref_)
        ref_grids();
    not_ref_ = false;
    show_copy_name(fun_pth(work_.printer.user.has_folder) + "raporty\\lista_zap_");
}

void CategoryEntriesPage::ref_grids()
{
    // The result is indexed from 0 and the lists from 1, so list 1 takes element 0 and list 2
    // takes element 1. Both go back to the full view, and the button text must be reset along with
    // only_in_use.
    auto lists = category_lists(work_.book);
    for (int n = 1; n <= 2; ++n) {
        DefinitionList& list = list_of(n);
        list.rows = std::move(lists[size_t(n - 1)]);
        list.only_in_use = false;
        list.in_use->setText("Pokaż aktywne");
        show_list(list);
    }
    set_def_kol(0);
}

void CategoryEntriesPage::show_list(DefinitionList& list)
{
    // The grid receives a filtered selection while list.rows keeps the full list, so the view can
    // be switched without reading the definitions again.
    std::vector<Kategor> shown;
    for (const Kategor& row : list.rows)
        if (!list.only_in_use || row.test.is_yes())
            shown.push_back(row);
    // Replacing the rows can move the current row. With reacting_ set, that move is not taken for
    // the user's choice.
    reacting_ = true;
    list.grid->set_rows(std::move(shown));
    reacting_ = false;
}

// Marks list n as the active one, or neither when n is 0, and empties the pane on the right. It
// resets what is displayed and which buttons are enabled, but does not touch k_zp_ or the recorded
// category.
void CategoryEntriesPage::set_def_kol(int n)
{
    for (int k = 1; k <= 2; ++k)
        ui::set_back_colour(list_of(k).frame, k == n ? ui::colour::yellow : ui::colour::light_grey);
    ui::set_back_colour(entry_frame_, n != 0 ? ui::colour::yellow : ui::colour::light_grey);
    // The columns go too, so the pane is blank until ref_g3() sets them again together with the
    // rows.
    entries_->set_columns({});
    entries_->clear();
    entries_->show();
    totals_->hide();
    pole_typ_a_.reset();
    highlight_criterion();
    bt_dr_->setEnabled(false);
    bt_all_->setEnabled(false);
    bt_filtr_->setEnabled(false);
    for (ui::Button* button : sort_buttons_)
        highlight(button, false);
}

void CategoryEntriesPage::take_row(int n, const Kategor& row)
{
    // This has to come before gather(), because it disables the all-years and filter buttons that
    // a successful gathering enables again.
    set_def_kol(n);
    pole_kat_ = row.kategoria;
    lab_kat_->setText(pole_kat_.isEmpty() ? "....." : pole_kat_);
    // The definition's account is kept for show_uncategorised(); gather() does not use it. The
    // type on the next line must be set before gather() reads it.
    def_akt_ = row.konto;
    pole_typ_ = list_of(n).type;
    gather(false);
}

void CategoryEntriesPage::search(int n)
{
    DefinitionList& list = list_of(n);
    // The comparison is with the start of the category in capitals, so typing " ab" looks for the
    // first row beginning with AB. Blank input leaves both the list and the pane as they were.
    const QString typed = list.seek->value().trimmed().toUpper();
    if (typed.isEmpty())
        return;
    // The position is remembered so that a search without a match can put the list back where it
    // stood.
    const std::optional<size_t> was = list.grid->current_index();
    // The pane is emptied before the outcome is known, so a search that finds nothing leaves no
    // category highlighted and no lines on view.
    set_def_kol(0);
    reacting_ = true;
    const bool found = list.grid->go_to_first([&](const Kategor& row) { return row.kategoria.startsWith(typed); });
    if (!found && was)
        list.grid->go_to_index(*was);
    // The handler was muted during the move, so a match is passed to take_row() directly.
    // Otherwise the row would be current but its lines would not be gathered.
    reacting_ = false;
    if (found)
        take_row(n, *list.grid->current());
    // Focus returns to the search box after a match and after a miss alike, so typing can go on.
    list.seek->focus();
}

void CategoryEntriesPage::switch_in_use(int n)
{
    DefinitionList& list = list_of(n);
    // The marks are worked out just when the view is about to narrow, and afresh each time. This
    // must precede show_list(), which picks rows by those marks.
    if (!list.only_in_use)
        mark_in_use(work_.book, list.rows);
    list.only_in_use = !list.only_in_use;
    list.in_use->setText(list.only_in_use ? "Pokaż całość" : "Pokaż aktywne");
    show_list(list);
}

// Loads the lines of the recorded category anew, for this year's book or for all years. As the
// work list is replaced, lines dropped by an earlier filter come back if they belong to the chosen
// range.
void CategoryEntriesPage::gather(bool all_years)
{
    entries_->clear();
    // Without a known type or a category there is nothing to look for, and the function stops
    // before the waiting notice and before any button is enabled.
    if (!pole_typ_.is_known() || pole_kat_.trimmed().isEmpty())
        return;
    GatheredEntries gathered = ui::waiting("Analiza zapisów, czekaj...", [&] {
        return gather_entries(work_.root, work_.book, pole_typ_, pole_kat_, all_years);
    });
    k_zp_ = std::move(gathered.lines);
    // A new list starts in month order. pole_sort_ must change with the order of k_zp_, since the
    // printout takes its groups from it.
    sort_entries(*k_zp_, EntrySort::month, pole_typ_);
    pole_sort_ = EntrySort::month;
    highlight_sort();
    bt_all_->setEnabled(true);
    bt_filtr_->setEnabled(true);
    ref_g3();
    show_copy_name(fun_pth(work_.printer.user.has_folder) + entries_copy_name(pole_kat_));
    // The refusals come after the list has been shown, so whatever could be gathered is on the
    // page while the user reads what was left out.
    for (const Refusal& refusal : gathered.left_out)
        ui::message(refusal);
}

void CategoryEntriesPage::ref_g3()
{
    if (!k_zp_)
        return;
    // Returns the pane from totals to lines. Clearing pole_typ_a_ below is what makes print()
    // choose the list of lines again.
    totals_->hide();
    entries_->set_columns(entry_columns());
    entries_->set_rows(*k_zp_);
    entries_->show();
    pole_typ_a_.reset();
    highlight_criterion();
    bt_dr_->setEnabled(true);
}

void CategoryEntriesPage::sort_by(EntrySort sort)
{
    if (!k_zp_)
        return;
    // The work list itself is reordered, so the screen, the printout and the copy share one order.
    // Sorting while totals are on view also brings the lines back.
    pole_sort_ = sort;
    sort_entries(*k_zp_, sort, pole_typ_);
    ref_g3();
    highlight_sort();
}

void CategoryEntriesPage::highlight_sort()
{
    // A button lights up if a sort is set and its number matches; with pole_sort_ empty, none
    // does.
    for (size_t index = 0; index < sort_buttons_.size(); ++index)
        highlight(sort_buttons_[index], pole_sort_ && size_t(*pole_sort_) == index);
}

void CategoryEntriesPage::highlight_criterion()
{
    for (size_t index = 0; index < criterion_buttons_.size(); ++index)
        highlight(criterion_buttons_[index], pole_typ_a_ && size_t(*pole_typ_a_) == index);
}

void CategoryEntriesPage::total_by(EntryCriterion criterion)
{
    if (!k_zp_)
        return;
    pole_typ_a_ = criterion;
    highlight_criterion();
    // The totals are taken from the work list as it stands, so after a filter they cover just the
    // remaining lines.
    a_zp_ = total_entries(*k_zp_, criterion, pole_typ_);
    entries_->hide();
    totals_->set_rows(a_zp_);
    totals_->show();
    bt_dr_->setEnabled(true);
}

void CategoryEntriesPage::set_filter()
{
    if (!k_zp_)
        return;
    // The filter narrows k_zp_ itself. A second filter works on what the first one left, and
    // widening the mask does not bring lines back; that takes a new gather().
    filter_entries(*k_zp_, pole_filtr_->value(), load_group(work_.book, pole_grupa_->value()));
    ref_g3();
}

void CategoryEntriesPage::clear_filter()
{
    // Resets the two fields and nothing else: the lines on view stay filtered until the category
    // is gathered again.
    pole_filtr_->set_value(every_account);
    pole_grupa_->set_value({});
}

void CategoryEntriesPage::pick_group()
{
    // The picker's return must not rebuild the lists, so that the work list and its view survive it.
    not_ref_ = true;
    pole_grupa_->set_value(get_grupa(work_.book));
    // Cleared here as well, in case the picker closes without activated() having run. A flag left
    // set would make the next activation skip its rebuild.
    not_ref_ = false;
}

void CategoryEntriesPage::show_copy_name(const QString& name)
{
    // The name is kept without an extension, because print() may still append a criterion code
    // before adding .xls.
    pole_plk_ = name;
    ch_plk_->setText("kopia zestawienia do pliku: " + name);
}

void CategoryEntriesPage::print()
{
    if (!k_zp_)
        return;
    QString opis_kat = lab_kat_->text().trimmed() + "  (typ: " + pole_typ_ + ")";
    QString name = pole_plk_;
    std::optional<print::Report> report;
    // An empty pole_typ_a_ means that lines are on view. Otherwise the totals are printed, and the
    // criterion goes into both the heading and the file name, so copies by different criteria get
    // different names.
    if (!pole_typ_a_) {
        report = kat_lis(letterhead(work_.printer), opis_kat, pole_sort_.value_or(EntrySort::month), pole_typ_, *k_zp_);
    } else {
        name += '_' + criterion_code(*pole_typ_a_);
        opis_kat += ",  kryterium: " + criterion_text(*pole_typ_a_);
        report = kat_agr(letterhead(work_.printer), opis_kat, a_zp_);
    }
    // The copy is written before printing. If it fails, the user gets a message and the report is
    // printed all the same.
    if (ch_plk_->value()) {
        const CopyFile file{work_.resolve(name) + ".xls", CopyFormat::xls};
        const DataTable totals = totals_table(a_zp_);
        const Result<> written = ui::waiting(generating_file, [&] {
            return pole_typ_a_ ? write_report_copy(file, totals) : write_report_copy(file, *k_zp_);
        });
        if (!written)
            ui::message(written.refusal());
    }
    print::to_printer(*report);
    if (pole_typ_a_)
        totals_->go_to_index(0);
    else
        entries_->go_to_index(0);
}

void CategoryEntriesPage::show_uncategorised()
{
    // def_akt_ is empty before a definition has been taken and also when the taken one has no
    // account; both end in this message.
    if (def_akt_.isEmpty())
        return ui::message("Najpierw wskaż jakąś definicję...", "Nic z tego...", 4);
    bez_obj_.open(work_.book, work_.printer.user, def_akt_, pole_typ_.text().toInt());
}

} // namespace qal
