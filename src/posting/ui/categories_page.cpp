/*
 * Lets the user keep the categories that account masks may take. Selecting an account reloads the
 * two code lists, one for type "1" and one for type "2". Selecting a category there copies it into
 * the entry row at the bottom, from which it can be saved again or under changed values. Saving
 * and removing write to the dictionary first and then redraw both the accounts and the lists. The
 * book is held by reference and must outlive the page.
 */
#include "posting/ui/categories_page.h"

#include "ledger/accounts.h"
#include "platform/ui/kit.h"
#include "posting/category_dictionary.h"
#include "posting/ui/chart_list.h"
#include "posting/ui/dictionary_pickers.h"
#include "shell/book.h"
#include "shell/categories.h"

namespace qal {
namespace {

/// The class button that stands for the whole chart.
constexpr int all_classes = 9;

QString category_marks(const Book& book, const Account& account)
{
    // Blanks stand in for a missing first mark, so that an account with only a type "2" category
    // still shows its mark to the right.
    const auto has = [&](const char* type) { return !get_kat(book, type, account).isEmpty(); };
    return QString(has("1") ? " (kat.1)" : "      ") + (has("2") ? "(kat.2)" : "");
}

QString account_info(const Book& book, const Konto& row)
{
    // The field has three states: yes and no are shown as such, and only when it is neither does
    // the address decide between "adr" and nothing.
    if (row.slownik.is_yes() || row.slownik.is_no())
        return row.slownik.is_yes() ? "tak" : "nie";
    return adres_konta(book, row.konto).trimmed().isEmpty() ? "" : "adr";
}

ui::Grid<Konto>* account_list(const Book& book)
{
    // The column lambdas keep a reference to the book and read it when a cell is drawn, so the
    // marks follow the dictionary once the grid is refreshed.
    return chart_list("grid_konta",
                      {{"Opis konta", 290, [](const Konto& row) { return indented(row.konto, row.opis); }},
                       {"Uwagi", 105, [&](const Konto& row) { return category_marks(book, row.konto); }},
                       {"Info", 45, [&](const Konto& row) { return account_info(book, row); }}});
}

/// The categories of one type that the current account may take, and the one chosen among them.
struct CodeList {
    explicit CodeList(const QString& of_type) : type(of_type) {}

    void show_chosen(const Kategor& category) const
    {
        mask->set_value(category.konto);
        code->set_value(category.kategoria);
        // Removal is possible only while a category is shown, so `chosen` is never passed on with
        // an empty code.
        remove->setEnabled(!category.kategoria.isEmpty());
    }

    // Built from the read-only fields beside the list, without a description: mask, type and code
    // are what removal works with.
    Kategor chosen() const { return {.konto = mask->value(), .typ = type, .kategoria = code->value()}; }

    ui::Item layout() const
    {
        return ui::grow(
            ui::group("Kategorie - typ: " + type, ui::column({ui::grow(list), ui::row({mask, code, remove})})));
    }

    // Must stay the first member: the names below are built from it, and members are initialised
    // in the order of declaration. Type "1" gives "grid_kat1" and "bt_usun1".
    QString type;
    ui::Grid<Kategor>* list = category_list("grid_kat" + type);
    ui::TextField* mask = ui::text_field("pole_konto" + type, 17)->read_only();
    ui::TextField* code = ui::text_field("pole_kat" + type, 9)->read_only();
    ui::Button* remove = ui::button("bt_usun" + type, "usuń z listy")->enabled(false);
};

class CategoriesPage : public ui::Page {
public:
    explicit CategoriesPage(Book& book) : Page("page_kat"), book_(book)
    {
        accounts_->on_select([this](const Konto&) { pole_show(); });
        // The handlers keep references to the elements, which works because the array is a member
        // of fixed size and its elements never move.
        for (const CodeList& codes : code_lists_) {
            codes.list->on_select([this, &codes](const Kategor& category) { choose(codes, category); });
            codes.remove->on_click([this, &codes] { remove(codes.chosen()); });
        }
        show_fields({{&Kategor::konto, mask_},
                     {&Kategor::typ, type_},
                     {&Kategor::kategoria, code_},
                     {&Kategor::opis, description_}});
        set_content(ui::column({
            ui::grow(ui::row({ui::grow(ui::column({class_row(), ui::grow(accounts_)})),
                              ui::grow(ui::column({code_lists_[0].layout(), code_lists_[1].layout()}))})),
            ui::row({"Konto:", mask_, ui::space(), "Typ:", type_, type_button("1"), type_button("2"), ui::space(),
                     "Kod:", code_, ui::space(), "Opis", description_,
                     ui::button("bt_dopisz", "dopisz", [this] { save(); })}),
        }));
    }

private:
    void activated() override
    {
        pole_ref(all_classes);
        accounts_->focus();
    }

    ui::Item class_row()
    {
        // Digits 0 to 8 each filter the chart by first digit, while 9 is taken by the button for
        // the whole chart. Each handler captures its own copy of the digit.
        for (int digit = 0; digit <= all_classes; ++digit) {
            const QString number = QString::number(digit);
            const QString caption = digit == all_classes ? "Wszystkie konta" : number;
            classes_.push_back(
                ui::button("bk" + number, caption, [=, this] { pole_ref(digit); })->compact()->no_tab_stop());
        }
        return ui::row(ui::Items(classes_.begin(), classes_.end()));
    }

    ui::Button* type_button(const QString& type)
    {
        return ui::button("bt_typ" + type, type, [=, this] { type_->set_value(type); })->compact();
    }

    // Switches the account list to one class; needs the buttons that `class_row` made in the
    // constructor. Digit 4 turns button "bk4" green and queries the accounts with prefix "4"; 9
    // queries without a prefix.
    void pole_ref(int digit)
    {
        for (int other = 0; other <= all_classes; ++other)
            classes_[other]->back_colour(other == digit ? ui::colour::green : ui::colour::light_grey);
        const Query<Konto> chart = book_.rows(konta);
        accounts_->set_query(digit == all_classes ? chart : chart.prefix(QString::number(digit)));
        pole_show();
        // Comes after `pole_show`, which has just proposed a mask for the current row; after a
        // change of class the mask starts empty.
        mask_->set_value({});
    }

    void pole_show()
    {
        const std::optional<Konto> row = accounts_->current();
        for (const CodeList& codes : code_lists_) {
            row ? codes.list->set_rows(offered_categories(book_, codes.type, row->konto)) : codes.list->clear();
            // The list has new rows or none, so the code shown before is dropped and its remove
            // button disabled.
            codes.show_chosen({});
        }
        mask_->set_value(row ? proposed_mask(row->konto) : QString());
    }

    void choose(const CodeList& codes, const Kategor& category)
    {
        // The list's own fields are filled for a later removal, the entry row for a later save;
        // editing the entry row therefore does not change what the remove button deletes.
        codes.show_chosen(category);
        mask_->set_value(category.konto);
        type_->set_value(codes.type);
        code_->set_value(category.kategoria);
        description_->set_value(category.opis);
    }

    void save()
    {
        const Kategor typed{mask_->value(), type_->value(), code_->value(), description_->value()};
        // Checked before the dictionary is asked or written, so a refused entry leaves everything
        // as it was.
        if (const auto checked = check_category(typed); !checked)
            return refuse(checked.refusal());
        // A new code is saved without a question. For an existing one the user must agree to
        // change the description; otherwise the focus returns to the code and nothing is written.
        if (category_exists(book_, typed) &&
            !ui::ask("Taki kod już istnieje w kategoriach typu: " + typed.typ + ". Mam zmienić opis?", "Uwaga...",
                     {.default_no = true}))
            return code_->focus();
        save_category(book_, typed);
        show_change();
    }

    void remove(const Kategor& category)
    {
        const QString question =
            "Czy rzeczywiście mam usunąć w słowniku kategorii typu %1 kod kategorii '%2' dla kont typu: '%3'?";
        if (!ui::ask(question.arg(category.typ, category.kategoria, category.konto), "Jesteś pewien?",
                     {.default_no = true}))
            return;
        remove_category(book_, category);
        show_change();
    }

    void show_change()
    {
        // The marks in the "Uwagi" column depend on the dictionary, so the accounts are redrawn
        // too, not just the code lists.
        accounts_->refresh();
        pole_show();
    }

    Book& book_;
    std::vector<ui::Button*> classes_;
    ui::Grid<Konto>* accounts_ = account_list(book_);
    std::array<CodeList, 2> code_lists_{CodeList("1"), CodeList("2")};
    ui::MaskedField* mask_ = ui::masked_field("pole_konto", "!!!-!!!!-!!!!!!");
    // Read-only, so that the type changes only through the two buttons or by choosing a listed
    // category.
    ui::TextField* type_ = ui::text_field("pole_typ", 1)->with("1")->read_only();
    ui::MaskedField* code_ = ui::masked_field("pole_kod", "!!!!!!!");
    ui::TextField* description_ = ui::text_field("pole_opis", 50);
};

} // namespace

ui::Page* make_categories_page(Book& book)
{
    return new CategoriesPage(book);
}

} // namespace qal
