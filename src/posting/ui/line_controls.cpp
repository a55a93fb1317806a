/*
 * Makes the controls that line-editing windows share: a side field driven by two keys, a field
 * with a picker for a category, and the choice of a re-posting rule. The picker works on the
 * account last given to offer_for().
 */
#include "posting/ui/line_controls.h"

#include "posting/reposting.h"
#include "posting/ui/dictionary_pickers.h"
#include "shell/book.h"
#include "shell/categories.h"

namespace qal {

ui::TextField* side_field()
{
    ui::TextField* field = ui::text_field("pole_strona", 2)->upper_case();
    const auto set_side = [field](Side side) { return [=] { field->set_value(side.text()); }; };
    // Plus is bound with Shift as well, for keyboards where it is typed that way.
    return field->on_key(Qt::Key_Minus, set_side(Side::wn))
        ->on_key(Qt::Key_Plus, set_side(Side::ma))
        ->on_key(Qt::SHIFT | Qt::Key_Plus, set_side(Side::ma));
}

CategoryField::CategoryField(Book& book, const QString& type)
    : field(ui::text_field("pole_kat_" + type, 7)->upper_case()),
      button(ui::button("btk" + type, type, [this] { pick(); })->compact()->no_tab_stop()), book_(book), type_(type)
{
    field->on_key(Qt::Key_F2, [this] { pick(); });
    field->on_enter([this] { field->value().isEmpty() ? pick() : field->move_on(); });
}

void CategoryField::offer_for(const Account& account)
{
    account_ = account;
    const bool offered = !get_kat(book_, type_, account).isEmpty();
    field->setEnabled(offered);
    button->setEnabled(offered);
    // LineFields::value() reads a disabled field too, so a category left over from the previous
    // account would go into the line.
    if (!offered)
        field->set_value({});
}

void CategoryField::pick()
{
    field->set_value(pick_category(book_, type_, account_, field->value()));
    field->focus();
}

std::optional<KsAut> choose_reposting_rule(Book& book, const Account& account)
{
    const std::vector<KsAut> rules = reposting_rules(book, account);
    if (rules.empty())
        return std::nullopt;
    return rules.size() == 1 ? rules.front() : get_ksa(book, account, rules);
}

} // namespace qal
