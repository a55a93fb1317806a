/*
 * Shows the dialogs that choose a contract category and a cost classification, and hands their
 * results back as plain values. ContractCategories switches between viewing the current row and
 * editing; pole_pok is the way back to viewing, and saving goes through save_category, after which
 * the list is read again. CostClassPicker pairs the classifications with a chart of accounts
 * filtered by level, where each move in the grid updates the account and level that the next
 * filter starts from. get_knot and get_kls build a dialog, run it and read its result.
 */
#include "dormant/pickers/ui/sibling_pickers.h"

#include "ledger/contractor_link.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"

namespace qal {
namespace {

// The account that goes with a classification picked where no detail account is asked for.
constexpr auto no_account = "000-0000-000000";

/// "?" of the categories: a customer of the family's register, by name or number.
class CustomerPicker : public ui::Dialog {
public:
    // The grid gets its rows from the dialog's own copy in the same order, because the search
    // below finds an index in that copy and uses it as a grid position.
    CustomerPicker(const std::vector<SiblingCard>& customers, int preset)
        : Dialog("get_odb", "Znajdź odbiorcę"), customers_(customers)
    {
        grid_->set_rows(customers_);
        grid_->go_to_first([preset](const SiblingCard& card) { return card.kod == preset; });
        grid_->on_pick([this](const SiblingCard& card) { pick(card); });
        seek_->on_typed([this] {
            if (const auto found = scan_cards(customers_, seek_->value(), 0))
                grid_->go_to_index(*found);
        });
        seek_->on_enter([this] { grid_->focus(); });
        set_content(ui::column({
            ui::row({"Szukaj:", seek_}),
            ui::grow(grid_),
            ui::row({ui::stretch(),
                     ui::button("bt_ok", "OK",
                                [this] {
                                    if (const auto card = grid_->current())
                                        pick(*card);
                                }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        resize(560, 420);
    }

    int chosen() const { return chosen_; }

private:
    // The double route of grid pick and "OK" ends here, so the number is set before the dialog is
    // accepted; without a pick it stays 0.
    void pick(const SiblingCard& card)
    {
        chosen_ = card.kod;
        accept();
    }

    std::vector<SiblingCard> customers_;
    int chosen_ = 0;
    ui::TextField* seek_ = ui::text_field("pole_seek", 30);
    ui::Grid<SiblingCard>* grid_ = ui::grid<SiblingCard>(
        "grid1", {{"Numer", 60, &SiblingCard::kod},
                  {"Nazwa", 220, &SiblingCard::nazwa},
                  {"Adres", 240, [](const SiblingCard& card) { return card.nazwa_3 + ' ' + card.nazwa_4; }}});
};

/// `get_knot`.
class ContractCategories : public ui::Dialog {
public:
    // The dialog keeps the store by reference and the customers by pointer, so both must outlive
    // it; the request is copied.
    ContractCategories(FamilyStore& store, const std::vector<SiblingCard>* customers, const CategoryRequest& request)
        : Dialog("get_knot", categories_caption(request.contractor, request.name)), store_(store),
          customers_(customers), request_(request)
    {
        remove_close_box();
        // Ties kontr_kat, the field that save_category names when it refuses a code, to its
        // control.
        show_fields({{&CategoryEdit::kontr_kat, code_}});
        list_->row_style([](const ContractCategory& row) {
            return row.kontrahent == 0 ? ui::colour::yellow : ui::colour::light_grey;
        });
        // While a category is being edited, a change in the grid must not refill the fields, or
        // the typed text would be lost. An explicit selection below does refill them and so drops
        // the edit.
        list_->on_change([this] {
            if (!editing_)
                pole_pok();
        });
        list_->on_select([this](const ContractCategory&) { pole_pok(); });
        list_->on_double_click([this](const ContractCategory& row) { choose(row); });
        seek_->on_typed([this] { seek(); });
        set_content(ui::column({
            ui::grow(list_),
            ui::form({{"Kod kategorii:", code_, "Numer kolejny:", number_, "Data utworzenia:", date_},
                      {"Opis:", ui::span(description_, 5)},
                      {"Kontrahent:", contractor_, ui::span(ui::row({contractor_name_, pick_}), 4)},
                      {"Kod:", own_code_, "Konto:", account_}}),
            ui::row({"Szukaj:", seek_, ui::stretch(), new_, correct_, save_,
                     ui::button("bt_ok", "OK",
                                [this] {
                                    if (const auto row = current())
                                        choose(*row);
                                }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        resize(640, 520);
        // The list is filled first because pole_pok shows whatever row is current.
        fill(CategoryOrder::number);
        pole_pok();
    }

    const std::optional<CategoryChoice>& choice() const { return choice_; }

private:
    // Gives nothing when the list is empty or the last search failed, so that "OK" and "Popraw" do
    // not act on a row the search did not mean.
    std::optional<ContractCategory> current() const { return found_ ? list_->current() : std::nullopt; }

    void fill(CategoryOrder order)
    {
        order_ = order;
        list_->set_rows(contract_categories(store_, order));
        found_ = !list_->rows().empty();
    }

    void reorder(CategoryOrder order)
    {
        // The row is remembered before fill replaces the list, then found again by its record
        // number, which does not depend on the order. Ending in pole_pok means that a click on a
        // heading also ends an edit.
        const auto row = current();
        fill(order);
        if (row)
            list_->go_to_first([recno = row->recno](const ContractCategory& one) { return one.recno == recno; });
        pole_pok();
    }

    /// Shows the contractor's name from the register.
    void show_contractor(int number)
    {
        contractor_->set_value(number);
        // This name stays when the register is unavailable or does not hold the number.
        QString name = "nieznany";
        if (customers_)
            if (const auto card = std::ranges::find(*customers_, number, &SiblingCard::kod); card != customers_->end())
                name = card->nazwa.trimmed();
        contractor_name_->set_value(name);
    }

    /// `pole_pok`: view mode over the current row.
    void pole_pok()
    {
        editing_ = false;
        // With no current row an empty category is shown, which clears the fields left from the
        // row before.
        const ContractCategory row = current().value_or(ContractCategory{});
        code_->set_value(row.kontr_kat);
        description_->set_value(row.kontr_opis);
        number_->set_value(row.kontr_nr);
        date_->set_value(row.kontr_dt);
        show_contractor(row.kontrahent);
        own_code_->set_value(row.nasz_kod);
        account_->set_value(row.konto_k);
        // Back to 0, the mark of a new category, so a later save cannot reach the record edited
        // before.
        editing_recno_ = 0;
        set_editing(false);
    }

    // The buttons mirror the mode: "Nowy" and "Popraw" work while viewing, "Zapisz" and "?" while
    // editing. Number, date and contractor stay read-only in both modes.
    void set_editing(bool on)
    {
        for (auto* field : {code_, description_, own_code_, account_})
            field->read_only(!on);
        new_->setEnabled(!on);
        correct_->setEnabled(!on);
        save_->setEnabled(on);
        pick_->setEnabled(on);
        if (on)
            code_->focus();
    }

    void start_new()
    {
        // Only a proposal: the number is given as the category is stored, so that two users never share one.
        editing_ = true;
        // The other fields keep the values of the row last shown, as a starting point. Its code
        // has to be changed, since with record number 0 save_category counts that row as another
        // category and refuses the code as taken.
        editing_recno_ = 0;
        number_->set_value(next_category_number(store_));
        date_->set_value(request_.today);
        set_editing(true);
    }

    void start_correction()
    {
        const auto row = current();
        if (!row)
            return pole_pok();
        editing_ = true;
        // The record number is what makes save correct this row instead of adding one.
        editing_recno_ = row->recno;
        set_editing(true);
    }

    void pick_contractor()
    {
        // A null pointer stands for a register that cannot be read, and then there is nothing to
        // pick from.
        if (!customers_)
            return refuse(no_sibling_access(SiblingTable::customers));
        CustomerPicker picker(*customers_, contractor_->value());
        // The number is read only after an accepted run, so "Rezygnacja" leaves the contractor as
        // it was.
        if (picker.run())
            show_contractor(picker.chosen());
    }

    void save()
    {
        // The contractor's description is left empty for number 0, so that the placeholder name
        // shown for it is not stored.
        const CategoryEdit edit{.recno = editing_recno_,
                                .kontr_kat = code_->value(),
                                .kontr_opis = description_->value(),
                                .kontrahent = contractor_->value(),
                                .ktr_opis = contractor_->value() == 0 ? QString() : contractor_name_->value(),
                                .nasz_kod = own_code_->value(),
                                .konto_k = account_->value()};
        // Read before saving, because pole_pok later overwrites the field with the stored number.
        const int proposed = number_->value();
        const auto saved = save_category(store_, edit, request_.today);
        // A refusal returns before pole_pok, so the dialog stays in edit mode with the typed text.
        if (!saved)
            return refuse(saved.refusal());
        // The list is read again in the order in use, and the saved row is found by record number,
        // since a changed code may have moved it.
        fill(order_);
        list_->go_to_first([recno = saved->recno](const ContractCategory& one) { return one.recno == recno; });
        pole_pok();
        // The test uses edit.recno because pole_pok has already reset editing_recno_. If 12 was
        // proposed and 13 stored, the user is told of both; a correction keeps its number and
        // needs no message.
        if (edit.recno == 0 && saved->kontr_nr != proposed)
            ui::message(QString("Numer %1 zajęła w międzyczasie inna kategoria - nowa kategoria ma numer %2.")
                            .arg(proposed)
                            .arg(saved->kontr_nr),
                        "Numer kategorii");
    }

    void seek()
    {
        // The search switches the list to code order and leaves it there; further typing then
        // works on the rows already loaded.
        if (order_ != CategoryOrder::code)
            fill(CategoryOrder::code);
        const QString wanted = seek_->value().trimmed();
        // This must follow fill, which sets found_ from the list alone. An empty text is a prefix
        // of each code and so matches the first row, while a failed search makes pole_pok show
        // empty fields.
        found_ = list_->go_to_first(
            [&](const ContractCategory& row) { return row.kontr_kat.startsWith(wanted, Qt::CaseInsensitive); });
        pole_pok();
    }

    void choose(const ContractCategory& row)
    {
        // The values are copied before the dialog closes, and choice_ stays empty if nothing was
        // chosen.
        choice_ = CategoryChoice{row.kontr_kat, row.kontr_nr, row.kontr_dt};
        accept();
    }

    FamilyStore& store_;
    // Null when the register of customers is not available; show_contractor and pick_contractor
    // test for it.
    const std::vector<SiblingCard>* customers_;
    CategoryRequest request_;
    CategoryOrder order_ = CategoryOrder::number;
    // Set by fill and then by seek, and read through current().
    bool found_ = false;
    bool editing_ = false;
    // The record under correction, or 0 for a new category and while viewing.
    RecordNo editing_recno_ = 0;
    std::optional<CategoryChoice> choice_;

    ui::Grid<ContractCategory>* list_ = ui::grid<ContractCategory>(
        "Grid1", {ui::Column<ContractCategory>("Kod kateg.", 70, &ContractCategory::kontr_kat).on_header([this] {
                      reorder(CategoryOrder::code);
                  }),
                  {"Opis", 200, &ContractCategory::kontr_opis},
                  ui::Column<ContractCategory>("ID", 40, &ContractCategory::kontr_nr).on_header([this] {
                      reorder(CategoryOrder::number);
                  }),
                  {"Data rej.", 75, &ContractCategory::kontr_dt},
                  ui::Column<ContractCategory>("Kontrahent", 70, &ContractCategory::kontrahent).on_header([this] {
                      reorder(CategoryOrder::contractor);
                  }),
                  {"Opis", 150, &ContractCategory::ktr_opis}});
    ui::TextField* code_ = ui::text_field("pole_kat", 7)->upper_case();
    ui::IntegerField* number_ = ui::integer_field("pole_numer", 6)->read_only();
    ui::DateField* date_ = ui::date_field("pole_dat")->read_only();
    ui::TextField* description_ = ui::text_field("pole_opis", 50)->stretchy();
    ui::IntegerField* contractor_ = ui::integer_field("pole_ktr", 6)->read_only();
    ui::TextField* contractor_name_ = ui::text_field("pole_ktr_opis", 50)->read_only()->stretchy();
    ui::Button* pick_ = ui::button("bt_ktr", "?", [this] { pick_contractor(); })->compact();
    ui::TextField* own_code_ = ui::text_field("pole_dz", 10);
    ui::TextField* account_ = ui::text_field("pole_knt", 15);
    ui::TextField* seek_ = ui::text_field("pole_seek", 7)->upper_case();
    ui::Button* new_ = ui::button("bt_nowy", "Nowy", [this] { start_new(); });
    ui::Button* correct_ = ui::button("bt_popraw", "Popraw", [this] { start_correction(); });
    ui::Button* save_ = ui::button("bt_zapisz", "Zapisz", [this] { save(); });
};

/// `get_kls`.
class CostClassPicker : public ui::Dialog {
public:
    // Sets up one of three layouts. Outside the invoicing system the account buttons are off and a
    // classification is enough. Inside it, accounts are offered if the copy of the chart has some
    // and the requested account does not begin with X; otherwise the account panel is hidden and
    // the window is narrower.
    CostClassPicker(const FamilyStore& store, const ClassRequest& request) : Dialog("get_kls", "Znajdź "), store_(store)
    {
        classes_->set_rows(cost_classes(store));
        classes_->on_double_click([this](const CostClass& row) { pick_class(row); });
        accounts_->row_style(
            [](const ChartCopy& row) { return row.last_lev.is_yes() ? ui::colour::white : ui::colour::yellow; });
        accounts_->on_change([this] { account_moved(); });
        accounts_->on_enter([this](const ChartCopy&) { deeper(); });
        accounts_->on_typed("+", [this] { deeper(); });
        // One level up, stopping at 1: from 3 to 2, then 1; the unfiltered level 0 also goes to 1.
        accounts_->on_typed("-", [this] { set_level(std::max(1, level_ - 1)); });
        accounts_->on_double_click([this](const ChartCopy& row) { account_double_clicked(row); });

        const bool invoicing = request.system.is_invoicing();
        account_mode_ = invoicing && has_accounts(store) && !request.konto.startsWith(u'X');
        auto* right =
            ui::panel("panel_konta",
                      ui::column({ui::label("lab_konta", "Konto szczegółowe z QAL")->bold(), ui::grow(accounts_)}));
        set_content(ui::column({
            ui::grow(ui::row(
                {ui::grow(ui::column({ui::label("lab_kls", "Klasyfikacja kosztów")->bold(), ui::grow(classes_)})),
                 ui::grow(right)})),
            ui::row({ui::stretch(), ready_, all_, synthetic_}),
        }));

        if (!invoicing) {
            // Outside the invoicing system the choice is a classification alone.
            ready_->setEnabled(true);
            all_->setEnabled(false);
            synthetic_->setEnabled(false);
            resize(1000, 520);
        } else if (account_mode_) {
            // Kind 1 opens on the synthetic accounts; the others open on the full list, which is
            // needed for the requested account to be found at whatever level it lies.
            if (request.kind == 1) {
                set_level(1);
            } else {
                set_level(0);
                classes_->go_to_first([&](const CostClass& row) { return row.kod == request.kod; });
                accounts_->go_to_first([&](const ChartCopy& row) { return row.konto == request.konto; });
            }
            resize(1000, 520);
        } else {
            right->hide();
            all_->setEnabled(false);
            synthetic_->setEnabled(false);
            ready_->setEnabled(true);
            resize(400, 520);
        }
        invoicing_ = invoicing;
    }

    const ClassOutcome& outcome() const { return outcome_; }

private:
    /// Runs a level filter around the current account.
    void set_level(int level)
    {
        level_ = level;
        // The filter uses the account current before the rows are replaced; account_moved then
        // takes over the new current one. Calling them the other way round would filter around the
        // wrong account.
        accounts_->set_rows(accounts_at_level(store_, level, current_account_));
        accounts_->focus();
        account_moved();
    }

    // One level down, stopping at 3: levels 0 and 1 both go to 2, 2 goes to 3, and 3 stays.
    void deeper() { set_level(std::min(3, std::max(level_, 1) + 1)); }

    void account_moved()
    {
        const auto row = accounts_->current();
        // With no current row, the last account is kept as the centre of the next filter.
        if (!row)
            return;
        current_account_ = row->konto;
        const bool last = row->last_lev.is_yes();
        ready_->setEnabled(last);
        // An account with others below it sets the level to its own, so "+" goes on from there: on
        // a second-level account in the full list, level 0 becomes 2 and "+" asks for 3. A lowest
        // account leaves the level alone and enables "Gotowe" instead.
        if (!last)
            level_ = std::clamp(row->lev.toInt(), 1, 3);
    }

    void account_double_clicked(const ChartCopy& row)
    {
        outcome_.glob_konto = row.konto;
        if (row.last_lev.is_yes())
            return accept();
        // Set before deeper, whose filter is built around this account.
        current_account_ = row.konto;
        deeper();
    }

    // With accounts on offer, a double click only records the classification and the dialog stays
    // open for the account. Without them the choice is complete, so the fixed empty account is
    // filled in and the dialog closes.
    void pick_class(const CostClass& row)
    {
        outcome_.glob_kod = row.kod;
        if (account_mode_)
            return;
        outcome_.glob_konto = QString(no_account);
        accept();
    }

    void ready()
    {
        // Outside the invoicing system the account part of the outcome is left untouched.
        if (invoicing_)
            if (const auto account = accounts_->current()) {
                outcome_.glob_konto = account->konto;
                outcome_.glob_opis = account->opis;
            }
        // The row current in the grid replaces a classification recorded by an earlier double
        // click.
        if (const auto chosen = classes_->current())
            outcome_.glob_kod = chosen->kod;
        accept();
    }

    const FamilyStore& store_;
    bool invoicing_ = false;
    bool account_mode_ = false;
    int level_ = 1;
    // The centre of the level 2 and 3 filters; it is empty until account_moved first sees a row.
    QString current_account_;
    ClassOutcome outcome_;
    ui::Grid<CostClass>* classes_ =
        ui::grid<CostClass>("Grid1", {{"Kod", 50, &CostClass::kod}, {"Treść", 500, &CostClass::nazwa}});
    ui::Grid<ChartCopy>* accounts_ =
        ui::grid<ChartCopy>("Grid2", {{"Konto", 140, indented_account}, {"Opis", 370, indented_description}});
    ui::Button* ready_ = ui::button("bt_gotowe", "Gotowe", [this] { ready(); })->enabled(false);
    ui::Button* all_ = ui::button("bt_plus", "+", [this] { set_level(0); })->compact();
    ui::Button* synthetic_ = ui::button("bt_minus", "-", [this] { set_level(1); })->compact();
};

} // namespace

CategoryOutcome get_knot(FamilyStore& store, const std::vector<SiblingCard>* customers, const CategoryRequest& request)
{
    // The stock sums are taken before the dialog runs and are returned even when no category is
    // chosen.
    CategoryOutcome outcome{.tab_stan = category_stock(store, request.system, request.goods)};
    ContractCategories dialog(store, customers, request);
    dialog.run();
    outcome.choice = dialog.choice();
    return outcome;
}

} // namespace qal

namespace qal {

ClassOutcome get_kls(const FamilyStore& store, const ClassRequest& request)
{
    CostClassPicker dialog(store, request);
    dialog.run();
    // The outcome is read without looking at how the run ended, so it holds whatever the handlers
    // had set by then.
    return dialog.outcome();
}

} // namespace qal
