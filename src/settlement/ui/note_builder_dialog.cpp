/*
 * Builds an interest note for one customer account and hands it on to printing and registration.
 * Choosing an account drops the previous results, analyse() fills lists_ with its charges, and the
 * current charge determines payments_, from which take_charge() makes a note line. The note itself
 * lives in note_; show_note() refills the grid and the entry fields from it after a change. Taking
 * a charge locks the account list until discard_note(), because the note is printed and registered
 * under account_. Registration ends with that same discard and moves on to the next account.
 */
#include "settlement/ui/note_builder_dialog.h"

#include "platform/values/clock.h"
#include "platform/values/picture.h"
#include "settlement/ui/balance_confirmation_dialog.h"
#include "settlement/ui/entry_list_dialog.h"
#include "settlement/ui/note_print.h"
#include "settlement/ui/payment_demand_dialog.h"
#include "settlement/ui/settlement_share.h"
#include "shell/settings/year_settings.h"
#include "shell/tables/chart.h"
#include "shell/user.h"

namespace qal {
namespace {

// Colour of the discard button while the accounts are free to choose; lock_accounts() switches
// between it and green.
const QColor neutral{224, 223, 227};

/// The charges' columns; a click on a date or the amount puts the list in key order, on "Data noty" in order of amount.
std::vector<ui::Column<SettlementItem>> charge_columns(const std::function<void(bool by_amount)>& order)
{
    using Item = SettlementItem;
    using Column = ui::Column<Item>;
    // The header handlers keep their own copy of order, since the columns outlive the reference
    // passed in.
    const auto by_key = [order] { order(false); };
    return {
        {"Dokument", 110, [](const Item& item) { return item.line.dokument; }},
        Column("z dnia", 76, [](const Item& item) { return item.line.z_dnia; }).on_header(by_key),
        Column("Kwota", 100, [](const Item& item) { return item.line.kwota; }).on_header(by_key),
        Column("termin", 76, [](const Item& item) { return item.line.data_plat; }).on_header(by_key),
        Column("Data noty", 76, [](const Item& item) { return item.line.data_not; }).on_header([order] {
            order(true);
        }),
        {"Sym.", 36, [](const Item& item) { return item.line.symbol_k; }},
        {"Transakcja", 110, [](const Item& item) { return item.line.dokument_k; }},
        {"z dnia_k", 76, [](const Item& item) { return item.line.z_dnia_k; }},
        {"Opis", 150, [](const Item& item) { return item.line.opis; }},
        {"Opis-2 ", 150, [](const Item& item) { return item.line.opis_2; }},
    };
}

// The interest is a member of NotePayment beside the book line, because charge_payments() works it
// out for the chosen charge.
std::vector<ui::Column<NotePayment>> payment_columns()
{
    using Paid = NotePayment;
    return {
        {"Sym.", 36, [](const Paid& paid) { return paid.line.symbol; }},
        {"Dokument", 110, [](const Paid& paid) { return paid.line.dokument; }},
        {"z dnia", 76, [](const Paid& paid) { return paid.line.z_dnia; }},
        {"Kwota", 100, [](const Paid& paid) { return paid.line.kwota; }},
        {"Odsetki", 80, &Paid::interest},
        {"Sym.", 36, [](const Paid& paid) { return paid.line.symbol_k; }},
        {"Transakcja", 110, [](const Paid& paid) { return paid.line.dokument_k; }},
        {"z dnia", 76, [](const Paid& paid) { return paid.line.z_dnia_k; }},
        {"Opis", 150, [](const Paid& paid) { return paid.line.opis; }},
        {"Opis-2 ", 150, [](const Paid& paid) { return paid.line.opis_2; }},
    };
}

// A line typed by hand has no rekord and shows 0 in the last column.
std::vector<ui::Column<NoteLine>> note_columns()
{
    return {
        {"Dokument", 180, [](const NoteLine& line) { return line.symbol + "/" + line.dokument; }},
        {"Data", 76, &NoteLine::z_dnia},
        {"Kwota", 100, &NoteLine::kwota},
        {"Odsetki", 80, &NoteLine::odsetki},
        {"Termin", 76, &NoteLine::termin},
        {"Dat.zap.", 76, &NoteLine::data_zapl},
        ui::Column<NoteLine>(
            "ID.rek.", 70, [](const NoteLine& line) { return line.rekord ? QString::number(*line.rekord) : "0"; },
            ui::Align::right),
    };
}

} // namespace

// The share is copied, but the buffer is held by reference and must outlive the dialog. Whether "z
// bufora" can be pressed is settled here once, from what the buffer holds on opening.
NoteBuilderDialog::NoteBuilderDialog(const SettlementShare& share, const NoteBuffer& buffer)
    : Dialog("not_new", "Nota odsetkowa"), share_(share), buffer_(buffer), as_of_(share.clock.today()),
      accounts_(new AccountListView(
          [this](const SettledAccount* account, bool analysing) {
              // The order matters: choose_account() sets account_, without which analyse() returns
              // at once, and it empties the lists that analyse() then fills.
              choose_account(account);
              if (analysing)
                  analyse();
          },
          AccountListView::Use::note_builder)),
      refresh_(ui::button("bt_odsw", "odśwież", [this] { build_accounts(); })),
      confirm_(ui::button("bt_pts", "Potwier.salda", [this] { write_letter(false); })),
      demand_(ui::button("bt_wez", "Wezw.do zapł.", [this] { write_letter(true); })),
      analyse_(ui::button("bt_pok", "przelicz rozrachunki", [this] { analyse(); })->enabled(false)),
      charges_(
          ui::grid<SettlementItem>("grid_fak", charge_columns([this](bool by_amount) { order_charges(by_amount); }))),
      payment_grid_(ui::grid<NotePayment>("grid_lwp", payment_columns())),
      lines_(ui::grid<NoteLine>("grid_not", note_columns())),
      from_buffer_(ui::button("bt_zbuf", "z bufora", [this] { take_buffer(); })->enabled(!buffer.lines.empty())),
      discard_(ui::button("bt_skas", "Skasuj notę", [this] { discard_note(); }))
{
    // Grey marks a charge that already carries a note date. It is a hint only: take_charge() does
    // not look at data_not.
    charges_
        ->row_style([](const SettlementItem& item) {
            return item.line.data_not.is_empty() ? QColor() : ui::colour::light_grey;
        })
        ->on_select([this](const SettlementItem&) { show_payments(); });
    lines_->on_select([this](const NoteLine&) { load_line(); });
    paid_only_->on_change([this] { analyse(); });
    // note_side() places these buttons by position (0 to 2 under the grid, 3 beside the interest,
    // 5 and 6 at the right), so a change of order here must be repeated there. The vector has to
    // be filled before set_content() calls note_side().
    note_buttons_ = {
        ui::button("bt_usun", "usuń wpis", [this] { remove_line(); }),
        ui::button("bt_popr", "popraw zapis", [this] { correct_line(); }),
        ui::button("bt_dod", "dodaj zapis", [this] { add_line(); }),
        ui::button("bt_c", "C", [this] { compute_interest(); })->compact(),
        discard_,
        ui::button("bt_rej", "Zarejestruj notę", [this] { register_note(); }),
        ui::button("bt_drk", "Wydrukuj notę", [this] { print(); }),
    };
    discard_->back_colour(neutral);
    note_date_->set_value(as_of_);
    value_->setText("Wartość noty: " + format_picture(Amount(), u"9,999,999.99") + " zł");

    set_content(ui::column({
        ui::row({ui::grow(account_side(), 4), ui::grow(contractor_side(), 5)}),
        ui::row(
            {ui::grow(ui::column({"Faktury", ui::grow(charges_), ui::row({paid_only_, ui::stretch(), charges_total_})}),
                      3),
             ui::grow(ui::column({"Lista płatności", ui::grow(payment_grid_)}), 2)}),
        ui::grow(note_side()),
    }));
    resize(1360, 740);
    // Loading comes last, when the content is in place, because showing an account writes to
    // labels, grids and buttons all over the window.
    build_accounts();
    analyse();
}

ui::Item NoteBuilderDialog::account_side()
{
    return ui::column({ui::grow(accounts_), ui::row({nonzero_only_, ui::stretch(), refresh_})});
}

ui::Item NoteBuilderDialog::contractor_side()
{
    return ui::column({
        ui::row({ui::grow(contractor_),
                 ui::column({shown_account_, shown_names_, shown_line_3_, shown_line_4_, balance_, ui::stretch()})}),
        ui::row({confirm_, demand_, ui::stretch(),
                 ui::button("bt_dzienn", "pokaż dziennik", [this] { show_journal(); }), analyse_}),
        ui::stretch(),
    });
}

ui::Item NoteBuilderDialog::note_side()
{
    return ui::row({
        ui::column({ui::button("bt_take", ">>>", [this] { take_charge(); }), ui::stretch()}),
        ui::grow(ui::column({
            "Bieżąca nota odsetkowa",
            ui::grow(lines_),
            ui::row({symbol_, "/", document_, "z dnia", date_, "termin", due_}),
            ui::row({"Kwota", amount_, "odsetki", interest_, note_buttons_[3], "data zapłaty", paid_, ui::stretch()}),
            ui::row({note_buttons_[0], note_buttons_[1], note_buttons_[2], ui::stretch(), value_}),
        })),
        ui::column({
            ui::row({"Data", note_date_}),
            ui::row({"Numer", note_number_}),
            from_buffer_,
            discard_,
            note_buttons_[5],
            note_buttons_[6],
            ui::stretch(),
            ui::button("bt_end", "Rezygnacja", [this] { reject(); }),
        }),
    });
}

// Ticking nonzero_only_ does not rebuild the list by itself; the box is read here, at the opening
// and at each press of "odśwież".
void NoteBuilderDialog::build_accounts()
{
    std::vector<SettledAccount> list;
    {
        // The wait line lives for this block only, so it is gone before the list is shown.
        const ui::WaitLine wait("Inicjowanie listy kont rozrachunkowych, czekaj...");
        list = settled_accounts(share_.book, SettlementRules(share_.settings.settlements),
                                {.kind = SettlementKind::receivables, .nonzero_only = nonzero_only_->value()});
    }
    // Upper case is for display: the change is made to this local list, not to the book.
    for (SettledAccount& account : list)
        account.opis = account.opis.toUpper();
    accounts_->show_accounts(std::move(list));
}

// A null account means that nothing is chosen: account_ stays empty, and analyse(), show_journal()
// and write_letter() then do no work. Otherwise a copy is kept, so that later steps do not depend
// on the pointer.
void NoteBuilderDialog::choose_account(const SettledAccount* account)
{
    account_.reset();
    if (account)
        account_ = *account;
    // The old account's charges and payments must go at once, as the new account is not
    // necessarily analysed right away and ">>>" would otherwise take a charge of the previous one.
    lists_ = {};
    charges_->clear();
    payments_.clear();
    payment_grid_->clear();
    const ChosenAccount chosen = ChosenAccount::of(share_.book, account);
    const SettledAccount& shown = chosen.account;
    contractor_->set_value(chosen.contractor());
    shown_account_->setText(shown.konto.text());
    shown_names_->setText((shown.nazwa[0].trimmed() + " " + shown.nazwa[1].trimmed()).trimmed());
    shown_line_3_->setText(shown.nazwa[2].trimmed());
    shown_line_4_->setText(shown.nazwa[3].trimmed());
    balance_->clear();
    // Without a balance row the label stays empty and both letter buttons are disabled below.
    if (chosen.row)
        balance_->setText("Saldo konta: " + chosen.balance(SettlementKind::receivables) + " WN");
    // The program's current account follows the choice; with no account it keeps the last one.
    if (account)
        share_.akt_knt = account->konto;
    confirm_->setEnabled(chosen.row.has_value());
    // A demand needs a debit left after credits: 500.00 WN against 120.00 MA leaves 380.00 and
    // enables the button, while equal sides leave zero and disable it.
    demand_->setEnabled(chosen.row && chosen.row->sal_new_wn - chosen.row->sal_new_ma > Amount());
    analyse_->setEnabled(chosen.has_lines);
}

// Can be repeated at will: it replaces lists_ as a whole and is run again after the filter changes
// and after the journal or a letter closes. Without a chosen account it does nothing.
void NoteBuilderDialog::analyse()
{
    if (!account_)
        return;
    // The tick box decides whether unsettled charges are hidden. Stamping is off, so that looking
    // at an account marks nothing in the book.
    const PairingOptions options{
        .kind = SettlementKind::receivables,
        .as_of = as_of_,
        .hide = paid_only_->value() ? Hide::unsettled : Hide::nothing,
        .stamp = false,
        .whole_rows = true,
    };
    {
        ui::WaitLine wait("Analiza konta " + account_->konto.text() + ", czekaj...");
        lists_ =
            analyse_account(share_.book, Stamp::of(share_.user, share_.clock),
                            SettlementRules(share_.settings.settlements), options, account_->konto, wait.progress());
    }
    // The charges come back in key order, whatever order a header click had set, and the total
    // covers just the charges listed.
    charges_->set_rows(lists_.charges);
    charges_total_->setText(format_picture(total_of(lists_.charges), u"99,999,999,999.99").trimmed() + " zł");
    show_payments();
}

// Sorts a copy and leaves lists_ in key order, so that going back to key order needs no sorting.
void NoteBuilderDialog::order_charges(bool by_amount)
{
    // The analysis leaves the charges in key order.
    std::vector<SettlementItem> rows = lists_.charges;
    // The sort is stable, so charges of equal amount stay in key order among themselves.
    if (by_amount)
        std::ranges::stable_sort(rows, {}, [](const SettlementItem& item) { return item.line.kwota; });
    charges_->set_rows(std::move(rows));
    // New rows can change the current charge, and payments_ must follow it.
    show_payments();
}

// Keeps payments_ in step with the current charge. take_charge() uses payments_ without checking
// whose they are, so whatever moves the current row has to end here. With no current charge the
// list is empty.
void NoteBuilderDialog::show_payments()
{
    payments_.clear();
    if (const auto charge = charges_->current()) {
        std::vector<Refusal> refusals;
        // Refusals are gathered during the calculation and shown afterwards, one message each; the
        // payments returned are listed all the same.
        payments_ = charge_payments(lists_, *charge, share_.settings.interest, &refusals);
        for (const Refusal& refusal : refusals)
            ui::message(refusal);
    }
    payment_grid_->set_rows(payments_);
}

void NoteBuilderDialog::take_charge()
{
    const auto charge = charges_->current();
    // A row with neither an amount nor a document is passed over; a zero amount with a document is
    // still taken.
    if (!charge || (charge->line.kwota.is_zero() && charge->line.dokument.trimmed().isEmpty()))
        return;
    // The count rises even when a note is already open, for instance from the buffer; open_note()
    // then keeps its lines and number.
    if (++taken_ == 1 || !note_)
        open_note();
    // From here on the account must not change, because printing and registering read it from
    // account_ and not from the lines.
    lock_accounts(true);
    for (ui::Button* button : note_buttons_)
        button->setEnabled(true);
    note_->push_back(note_line(*charge, payments_));
    show_note(note_->size() - 1);
    // Steps to the next charge, so that repeated presses take them one after another. With three
    // charges, row 0 leads to 1 and 1 to 2; at row 2 the test 3 < 3 fails and the selection stays.
    if (const auto row = charges_->current_index(); row && *row + 1 < lists_.charges.size()) {
        charges_->go_to_index(*row + 1);
        show_payments();
    }
}

void NoteBuilderDialog::open_note()
{
    // The number is proposed only when a note is really opened, so a number corrected by the user
    // survives later calls.
    if (!note_) {
        note_.emplace();
        note_number_->set_value(propose_note_number(share_.book));
    }
    show_note(std::nullopt);
}

// Brings the grid, the entry fields and the value label in line with note_, so each change to the
// note ends here. An index outside the note is ignored, which remove_line() relies on.
void NoteBuilderDialog::show_note(std::optional<size_t> row)
{
    lines_->set_rows(note_ ? *note_ : std::vector<NoteLine>());
    if (row && note_ && *row < note_->size())
        lines_->go_to_index(*row);
    load_line();
    value_->setText("Wartość noty: " + format_picture(note_ ? note_interest(*note_) : Amount(), u"9,999,999.99") +
                    " zł");
}

// With no current line a default NoteLine blanks the fields.
void NoteBuilderDialog::load_line()
{
    const NoteLine line = lines_->current().value_or(NoteLine{});
    symbol_->set_value(line.symbol);
    // The field holds 20 characters; correct_line() restores the longer text from the note.
    document_->set_value(line.dokument.left(20));
    date_->set_value(line.z_dnia);
    due_->set_value(line.termin);
    amount_->set_value(line.kwota);
    interest_->set_value(line.odsetki);
    paid_->set_value(line.data_zapl);
}

// Leaves rekord and source unset, as there are no fields for them; correct_line() carries them
// over from the line it replaces.
NoteLine NoteBuilderDialog::typed_line() const
{
    return {.symbol = symbol_->value().trimmed(),
            .dokument = document_->value(),
            .z_dnia = date_->value(),
            .kwota = amount_->value(),
            .termin = due_->value(),
            .data_zapl = paid_->value(),
            .odsetki = interest_->value()};
}

void NoteBuilderDialog::correct_line()
{
    const auto row = lines_->current_index();
    if (!note_ || !row || *row >= note_->size())
        return;
    NoteLine& line = (*note_)[*row];
    const NoteLine typed = typed_line();
    // A typed document of 20 characters must not cut the longer text taken from the charge.
    const QString document = line.dokument.startsWith(typed.dokument) ? line.dokument : typed.dokument;
    // The rekord and source of the old line are kept, so a corrected line does not lose its tie to
    // where it came from.
    line = NoteLine{typed.symbol,    document,      typed.z_dnia, typed.kwota, typed.termin,
                    typed.data_zapl, typed.odsetki, line.rekord,  line.source};
    show_note(*row);
}

void NoteBuilderDialog::add_line()
{
    // Opening a note shows its lines and loads the fields from the current one, so the typed line is read first.
    const NoteLine typed = typed_line();
    open_note();
    note_->push_back(typed);
    show_note(note_->size() - 1);
}

void NoteBuilderDialog::remove_line()
{
    const auto row = lines_->current_index();
    if (!note_ || !row || *row >= note_->size())
        return;
    note_->erase(note_->begin() + qsizetype(*row));
    // The line that moved up becomes current, or the new last one: with three lines, removing row
    // 0 shows row 0 and removing row 2 shows row 1. When the note becomes empty, size() - 1 wraps
    // to the largest size_t, which show_note() rejects.
    show_note(*row < note_->size() ? *row : note_->size() - 1);
}

// Fills the interest field only; the note changes when the line is then corrected or added. On a
// refusal the field keeps its value.
void NoteBuilderDialog::compute_interest()
{
    const auto interest = one_ods(share_.settings.interest, due_->value(), paid_->value(), amount_->value());
    if (!interest)
        return ui::message(interest.refusal());
    interest_->set_value(*interest);
}

void NoteBuilderDialog::take_buffer()
{
    // Buffer lines are added after those already on the note, and the buffer itself is left as it
    // is.
    open_note();
    for (const NoteLine& line : printed_lines(buffer_.lines))
        note_->push_back(line);
    show_note(0);
}

// Also the last step of a registration. It unlocks the accounts and disables the note buttons,
// which take_charge() enables again. The number field keeps its value until open_note() proposes a
// new one.
void NoteBuilderDialog::discard_note()
{
    taken_ = 0;
    note_.reset();
    show_note(std::nullopt);
    lock_accounts(false);
    for (ui::Button* button : note_buttons_)
        button->setEnabled(false);
}

void NoteBuilderDialog::print()
{
    // The sum of interest is tested, not the number of lines, so a note whose lines all have zero
    // interest is refused too.
    if (!note_ || note_interest(*note_).is_zero())
        return ui::message(nic_z_tego("Nie bardzo jest co drukować..."));
    // What is printed is what stays on the note, so that a registration covers the printed lines alone.
    std::erase_if(*note_, [](const NoteLine& line) { return line.odsetki.is_zero(); });
    show_note(0);
    const SettledAccount shown = account_.value_or(SettledAccount{});
    print_note(share_, {.numer = note_number_->value(),
                        .data_noty = note_date_->value(),
                        .konto = shown.konto,
                        .addressee = shown.nazwa,
                        .lines = *note_});
}

void NoteBuilderDialog::register_note()
{
    if (!note_ || note_interest(*note_).is_zero())
        return ui::message(nic_z_tego("Nie bardzo jest co rejestrować..."));
    const SettledAccount shown = account_.value_or(SettledAccount{});
    // The qualification is needed, because the member of the same name hides the free function.
    // The lines go in as they stand; those without interest are dropped only by print().
    qal::register_note(
        share_.book,
        {.user = share_.user, .moment = share_.clock.now(), .std_cent_odb = share_.settings.general.std_cent_odb},
        {.numer = note_number_->value(),
         .data_noty = note_date_->value(),
         .konto = shown.konto,
         .contractor = (shown.nazwa[0].trimmed() + " " + shown.nazwa[1].trimmed()).trimmed()},
        *note_);
    // The discard has to come first, since it unlocks the account list in which the next account
    // is then chosen.
    discard_note();
    accounts_->choose_next();
}

void NoteBuilderDialog::show_journal()
{
    // Looks for the account's rows in the book first, so that the journal is not opened empty.
    if (!account_ || !share_.book.rows(zapisy3).key(account_->konto).exists())
        return ui::message(nic_z_tego("Nie znalazłem żadnych zapisów...."));
    EntryListDialog(share_.book, share_.user, share_.settings, account_->konto, dek_obj_).run();
    // Entries may have changed while the journal was open, so the charges are paired afresh.
    analyse();
}

void NoteBuilderDialog::write_letter(bool demand)
{
    if (!account_)
        return;
    // The note lists the paid invoices; a letter states what is still open today, from the book's amounts, and
    // pairing for it marks nothing.
    const AccountSettlement open =
        analyse_account(share_.book, Stamp::of(share_.user, share_.clock), SettlementRules(share_.settings.settlements),
                        {.as_of = as_of_, .stamp = false}, account_->konto);
    if (demand)
        PaymentDemandDialog(share_, open, as_of_).run();
    else
        BalanceConfirmationDialog(share_, SettlementKind::receivables, open, as_of_).run();
    analyse();
}

// While a note is being built the list, its refresh and its filter are all blocked, as each could
// replace the account under the note. The green discard button shows the way out.
void NoteBuilderDialog::lock_accounts(bool locked)
{
    accounts_->set_locked(locked);
    refresh_->setEnabled(!locked);
    nonzero_only_->setEnabled(!locked);
    discard_->back_colour(locked ? ui::colour::green : neutral);
}

} // namespace qal
