/*
 * Lets the user pick a report group, or edit the groups and their account and category patterns.
 * In the editor a refresh runs downwards: pole_pok1 shows the current group, ref_gr2 loads its
 * lines and pole_pok2 shows the current line; the first and last also end editing. The line
 * actions work on the group in shown_, and save_line stores the kind of pattern held in kind_.
 * After a successful write the affected list is read again from the book.
 */
#include "reports/ui/report_group_windows.h"

#include "reports/report_groups.h"
#include "shell/account_mask.h"
#include "shell/book.h"

namespace qal {
namespace {

// Seven places, equal to the length that p_mask sets for a category.
constexpr const char* category_template = "???????";

class GetGrupa : public ui::Dialog {
public:
    explicit GetGrupa(const Book& book) : Dialog("get_grupa", "Wskaż grupę raportową")
    {
        list_->setMinimumSize(700, 300);
        // Picking a row ends the dialog as OK does; the row passed in is ignored, because choice()
        // reads the grid's current one.
        list_->on_pick([this](const GrpRap&) { accept(); })->set_query(book.rows(grp_rap1));
        set_content(ui::column({
            ui::grow(list_),
            ui::row({ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); }),
                     ui::button("bt_esc", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    /// An empty table gives a blank code, which the reports take as no group.
    QString choice() const { return list_->current().value_or(GrpRap()).kod; }

private:
    ui::Grid<GrpRap>* list_ = ui::grid<GrpRap>("grid_grupy", {{"Nr.grupy", 70, &GrpRap::grp_id},
                                                              {"Kod grupy", 100, &GrpRap::kod},
                                                              {"Nazwa", 220, &GrpRap::nazwa},
                                                              {"Opis", 280, &GrpRap::opis}});
};

// A two-way test: any type other than account_pattern is shown and handled as a category.
bool is_account(const GrpLst& line)
{
    return line.typ_pola == account_pattern;
}

bool is_excluding(const GrpLst& line)
{
    return line.inout == excluding;
}

} // namespace

QString get_grupa(const Book& book)
{
    GetGrupa picker(book);
    return picker.run() ? picker.choice() : QString();
}

DefGrupy::DefGrupy(Book& book) : Window("def_grupy", "Definiowanie grup raportowych"), book_(book)
{
    show_fields({{&GrpRap::kod, code_}});
    // Made here and not in the header, because its columns use is_account and is_excluding, which
    // are local to this file.
    lines_ = ui::grid<GrpLst>(
        "grid_linie",
        {{"Rodz.", 80, [](const GrpLst& line) { return QString(is_account(line) ? "konto" : "kategoria"); }},
         {"Wartość", 130, &GrpLst::pole},
         {"Status", 90, [](const GrpLst& line) { return QString(is_excluding(line) ? "wykluczenie" : "ma być"); }},
         {"Opis", 440, &GrpLst::opis}});
    groups_->setMinimumSize(760, 160);
    lines_->setMinimumSize(760, 150);
    groups_->on_change([this] { pole_pok1(); });
    lines_->on_change([this] { pole_pok2(); });
    // The index is captured by value, since the loop variable is gone by the time a box changes.
    for (int index = 0; index < int(kinds_.size()); ++index)
        kinds_[index]->on_change([this, index] {
            if (kinds_[index]->value())
                tick(Kind(index));
            else
                cleared(Kind(index));
        });

    set_content(ui::column({
        group_part(),
        line_part(),
        ui::row({ui::stretch(), ui::button("bt_esc", "Rezygnacja", [this] { close(); })}),
    }));
    // Must come after lines_ is assigned, because the refresh goes all the way down to that grid.
    show_groups();
}

ui::Item DefGrupy::group_part()
{
    return ui::group("Lista grup raportowych",
                     ui::column({
                         ui::grow(groups_),
                         ui::form({{"Kod grupy", code_}, {"Nazwa", name_}, {"Opis grupy", description_}}),
                         ui::row({ui::stretch(), new_group_, edit_group_, save_group_, delete_group_}),
                     }));
}

ui::Item DefGrupy::line_part()
{
    return ui::group("Konta i kategorie",
                     ui::column({
                         ui::grow(lines_),
                         ui::row({
                             ui::group("Rodzaj filtra", ui::table({{kinds_[account], kinds_[account_excluded]},
                                                                   {kinds_[category], kinds_[category_excluded]}})),
                             ui::grow(ui::column({ui::form({{"Wartość filtra", mask_}, {"Opis", line_description_}}),
                                                  ui::row({ui::stretch(), new_line_, save_line_, delete_line_})})),
                         }),
                         "Filtr na grupę oznacza konieczność wystąpienia przynajmniej jednego konta oraz",
                         "przynajmniej jednej z kategorii wprowadzonej do definicji grupy.",
                         "Dowolna pozycja o statusie 'wykluczenie' pominie analizowany zapis.",
                     }));
}

void DefGrupy::show_groups(const std::optional<GrpRap>& current)
{
    // A saved group is made current again after the reload. pole_pok1 is then called outright, so
    // the fields are right without relying on the grid's change handler.
    groups_->set_query(book_.rows(grp_rap1));
    if (current)
        groups_->go_to(*current);
    pole_pok1();
}

void DefGrupy::pole_pok1()
{
    // Assigned before set_group_editing, which looks at its number to decide whether edit and
    // delete are offered. Without a current row it becomes a default GrpRap.
    shown_ = groups_->current().value_or(GrpRap());
    set_group_editing(false);
    code_->set_value(shown_.kod);
    name_->set_value(shown_.nazwa);
    description_->set_value(shown_.opis);
    ref_gr2(shown_.grp_id);
}

void DefGrupy::set_group_editing(bool on)
{
    for (ui::TextField* field : {code_, name_, description_})
        field->read_only(!on);
    new_group_->setEnabled(!on);
    edit_group_->setEnabled(!on && shown_.grp_id != 0);
    delete_group_->setEnabled(!on && shown_.grp_id != 0);
    save_group_->setEnabled(on);
}

void DefGrupy::ref_gr2(int grp_id)
{
    // Number 0 stands for no stored group, so the grid is emptied without asking the book.
    lines_->set_rows(grp_id == 0 ? std::vector<GrpLst>() : group_lines(book_, grp_id));
    pole_pok2();
}

void DefGrupy::pole_pok2()
{
    set_line_editing(false);
    // An empty list falls back to a line of the account type, so the boxes and the mask still show
    // a definite kind.
    const GrpLst line = lines_->current().value_or(GrpLst{.typ_pola = account_pattern});
    // Two properties of the line give four kinds: a category line marked as excluding, for
    // example, becomes category_excluded. save_line does the reverse.
    const Kind kind = is_account(line) ? (is_excluding(line) ? account_excluded : account)
                                       : (is_excluding(line) ? category_excluded : category);
    // Relies on the boxes in kinds_ standing in the order of the Kind enum.
    for (int index = 0; index < int(kinds_.size()); ++index)
        kinds_[index]->set_value(index == kind);
    line_description_->set_value(line.opis);
    // p_mask overwrites the field with the template of the kind, so the line's own pattern has to
    // be set after it.
    p_mask(kind);
    mask_->set_value(line.pole);
    // set_line_editing(false) has just enabled this button, so it must be turned off again when
    // there is no line to delete.
    delete_line_->setEnabled(lines_->current().has_value());
}

void DefGrupy::set_line_editing(bool on)
{
    for (ui::CheckBox* box : kinds_)
        box->setEnabled(on);
    mask_->read_only(!on);
    line_description_->read_only(!on);
    new_line_->setEnabled(!on);
    save_line_->setEnabled(on);
    delete_line_->setEnabled(!on);
}

void DefGrupy::p_mask(Kind kind)
{
    kind_ = kind;
    const bool of_account = kind == account || kind == account_excluded;
    mask_->set_value(of_account ? no_mask : category_template);
    mask_->setMaxLength(of_account ? Account::length : 7);
    // Takes the focus only when the field can be typed in. pole_pok2 gets here with the field
    // read-only, so moving through the list does not pull the focus away from it.
    if (mask_->isEnabled() && !mask_->isReadOnly())
        mask_->focus();
}

void DefGrupy::tick(Kind kind)
{
    // Sets every box, so the other three are cleared. A pattern typed for the former kind is lost,
    // because p_mask puts the new template in its place.
    for (int index = 0; index < int(kinds_.size()); ++index)
        kinds_[index]->set_value(index == kind);
    p_mask(kind);
}

void DefGrupy::cleared(Kind kind)
{
    // Keeps one kind ticked at all times. Clearing account (0) ticks category (1); clearing
    // category_excluded (3) gives 4 % 4 = 0, which is account again.
    tick(Kind((kind + 1) % int(kinds_.size())));
}

void DefGrupy::new_group()
{
    // save_group starts from shown_, so a fresh record keeps the number of the group shown before
    // out of the new one.
    shown_ = GrpRap();
    code_->set_value({});
    name_->set_value({});
    description_->set_value({});
    set_group_editing(true);
    // A line is stored under shown_.grp_id, which a new group does not have until it is saved.
    new_line_->setEnabled(false);
    delete_line_->setEnabled(false);
    code_->focus();
}

void DefGrupy::edit_group()
{
    // shown_ stays as it is, so the save applies to the same group.
    set_group_editing(true);
    new_line_->setEnabled(false);
    delete_line_->setEnabled(false);
    code_->focus();
}

void DefGrupy::save_group()
{
    // Starting from a copy keeps the number and whatever else is not on screen. If the save is
    // refused, shown_ is unchanged and the fields stay open for correction.
    GrpRap edited = shown_;
    edited.kod = code_->value();
    edited.nazwa = name_->value();
    edited.opis = description_->value();
    // The qualifier is needed because the member save_group hides the free function of the same
    // name.
    const Result<GrpRap> saved = qal::save_group(book_, edited);
    if (!saved)
        return refuse(saved.refusal());
    show_groups(*saved);
}

void DefGrupy::delete_group()
{
    // The number is tested first, so no question is asked when no stored group is shown.
    if (shown_.grp_id == 0 ||
        !ui::ask("Czy usunąć grupę " + shown_.kod + " wraz z jej pozycjami?", "Usuwanie grupy raportowej"))
        return;
    remove_group(book_, shown_);
    show_groups();
}

void DefGrupy::new_line()
{
    // Editing is turned on before tick, because p_mask moves the focus to the mask only when that
    // field is editable.
    set_line_editing(true);
    line_description_->set_value({});
    tick(account);
}

void DefGrupy::save_line()
{
    // Splits kind_ back into the type and the mark: account_excluded, for example, is stored as
    // account_pattern with excluding.
    const bool of_account = kind_ == account || kind_ == account_excluded;
    const bool excludes = kind_ == account_excluded || kind_ == category_excluded;
    const Result<GrpLst> saved = add_group_line(book_, {.grp_id = shown_.grp_id,
                                                        .typ_pola = of_account ? account_pattern : category_pattern,
                                                        .pole = mask_->value(),
                                                        .opis = line_description_->value(),
                                                        .inout = excludes ? excluding : ""});
    if (!saved)
        return refuse(saved.refusal());
    // The reload loses the place in the list, so the new line is found again by the record number
    // that the save returned.
    ref_gr2(shown_.grp_id);
    lines_->go_to_first([&](const GrpLst& line) { return line.recno == saved->recno; });
    pole_pok2();
}

void DefGrupy::delete_line()
{
    // With no current line nothing is removed and the list is merely read again.
    if (const auto line = lines_->current())
        remove_group_line(book_, line->recno);
    ref_gr2(shown_.grp_id);
}

} // namespace qal
