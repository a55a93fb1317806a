/*
 * Prepares a payment demand for one account from an already paired settlement, lets the user
 * adjust it, prints it and registers it. The overdue invoices and unsettled payments are the
 * dialog's own lists: edits change the letter and its amount, not the settlement passed in. Each
 * change to them passes through show_amount(), which recalculates the amount that print() uses.
 * The chosen level selects the titles and the pair of texts, and printing stores that pair for the
 * next letter.
 */
#include "settlement/ui/payment_demand_dialog.h"

#include "platform/values/clock.h"
#include "settlement/letter_texts.h"
#include "settlement/ui/letter_layouts.h"
#include "settlement/ui/settlement_share.h"
#include "shell/program_state.h"
#include "shell/settings/year_settings.h"
#include "shell/user.h"

namespace qal {
namespace {

// Background of the level buttons that are not chosen.
const QColor neutral{224, 223, 227};

// Shared by both grids, so that the document a row belongs to reads the same in each.
std::vector<ui::Column<WezPart>> key_columns()
{
    return {{"Symbol", 50, &WezPart::symbol_k},
            {"Dokument", 110, &WezPart::dokument_k},
            {"z dnia", 76, &WezPart::z_dnia_k}};
}

// The position of the entry in the book, placed last in both grids.
std::vector<ui::Column<WezPart>> line_key_columns()
{
    return {{"Rok", 40, &WezPart::rok},
            {"Ms.", 30, &WezPart::miesiac},
            {"Poz.", 50, &WezPart::pozycja},
            {"Zap.", 40, &WezPart::zapis}};
}

std::vector<ui::Column<WezPart>> overdue_columns()
{
    std::vector<ui::Column<WezPart>> columns = key_columns();
    columns.insert(columns.end(), {{"Wartość", 100, &WezPart::kwota},
                                   {"Termin", 76, &WezPart::termin},
                                   {"dni", 40, &WezPart::dni},
                                   {"Symbol", 50, &WezPart::symbol},
                                   {"Dokument", 110, &WezPart::dokument},
                                   {"z dnia", 76, &WezPart::z_dnia}});
    std::ranges::copy(line_key_columns(), std::back_inserter(columns));
    return columns;
}

std::vector<ui::Column<WezPart>> payment_columns()
{
    std::vector<ui::Column<WezPart>> columns = key_columns();
    columns.insert(columns.end(), {{"Kwota", 100, &WezPart::kwota}, {"Opis", 160, &WezPart::opis}});
    std::ranges::copy(line_key_columns(), std::back_inserter(columns));
    return columns;
}

// Levels count from 1 and the stored texts from 0, so level 1 reads element 0. A level outside the
// stored range makes at() throw.
const SettlementSettings::Demand& texts_of(const SettlementSettings& settings, int level)
{
    return settings.demands.at(static_cast<size_t>(level - 1));
}

} // namespace

// An empty currency in the settlement options stands for PLN. The moment of opening is kept in
// opened_ and registered with the demand, however long the window stays open.
PaymentDemandDialog::PaymentDemandDialog(const SettlementShare& share, const AccountSettlement& lists, Date as_of)
    : Dialog("nal_wez", "Wezwanie do zapłaty - " + lists.konto.text()), share_(share), konto_(lists.konto),
      currency_(lists.options.currency.isEmpty() ? QString("PLN") : lists.options.currency), opened_(share.clock.now()),
      lists_(demand_lists(lists, as_of)),
      addressee_(new AddresseeBlock(share, lists.konto, [this](bool editing) { print_->setEnabled(!editing); })),
      overdue_(ui::grid<WezPart>("Grid1", overdue_columns())), payments_(ui::grid<WezPart>("Grid2", payment_columns())),
      print_(ui::button("bt_dr", "Drukuj wezwanie", [this] { print(); }))
{
    // The texts start as those of level 1, but choose_level() is not called, so no level button is
    // green until one is pressed.
    const SettlementSettings& settings = share.restore(share.settings.settlements);
    text_1_->set_value(texts_of(settings, 1).a.trimmed());
    text_2_->set_value(texts_of(settings, 1).b.trimmed());
    as_of_->set_value(as_of);
    prepared_->set_value(share.defaults.glob_data);
    // The user cannot change this box; print() clears it once the demand goes to registration.
    registering_->setEnabled(false);
    // The buttons must exist before set_content(), because letter_side() copies them into its row.
    // Each handler captures its own level by value.
    for (int level = 1; level <= demand_levels; ++level)
        levels_[level - 1] = ui::button(QString("bt%1").arg(level), demand_level(level).button, [this, level] {
                                 choose_level(level);
                             })->back_colour(neutral);

    overdue_->on_change([this] { load_invoice(); })->setMinimumHeight(110);
    payments_->setMinimumHeight(80);
    overdue_->set_rows(lists_.overdue);
    payments_->set_rows(lists_.payments);

    set_content(ui::column({
        ui::row({"Konto", ui::text_field("pole_konto", 15)->with(konto_.text())->read_only(), ui::space(), "Otwarto",
                 ui::text_field("pole_tm", 19)->with(opened_.text())->read_only(), ui::space(), title_, ui::stretch()}),
        addressee_,
        ui::row({ui::grow(letter_side(), 3), ui::grow(lists_side(), 4)}),
        ui::row({"Sporządzono dnia:", prepared_, ui::space(), "Sporządził",
                 ui::text_field("pole_kto", 60)->with(share.user.full_name().trimmed())->read_only()->stretchy(),
                 ui::space(), print_, ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
    }));
    resize(1340, 760);
    // Needs the rows set above: it works out the amount, selects the first invoice and fills the
    // invoice fields.
    show_amount();
    print_->setFocus();
}

ui::Item PaymentDemandDialog::letter_side()
{
    ui::Items levels(levels_.begin(), levels_.end());
    levels.push_back(ui::stretch());
    return ui::column({
        ui::row(levels),
        ui::grow(text_1_),
        ui::row({"- w polu powyżej wpisz jako: @DATA@", ui::label("lab_dzien", "\"na dzień\""), ui::stretch()}),
        ui::row({"- w polu powyżej wpisz jako: @KWOTA@", ui::label("lab_kwota", "\"kwota\""), ui::stretch()}),
        ui::grow(text_2_),
        ui::row({"Stan na dzień", as_of_, ui::space(), "Do zapłaty", amount_field_, ui::stretch()}),
        ui::row({ui::check_box("Check1", "z kopią", true)->enabled(false),
                 ui::check_box("Check2", "nie drukuj nierozliczonych zapłat", true)->enabled(false)}),
        ui::row({separate_copy_, registering_, ui::stretch()}),
    });
}

ui::Item PaymentDemandDialog::lists_side()
{
    return ui::column({
        "Przeterminowane faktury",
        ui::grow(overdue_, 3),
        ui::row({"Faktura:", invoice_symbol_, invoice_document_, "z dnia", invoice_date_, "termin", invoice_due_}),
        ui::row({"Kwota:", invoice_amount_, "zł", ui::stretch(),
                 ui::button("bt_pop", "popraw", [this] { edit_invoice(false); }),
                 ui::button("bt_dod", "dodaj", [this] { edit_invoice(true); }),
                 ui::button("bt_del", "usuń", [this] { remove_row(overdue_, lists_.overdue, "Usunąć z listy?"); })}),
        "Nierozliczone zapłaty",
        ui::grow(payments_, 2),
        ui::row({ui::stretch(),
                 ui::button("Command2", "usuń",
                            [this] { remove_row(payments_, lists_.payments, "Usunąć płatność z listy?"); })}),
    });
}

// Must follow each change to either list, since the amount is worked out from both and print()
// takes it from amount_, not from the field. It also moves the selection to the first invoice, so
// after an edit the fields show that one and not the row just changed.
void PaymentDemandDialog::show_amount()
{
    amount_ = demanded_amount(lists_);
    amount_field_->set_value(amount_);
    if (lists_.overdue.empty())
        print_->setEnabled(false);
    // An empty list has no row 0 to go to; load_invoice() then blanks the fields.
    if (!lists_.overdue.empty())
        overdue_->go_to_index(0);
    load_invoice();
}

void PaymentDemandDialog::load_invoice()
{
    const WezPart invoice = overdue_->current().value_or(WezPart());
    invoice_symbol_->set_value(invoice.symbol);
    invoice_document_->set_value(invoice.dokument);
    invoice_date_->set_value(invoice.z_dnia);
    invoice_due_->set_value(invoice.termin);
    invoice_amount_->set_value(invoice.kwota);
}

// Replaces both texts with the stored ones of the level, so wording typed but not yet printed is
// lost. The level also decides the printed title and where print() stores the texts.
void PaymentDemandDialog::choose_level(int level)
{
    level_ = level;
    for (int button = 1; button <= demand_levels; ++button)
        levels_[button - 1]->back_colour(button == level ? ui::colour::green : neutral);
    const SettlementSettings::Demand& texts = texts_of(share_.settings.settlements, level);
    text_1_->set_value(texts.a);
    text_2_->set_value(texts.b);
    title_->setText(demand_level(level).screen_title);
}

void PaymentDemandDialog::edit_invoice(bool adding)
{
    const auto index = overdue_->current_index();
    // Only a correction needs a current row; adding works on an empty list too.
    if (!adding && !index)
        return;
    // A correction starts from the existing row, so members without an entry field keep their
    // values. A new row starts with just the account.
    WezPart invoice = adding ? WezPart{.konto = konto_} : lists_.overdue.at(*index);
    invoice.kwota = invoice_amount_->value();
    // The document is written both as the row's own and as the one it belongs to, so both sets of
    // columns in the grid agree.
    invoice.symbol = invoice.symbol_k = invoice_symbol_->value();
    invoice.dokument = invoice.dokument_k = invoice_document_->value();
    invoice.z_dnia = invoice.z_dnia_k = invoice_date_->value();
    invoice.termin = invoice_due_->value();
    if (adding)
        lists_.overdue.push_back(invoice);
    else
        lists_.overdue.at(*index) = invoice;
    overdue_->set_rows(lists_.overdue);
    show_amount();
}

// The rows passed in must be those behind the grid, in the same order, because the grid's index is
// used on them directly.
void PaymentDemandDialog::remove_row(ui::Grid<WezPart>* grid, std::vector<WezPart>& rows, const QString& question)
{
    const auto index = grid->current_index();
    // The checks run from left to right: the row is read only if there is one, and the user is
    // asked only about a row with a nonzero amount.
    if (!index || rows.at(*index).kwota.is_zero() || !ui::ask(question, "Jesteś pewien?"))
        return;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(*index));
    grid->set_rows(rows, ui::Place::keep);
    show_amount();
}

void PaymentDemandDialog::print()
{
    const Date as_of = as_of_->value();
    // The letter points to lists_.overdue instead of copying it, so the list must not change until
    // printing is done.
    const DemandLetter letter{.sender = letter_sender(share_),
                              .addressee = addressee_->addressee().postal_lines(),
                              .konto = konto_,
                              .title = demand_level(level_).printed_title,
                              .text_1 = with_placeholders(text_1_->value().trimmed(), as_of, amount_),
                              .text_2 = with_placeholders(text_2_->value().trimmed(), as_of, amount_),
                              .amount = demanded_amount_text(amount_, currency_),
                              .as_of = as_of,
                              .prepared = prepared_->value(),
                              .prepared_by = share_.user.full_name().trimmed(),
                              .overdue = &lists_.overdue};
    // A short list goes out as a single drk_wez2 report, unless a separate copy is asked for;
    // otherwise the original and the copy are two print jobs.
    if (fits_one_sheet(lists_.overdue.size()) && !separate_copy_->value()) {
        print::to_printer(drk_wez2(letter));
    } else {
        print::to_printer(drk_wez(letter, "Oryginał"));
        print::to_printer(drk_wez(letter, "Kopia"));
    }

    // Registered by the first print only, and also when the printer dialog was cancelled; before the texts are
    // kept for the next letter, so that a settings file that cannot be written leaves no printed demand unrecorded.
    if (registering_->value()) {
        // Cleared before registering, so that a further print from the same window does not
        // register the demand again.
        registering_->set_value(false);
        register_demand(share_.book, share_.user, share_.clock.now(), share_.settings.general.std_cent_odb,
                        {.level = level_,
                         .opened = opened_,
                         .konto = konto_,
                         .as_of = as_of,
                         .prepared = prepared_->value(),
                         .amount = amount_,
                         .currency = currency_,
                         .text_1 = text_1_->value(),
                         .text_2 = text_2_->value(),
                         .addressee = addressee_->addressee(),
                         .overdue = lists_.overdue});
    }

    // Only the chosen level's texts are replaced. They are stored as typed, with @DATA@ and
    // @KWOTA@ still in them, so that the next letter gets its own date and amount.
    SettlementSettings& settings = share_.restore(share_.settings.settlements);
    settings.demands.at(static_cast<size_t>(level_ - 1)) = {text_1_->value(), text_2_->value()};
    share_.save(settings);
}

} // namespace qal
