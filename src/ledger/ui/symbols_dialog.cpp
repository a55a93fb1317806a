/*
 * Runs a dictionary of document symbols from which one is picked, and in which symbols are added,
 * corrected and removed. The form below the list either shows the current row or is open for
 * editing, and `show_symbol` switches between the two. While editing, `edited_` tells whether a
 * new symbol is being typed or an existing one changed, and saving hands it on. The choice is read
 * from the list after the dialog was accepted.
 */
#include "ledger/symbols.h"
#include "ledger/ui/pickers.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/context.h"

namespace qal {
namespace {

class GetSym : public ui::Dialog {
public:
    GetSym(Book& book, const QString& current) : Dialog("get_sym", "SYMBOLE DOKUMENTÓW"), book_(book)
    {
        show_fields({{&Symbol::symbol, symbol_}});
        set_content(ui::column({
            ui::grow(list_),
            ui::row({ui::form({{"Symbol", symbol_},
                               {"Nazwa", name_},
                               {"Numer", counter_},
                               {"Typ rej.", ui::row({kind_, "S, Z"})}}),
                     ui::space(24),
                     ui::form({{"Brutto", accounts_[0].field},
                               {"Netto", accounts_[1].field},
                               {"VAT", accounts_[2].field},
                               {"Koszt ekspl.pojazdów", accounts_[3].field},
                               {"Koszt niepodatkowy", accounts_[4].field}})}),
            ui::row({save_, add_, correct_, remove_, ui::stretch(), ui::button("bt_ok", "OK", [this] { choose(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        list_->setMinimumSize(790, 260);
        // List events lead back to viewing, so values typed but not yet saved give way to those of
        // the row.
        list_->on_change([this] { view(); })->on_select([this](const Symbol&) { view(); });
        list_->on_pick([this](const Symbol&) { choose(); });
        // The accounts open and close as the kind is typed, without waiting for the symbol to be
        // saved.
        kind_->on_typed([this] { open_accounts(is_register_kind(kind_->value())); });

        // Twins are removed before the list gets its query, so it does not start out with them.
        remove_twin_symbols(book_);
        list_->set_query(book_.rows(symbole));
        if (const auto typed = find_symbol(book_, current))
            list_->go_to(*typed);
    }

    // Valid only after the dialog was accepted through `choose`, which makes sure that there is a
    // current row.
    QString choice() const { return list_->current()->symbol; }

private:
    // Ties a field to the member of `Symbol` it edits, so that showing, locking and saving can
    // loop over the accounts.
    struct AccountField {
        Account Symbol::*member;
        ui::MaskedField* field;
    };

    static AccountField account_field(Account Symbol::*member, const QString& name)
    {
        return {member, ui::masked_field(name, "999-!!!!-!!!!!!")};
    }

    // Accounts are shown only for a register kind and left blank otherwise, whatever the record
    // holds. "Popraw" and "Usuń" also need a current row, which lets `correct` and `remove`
    // dereference it without a test.
    void show_symbol(const Symbol& symbol, bool editing)
    {
        symbol_->read_only(!editing)->set_value(symbol.symbol);
        name_->read_only(!editing)->set_value(symbol.nazwa);
        counter_->read_only(!editing)->set_value(symbol.numer);
        kind_->read_only(!editing)->set_value(symbol.typ_rej);
        const bool has_accounts = is_register_kind(symbol.typ_rej);
        for (const auto& [member, field] : accounts_)
            field->set_value(has_accounts ? (symbol.*member).text() : QString());
        open_accounts(editing && has_accounts);

        save_->enabled(editing);
        add_->enabled(!editing);
        for (ui::Button* button : {correct_, remove_})
            button->enabled(!editing && list_->current());
    }

    void open_accounts(bool editable)
    {
        for (const auto& [member, field] : accounts_)
            field->read_only(!editable);
    }

    // An empty list shows an empty symbol, so the fields don't keep the values of the last row.
    void view() { show_symbol(list_->current().value_or(Symbol()), false); }

    void add()
    {
        // Without an old symbol, `save` passes on an empty optional, the sign of a new entry.
        edited_.reset();
        show_symbol({}, true);
        // Has to follow `show_symbol`, which sets the account fields itself and would overwrite
        // these values.
        for (const auto& [member, field] : accounts_)
            field->set_value(Account::none().text());
        symbol_->focus();
    }

    void correct()
    {
        // Keeps the row as it was before the typing, so that `save_symbol` can tell which one is
        // being changed, even under a new symbol.
        edited_ = list_->current();
        show_symbol(*edited_, true);
        name_->focus();
    }

    void save()
    {
        Symbol typed{
            .symbol = symbol_->value(), .nazwa = name_->value(), .numer = counter_->value(), .typ_rej = kind_->value()};
        for (const auto& [member, field] : accounts_)
            typed.*member = Account(field->value());
        // A refusal leaves the form open with all that was typed. After a success the list goes to
        // the saved symbol and the form is locked again.
        const auto saved = save_symbol(book_, typed, edited_);
        if (!saved)
            return refuse(saved.refusal());
        list_->focus();
        list_->go_to(*saved);
        view();
    }

    void remove()
    {
        const Symbol symbol = *list_->current();
        // Checked before the question, so that the user doesn't confirm something already ruled
        // out. The removal itself can still be refused afterwards.
        if (const auto removable = check_symbol_removable(symbol); !removable)
            return refuse(removable.refusal());
        if (!ui::ask("Czy rzeczywiście chcesz usunąć symbol " + symbol.symbol + " z listy?!", "Na pewno?",
                     {.default_no = true}))
            return;
        if (const auto removed = remove_symbol(book_, symbol); !removed)
            return refuse(removed.refusal());
        // Goes to the nearest row before the removed one: with FA, KP and PK in the table's order,
        // removing KP leads to FA. Removing FA finds no row before it, so FA itself is passed as
        // the place to look for.
        list_->go_to(book_.rows(symbole).before(symbol).last().value_or(symbol));
        list_->focus();
    }

    // With no current row, "OK" ends like "Rezygnacja", since there is nothing to return.
    void choose() { list_->current() ? accept() : reject(); }

    Book& book_;
    std::optional<Symbol> edited_;

    ui::Grid<Symbol>* list_ = ui::grid<Symbol>("grid1", {ui::Column<Symbol>("Symbol", 60, &Symbol::symbol).bold(),
                                                         {"Nazwa", 220, &Symbol::nazwa},
                                                         {"Numer", 60, &Symbol::numer},
                                                         {"Rej.V.", 50, &Symbol::typ_rej},
                                                         {"Konto br.", 125, &Symbol::konto_br},
                                                         {"Konto nt.", 125, &Symbol::konto_nt},
                                                         {"Konto vt.", 125, &Symbol::konto_vt}});
    ui::MaskedField* symbol_ = ui::masked_field("pole_symbol", "!!");
    ui::TextField* name_ = ui::text_field("pole_nazwa", 30);
    ui::IntegerField* counter_ = ui::integer_field("pole_numer", 6);
    ui::MaskedField* kind_ = ui::masked_field("pole_typ", "!");
    // The constructor labels these by index, so the order here must match its "Brutto", "Netto",
    // "VAT" and the two costs.
    std::array<AccountField, 5> accounts_{
        account_field(&Symbol::konto_br, "pole_br"), account_field(&Symbol::konto_nt, "pole_nt"),
        account_field(&Symbol::konto_vt, "pole_vt"), account_field(&Symbol::konto_pal, "pole_pal"),
        account_field(&Symbol::konto_knp, "pole_knp")};
    ui::Button* save_ = ui::button("bt_zapisz", "Zapisz", [this] { save(); });
    ui::Button* add_ = ui::button("bt_nowy", "Nowy", [this] { add(); });
    ui::Button* correct_ = ui::button("bt_popraw", "Popraw", [this] { correct(); });
    ui::Button* remove_ = ui::button("bt_usun", "Usuń", [this] { remove(); });
};

} // namespace

std::optional<QString> get_sym(Book& book, const QString& current)
{
    GetSym dictionary(book, current);
    return dictionary.run() ? std::optional(dictionary.choice()) : std::nullopt;
}

} // namespace qal
