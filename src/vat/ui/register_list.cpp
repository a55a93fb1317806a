/*
 * Keeps the register list, the fields below it and the current register in step. Each change of
 * row passes through select(), which fills the fields, returns to viewing and then tells the owner
 * through on_select. The add and rename buttons work in two presses: the first opens the fields,
 * the second stores what was typed. The owner has to assign on_number_change before the first
 * reload(), because filling the fields calls it.
 */
#include "vat/ui/register_list.h"

#include "platform/values/picture.h"
#include "shell/settings/colours.h"

namespace qal {

RegisterList::RegisterList(Book& book, ui::Handler on_select)
    : book_(book), on_select_(std::move(on_select)),
      list_(ui::grid<Rejestr>("grid_rej", {{"Num.", 42, &Rejestr::rejestr},
                                           {"Nazwa", 190, &Rejestr::nazwa},
                                           {"St.", 28, &Rejestr::status},
                                           {"-", 22, &Rejestr::rodzaj}}))
{
    list_->setFixedWidth(304);
    list_->row_style([](const Rejestr& row) { return QColor(row.status.is_purchases() ? kol_zi : kol_in); });
    list_->on_select([this](const Rejestr& row) { select(row); })->set_query(register_rows(book_));
    number_->on_typed([this] { on_number_change(); });
    // Only a purchases register can be marked as one of withdrawn VAT, so the box follows the
    // typed letter.
    kind_->on_typed([this] { withdrawn_->shown(RegisterType(kind_->value()).is_purchases()); });
}

ui::Item RegisterList::layout() const
{
    return ui::column({
        ui::grow(list_),
        ui::row({"Nr.rejestru", number_, "Typ.rejestru", kind_}),
        withdrawn_,
        ui::row({"Nazwa", name_}),
        ui::row({rename_, add_, remove_}),
    });
}

void RegisterList::reload()
{
    list_->refresh();
    select(list_->current());
}

void RegisterList::select(const std::optional<Rejestr>& row)
{
    current_ = row ? VatRegister::of(*row) : std::nullopt;
    // A row that yields no valid register is deleted from the book and the fields go blank. Number
    // 0 is spared here; add() clears it.
    if (row && !current_ && row->rejestr != 0) {
        remove_malformed_register(book_, row->rejestr);
        list_->refresh();
    }
    show_fields(current_ ? *row : Rejestr());
    set_mode(Mode::viewing);
    // Comes last, so that the owner already finds the new current register and viewing mode.
    on_select_();
}

void RegisterList::show_fields(const Rejestr& row)
{
    number_->set_value(row.rejestr);
    name_->set_value(row.nazwa);
    kind_->set_value(row.status);
    withdrawn_->shown(row.status.is_purchases())->set_value(row.rodzaj.is_withdrawn());
    on_number_change();
}

void RegisterList::set_mode(Mode mode)
{
    const bool adding = mode == Mode::adding;
    // The caption changes just on entering or leaving adding, so the button's first caption stays
    // until then.
    if (adding || mode_ == Mode::adding)
        add_->setText(adding ? "zapisz" : "nowy");
    mode_ = mode;

    number_->read_only(!adding);
    kind_->read_only(!adding);
    withdrawn_->enabled(adding);
    name_->read_only(mode == Mode::viewing);
    rename_->enabled(current_ && !adding)->setText(mode == Mode::renaming ? "zapisz" : "korekta opisu");
}

void RegisterList::add()
{
    remove_malformed_register(book_, 0);
    if (mode_ != Mode::adding) {
        list_->refresh();
        show_fields({.status = RegisterType::purchases});
        set_mode(Mode::adding);
        return number_->focus();
    }

    const auto kind = parse_register_kind(kind_->value());
    const int number = number_->value();
    // An unknown kind or a number below 1 leaves the form open without a message.
    if (!kind || number <= 0)
        return;
    if (const auto created = create_register(book_, {number, *kind, name_->value(), withdrawn_->value()}); !created)
        return ui::message(created.refusal());

    // Moves to the new row first, because reload() selects whichever row is current and thereby
    // ends adding.
    list_->go_to(register_rows(book_).key(number).first().value_or(Rejestr()));
    reload();
    list_->focus();
}

void RegisterList::rename()
{
    if (mode_ != Mode::renaming) {
        set_mode(Mode::renaming);
        return name_->focus();
    }
    // Needs a current register; set_mode() disables the button without one.
    rename_register(book_, current_->number, name_->value());
    reload();
}

void RegisterList::remove()
{
    const QString title = "Rejestr nr: " + str(current_->number, 2) +
                          " Typ rejestru: " + (current_->kind == RegisterKind::purchases ? "zakupy" : "sprzedaż");
    if (!ui::ask("Czy rzeczywiście chcesz usunąć ten rejestr?", title, {.default_no = true}))
        return;
    if (const auto deleted = delete_register(book_, current_->number))
        list_->set_query(register_rows(book_));
    else
        ui::message(deleted.refusal());
    reload();
}

} // namespace qal
