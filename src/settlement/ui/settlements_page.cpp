/*
 * Runs the settlements page: choosing a kind lists its accounts, choosing an account shows its
 * details, and analysing it fills the charge and payment lists. The analysis, the marks and the
 * selected key live in work_, which both lists are given, while kind_, account_ and currency_
 * decide what the next analysis covers. Connecting, moving and changing a key work on the book and
 * on work_ together, and a refusal leads to a fresh analysis. Choosing another account drops the
 * analysis, so these actions do nothing until analyse() has run again.
 */
#include "settlement/ui/settlements_page.h"

#include "platform/values/clock.h"
#include "platform/values/picture.h"
#include "settlement/additional_entries.h"
#include "settlement/operations.h"
#include "settlement/ui/additional_entry_dialog.h"
#include "settlement/ui/balance_confirmation_dialog.h"
#include "settlement/ui/entry_list_dialog.h"
#include "settlement/ui/key_dialog.h"
#include "settlement/ui/payment_demand_dialog.h"
#include "settlement/ui/settlement_report_dialog.h"
#include "settlement/ui/settlement_settings_dialog.h"
#include "settlement/ui/settlement_share.h"
#include "shell/currency.h"
#include "shell/program_state.h"
#include "shell/settings/year_settings.h"
#include "shell/tables/chart.h"
#include "shell/user.h"

#include <QApplication>
#include <QPointer>

namespace qal {
namespace {

const QColor neutral{224, 223, 227};
const QColor currency_grey{127, 127, 127};
constexpr int smallest_font = 7;
constexpr int largest_font = 12;
constexpr int clipboard_lines_listed = 25;

/// Disables the page and shows the wait line while the lists are built or paired. The focus comes back to where it
/// was, so that the keyboard carries on from the control that started the work.
class Busy {
public:
    // focused_ is read in the initialiser list, before the body disables the page, because Qt
    // takes the focus from a widget that is disabled.
    Busy(QWidget* page, const QString& text) : page_(page), focused_(QApplication::focusWidget()), line_(text)
    {
        page_->setEnabled(false);
    }
    ~Busy()
    {
        // The page is enabled first, since a disabled widget cannot take the focus. The QPointer
        // turns null if the widget was deleted during the work, and then nothing is focused.
        page_->setEnabled(true);
        if (focused_)
            focused_->setFocus();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

    Progress progress() { return line_.progress(); }

private:
    QWidget* page_;
    QPointer<QWidget> focused_;
    ui::WaitLine line_;
};

/// The synthetic accounts of one kind, each followed by a comma; those in `shown` already are left out.
QString prefix_list(const std::vector<QString>& synthetics, const QString& shown = {})
{
    // Codes containing a space are skipped. With synthetics 201 and 202 and "201," already in
    // `shown`, the result is "202,". The comma is part of what is searched for, so `shown` must be
    // in this same comma-ended form.
    QString text;
    for (const QString& synthetic : synthetics)
        if (!synthetic.contains(u' ') && !shown.contains(synthetic + ","))
            text += synthetic + ",";
    return text;
}

Dokum clipboard_line(const Zapis& line)
{
    // recno is left to mark_and_copy, which knows the line's position in the clipboard. The
    // document number is cut to its first 20 characters.
    Dokum copy;
    copy.konto = line.konto;
    copy.kwota = line.kwota;
    copy.strona = line.strona;
    copy.symbol_k = line.symbol_k;
    copy.dokument_k = line.dokument_k.left(20);
    copy.z_dnia_k = line.z_dnia_k;
    copy.opis = line.opis;
    copy.opis_2 = line.opis_2;
    return copy;
}

} // namespace

SettlementsPage::SettlementsPage(const SettlementShare& share, HelpSlot tev_help)
    : Page("pg_rozl"), share_(share), tev_help_(std::move(tev_help)),
      receivables_(ui::button("bt_nal", "Należności", [this] { choose_kind(SettlementKind::receivables); })),
      payables_(ui::button("bt_zob", "Zobowiązania", [this] { choose_kind(SettlementKind::payables); })),
      accounts_(new AccountListView([this](const SettledAccount* account, bool analysing) {
          choose_account(account);
          if (analysing)
              analyse();
      })),
      analyse_(ui::button("bt_pok", "przelicz rozrachunki", [this] { analyse(); })->enabled(false))
{
    // Both lists get the same handlers, bound to their own side; right_click stays empty for
    // charges and is filled in for payments alone.
    const auto handlers = [this](List list) {
        SettlementListView::Handlers made{
            .select = [this, list](const SettlementItem& item) { select_row(list, item); },
            .mark = [this](const SettlementItem& item) { mark_and_copy(item); },
            .right_click = {},
            .change_key = [this, list] { change_key(list); },
            .move = [this, list] { move(list); },
        };
        if (list == List::payments)
            made.right_click = [this](const SettlementItem& item) { right_click_payment(item); };
        return made;
    };
    charges_ = new SettlementListView(List::charges, work_, handlers(List::charges));
    payments_ = new SettlementListView(List::payments, work_, handlers(List::payments));
    for (int button = 0; button < 3; ++button)
        currencies_[button] =
            ui::button(QString("bw_%1").arg(button + 1), QStringList{"PLN", "EUR", "USD"}[button], [this, button] {
                choose_currency(button);
            })->enabled(false);
    for (ui::Button* button : {receivables_, payables_, currencies_[0], currencies_[1], currencies_[2]})
        button->back_colour(neutral);
    as_of_->with(share_.clock.today())->on_typed([this] { show_date_colour(); })->on_leave([this] {
        show_date_colour();
    });
    balance_->setText("000,000,000.00");

    share_.restore(share_.settings.settlements);
    set_content(ui::column({
        ui::row({ui::grow(account_side(), 5), ui::grow(contractor_side(), 4)}),
        ui::grow(lists()),
    }));
    fill_prefix_labels();
}

ui::Item SettlementsPage::account_side()
{
    ui::Button* options = ui::button("Command1", "opcje", [this] {
                              SettlementSettingsDialog(share_).run();
                              fill_prefix_labels();
                          })->tip("Lista kont podlegających analizie");
    return ui::column({
        ui::row({receivables_, payables_, ui::space(), options, ui::stretch()}),
        ui::row({"Konta należności", receivable_prefixes_, ui::space(), "Konta zobowiązań", payable_prefixes_,
                 ui::stretch()}),
        nonzero_only_,
        ui::grow(accounts_),
    });
}

ui::Item SettlementsPage::contractor_side()
{
    ui::Items currency_row{"Waluta"};
    for (ui::Button* button : currencies_)
        currency_row.push_back(button);
    currency_row.insert(currency_row.end(),
                        {currency_label_, ui::stretch(), "W buforze", clipboard_count_,
                         ui::button("bt_buf", "czyść buf.", [this] { clear_clipboard(); })->tip("Wyczyść bufor"),
                         ui::space(), ui::button("Command4", "<", [this] { change_font(-1); })->compact(),
                         ui::button("Command5", ">", [this] { change_font(1); })->compact()});
    if (tev_help_)
        currency_row.push_back(ui::button("Command104", "?", [this] { tev_help_("ROZLICZ"); })->compact());
    return ui::column({
        address_,
        address_2_,
        balance_,
        ui::row({analyse_, ui::space(), "Stan na dzień", as_of_, ui::space(), unpaired_, ui::stretch(),
                 ui::button("Command2", "raporty", [this] { open_reports(); }), confirmation_, demand_,
                 ui::button("bt_dzienn", "pokaż dziennik", [this] { show_journal(); })}),
        ui::row(currency_row),
        ui::stretch(),
    });
}

ui::Item SettlementsPage::lists()
{
    ui::Button* connecting = ui::button("bt_con", "połącz", [this] { connect(); });
    return ui::row({ui::grow(charges_), ui::column({ui::stretch(), connecting, ui::stretch()}), ui::grow(payments_)});
}

void SettlementsPage::activated()
{
    // With multi-currency settlement on, the page is left as it is. With it off, which the options
    // dialog may have changed meanwhile, the currency goes back to PLN and a chosen account is
    // analysed again.
    if (share_.settings.settlements.nal_wal != 0)
        return;
    for (ui::Button* button : currencies_)
        button->setEnabled(false);
    currency_ = "PLN";
    currency_label_->setText(currency_);
    set_text_colour(currency_label_, currency_grey);
    if (kind_ && account_)
        analyse();
}

void SettlementsPage::choose_kind(SettlementKind kind)
{
    receivables_->back_colour(kind == SettlementKind::receivables ? ui::colour::green : neutral);
    payables_->back_colour(kind == SettlementKind::payables ? ui::colour::green : neutral);
    accounts_->blank();
    for (ui::Button* button : currencies_)
        button->setEnabled(false);
    if (share_.settings.settlements.nal_wal == 0)
        currency_ = "PLN";

    // The inner scope ends the busy state before the accounts are shown, so the page is enabled
    // and has its focus back when show_accounts runs. kind_ is set by then too, as choose_account
    // needs it to offer the balance and the letters.
    std::vector<SettledAccount> list;
    {
        const Busy busy(this, "Inicjowanie listy kont rozrachunkowych, czekaj...");
        kind_ = kind;
        const SettlementRules rules(share_.settings.settlements);
        list = settled_accounts(share_.book, rules, {.kind = kind, .nonzero_only = nonzero_only_->value()});
    }
    accounts_->show_accounts(std::move(list));
}

void SettlementsPage::choose_account(const SettledAccount* account)
{
    // The old analysis, its marks and the selected key go first, so that nothing of the previous
    // account can be connected or moved. A null account means that none is chosen: the action
    // buttons stay disabled and akt_knt keeps its last value.
    work_ = {};
    charges_->blank();
    payments_->blank();
    account_.reset();
    if (account)
        account_ = *account;
    const ChosenAccount chosen = ChosenAccount::of(share_.book, account);
    const SettledAccount& shown = chosen.account;
    address_->set_value(chosen.contractor());
    QStringList names;
    for (const QString& line : shown.nazwa)
        names.push_back(line);
    address_2_->set_value(shown.konto.text() + "   " + shown.opis + "\n" + names.join(' ') +
                          (shown.nip.isEmpty() ? QString() : "   NIP: " + shown.nip));
    if (account)
        share_.akt_knt = account->konto;

    balance_->clear();
    analyse_->setEnabled(false);
    confirmation_->setEnabled(false);
    demand_->setEnabled(false);
    if (!account || !kind_)
        return;
    // Two separate conditions: a row in `chosen` allows the balance and both letters, while
    // has_lines allows the analysis. The balance of receivables is labelled Wn, that of payables
    // Ma.
    if (chosen.row) {
        confirmation_->setEnabled(true);
        demand_->setEnabled(true);
        const Side side = *kind_ == SettlementKind::receivables ? Side::wn : Side::ma;
        balance_->setText("Saldo konta: " + chosen.balance(*kind_) + "  " + side.text() + " zł");
    }
    analyse_->setEnabled(chosen.has_lines);
}

void SettlementsPage::analyse()
{
    // Without a kind and an account this returns quietly, so callers need not check. The analysis
    // starts from an empty work_, which drops the marks and the selected key; the remembered rows
    // are kept outside it and survive.
    if (!kind_ || !account_)
        return;
    const SettlementSettings& settings = share_.settings.settlements;
    // The currency is passed only when nal_wal is 1 and is empty otherwise. A ticked unpaired_
    // hides nothing; unticked, settled items are hidden.
    const PairingOptions options{
        .kind = *kind_,
        .as_of = as_of_->value(),
        .currency = settings.nal_wal == 1 ? currency_ : QString(),
        .hide = unpaired_->value() ? Hide::nothing : Hide::settled,
    };
    {
        Busy busy(this, "Analiza konta " + account_->konto.text() + ", czekaj...");
        work_ = {};
        work_.lists = analyse_account(share_.book, Stamp::of(share_.user, share_.clock), SettlementRules(settings),
                                      options, account_->konto, busy.progress());
    }
    // The first button stays PLN and the others take the found currencies in order: with EUR alone
    // found, the captions are PLN, EUR and empty, and the third button is disabled.
    if (settings.nal_wal == 1) {
        const std::vector<QString>& found = work_.lists.currencies;
        for (size_t button = 0; button < currencies_.size(); ++button) {
            const QString caption = button == 0 ? "PLN" : button <= found.size() ? found[button - 1] : QString();
            currencies_[button]->setText(caption);
            currencies_[button]->setEnabled(!caption.isEmpty());
        }
    }
    show_lists();
}

void SettlementsPage::show_lists()
{
    // This draws from work_ without analysing, so connect() and move() can call it once they have
    // updated the lists. The flag set here is what lets them and change_key() act.
    work_.shown = true;
    charges_->show_rows(remembered_charge_);
    payments_->show_rows(remembered_payment_);
    charges_->clear_panel();
    payments_->clear_panel();
    show_clipboard_count();
}

void SettlementsPage::choose_currency(int button)
{
    currency_ = currencies_[button]->text();
    currency_label_->setText(currency_);
    set_text_colour(currency_label_, is_zloty(currency_) ? currency_grey : ui::colour::red);
    analyse();
}

void SettlementsPage::select_row(List list, const SettlementItem& item)
{
    // The key is set before the redraw, so that rows of both lists with the same key answer to
    // is_selected. The row remembered below is what show_lists() hands back to the list after a
    // later analysis.
    work_.selected = item.key;
    redraw_lists();
    view(list).load_panel();
    (list == List::charges ? remembered_charge_ : remembered_payment_) = view(list).current();
}

void SettlementsPage::mark_and_copy(const SettlementItem& item)
{
    if (!work_.marked.erase(item.sequence))
        work_.marked.insert(item.sequence);
    share_.clipboard.buf.push_back(clipboard_line(item.line));
    // The size is read after the line is added, so the numbers start from 1: the third line gets
    // recno 3.
    share_.clipboard.buf.back().recno = std::ssize(share_.clipboard.buf);
    redraw_lists();
}

void SettlementsPage::connect()
{
    if (!work_.shown)
        return;
    // The chosen rows are recorded before go_to moves the lists below; the check, the offered key
    // and the connection all use this same record.
    ChosenRows chosen{
        .marked_charges = work_.marked_rows(List::charges),
        .marked_payments = work_.marked_rows(List::payments),
        .current_charge = charges_->current(),
        .current_payment = payments_->current(),
    };
    for (const List list : {List::charges, List::payments})
        if (const std::vector<size_t> marked = work_.marked_rows(list); !marked.empty())
            view(list).go_to(marked.front());

    // A refusal ends the work with a message, while unequal sums can still be connected if the
    // user agrees. Nothing is connected until a key is chosen in the dialog.
    const auto sums = check_connection(work_.lists, chosen);
    if (!sums)
        return ui::message(sums.refusal());
    if (!sums->agree() &&
        !ui::ask("Do połączenia powinieneś wskazać pozycje lub grupy zgodne kwotowo... połączyć mimo wszystko?",
                 sums->question_title()))
        return;
    KeyDialog dialog(key_to_offer(work_.lists, chosen));
    if (!dialog.run() || !dialog.choice())
        return;
    // The qal:: prefix is needed because the member connect hides the free function.
    if (const auto connected =
            qal::connect(share_.book, Stamp::of(share_.user, share_.clock), work_.lists, chosen, *dialog.choice());
        !connected)
        return refuse_and_analyse(connected.refusal());
    // The lists are shown again without a new analysis, so the marks must be cleared here.
    work_.marked.clear();
    show_lists();
}

void SettlementsPage::move(List from)
{
    const auto row = view(from).current();
    if (!work_.shown || !row)
        return;
    if (const auto done =
            move_to_other_list(share_.book, Stamp::of(share_.user, share_.clock), work_.lists, from, *row);
        !done)
        return refuse_and_analyse(done.refusal());
    // The moved row arrived last.
    const std::vector<SettlementItem>& to = work_.lists.list(other_list(from));
    // The largest sequence finds it: with sequences 4, 9 and 6 its place is 1. That place becomes
    // the remembered row of the receiving list, while the list it left keeps the old place; an
    // empty receiving list remembers none.
    const auto moved = std::ranges::max_element(to, {}, &SettlementItem::sequence);
    (from == List::charges ? remembered_charge_ : remembered_payment_) = *row;
    (from == List::charges ? remembered_payment_ : remembered_charge_) =
        moved == to.end() ? std::nullopt : std::optional(size_t(moved - to.begin()));
    show_lists();
}

void SettlementsPage::change_key(List list)
{
    SettlementListView& shown = view(list);
    const auto row = shown.current();
    // Only a row loaded into the panel gets its key: a blank panel would blank the line's key unasked.
    if (!work_.shown || !row || !shown.shows_in_panel(*row))
        return;
    // The place returned, not the old row, is shown and loaded into the panel, so the panel
    // follows the line if the change has moved it.
    const auto place = qal::change_key(share_.book, work_.lists, list, *row, shown.typed_key());
    if (!place)
        return refuse_and_analyse(place.refusal());
    shown.show_rows(*place);
    shown.load_panel();
}

void SettlementsPage::refuse_and_analyse(const Refusal& refusal)
{
    ui::message(refusal);
    analyse();
}

void SettlementsPage::right_click_payment(const SettlementItem& item)
{
    const Zapis& line = item.line;
    if (!kind_ || line.rok == 0 || line.miesiac == 0)
        return;
    Book& book = share_.book;
    // An additional entry that has compensating entries is offered for removal, and answering no
    // leaves everything as it is. Other payment lines open the entry dialog.
    if (item.source == Source::additional && has_compensating_entries(book, line)) {
        if (!ui::ask("Czy chcesz usunąć zapis dodatkowy na kwotę: " + str(line.kwota, 12, 2).trimmed() + " zł?",
                     "Gotów do usunięcia zapisu..."))
            return;
        remove_compensating_pair(book, line.recno);
    } else {
        AdditionalEntryDialog(book, *kind_, line).run();
    }
    // The lists are built again even if the dialog was cancelled. show_lists() clears the panels,
    // so they are loaded afterwards.
    analyse();
    charges_->load_panel();
    payments_->load_panel();
}

void SettlementsPage::show_journal()
{
    if (!account_ || !share_.book.rows(zapisy3).key(account_->konto).exists())
        return ui::message(nic_z_tego("Nie znalazłem żadnych zapisów...."));
    EntryListDialog(share_.book, share_.user, share_.settings, account_->konto, dek_obj_).run();
}

void SettlementsPage::write_letter(bool demand)
{
    if (!kind_ || !account_ || account_->konto.is_none() || (demand && *kind_ != SettlementKind::receivables))
        return;
    // What the lists show may be another account's, or of another day or currency, by now.
    analyse();
    if (demand)
        PaymentDemandDialog(share_, work_.lists, as_of_->value()).run();
    else
        BalanceConfirmationDialog(share_, *kind_, work_.lists, as_of_->value()).run();
}

void SettlementsPage::open_reports()
{
    // A kind is required, an account is not: without one the reports get an empty Account.
    if (!kind_)
        return ui::message(
            nic_z_tego("Wskaż jakieś konto lub przynajmniej wybierz 'należności' czy 'zobowiązania'..."));
    raps_nal(share_, *kind_, accounts_->accounts(), account_ ? account_->konto : Account());
}

void SettlementsPage::clear_clipboard()
{
    QStringList lines;
    for (const Dokum& line : share_.clipboard.buf) {
        // The limit is checked before a line is added, so 25 lines are listed in full and
        // "itd....." stands for the rest from the 26th on.
        if (lines.size() == clipboard_lines_listed) {
            lines.push_back("itd.....");
            break;
        }
        lines.push_back(line.konto.text() + "  " + line.strona.text() + "  " + str(line.kwota, 16, 2).trimmed());
    }
    const QString list = lines.isEmpty() ? "bufor jest pusty..." : lines.join('\n');
    if (!ui::ask("Bufor:\n" + list + "\n\nCzy mam go wyczyścić?", "Na pewno?"))
        return;
    share_.clipboard.buf.clear();
    show_clipboard_count();
}

void SettlementsPage::change_font(int step)
{
    // The charge list's size is the reference for both lists, so they stay equal. At 12 points a
    // step of 1 is clamped to 12, and at 7 a step of -1 to 7.
    const int points = std::clamp(charges_->font_size() + step, smallest_font, largest_font);
    charges_->set_font_size(points);
    payments_->set_font_size(points);
}

void SettlementsPage::redraw_lists()
{
    charges_->redraw();
    payments_->redraw();
    show_clipboard_count();
}

void SettlementsPage::fill_prefix_labels()
{
    const SettlementRules rules(share_.settings.settlements);
    // The receivables text is passed on below so that an account in both groups is listed once,
    // under receivables.
    const QString receivables = prefix_list(rules.receivables);
    receivable_prefixes_->setText(receivables);
    payable_prefixes_->setText(prefix_list(rules.payables, receivables));
}

void SettlementsPage::show_date_colour()
{
    as_of_->text_colour(as_of_->value() == share_.clock.today() ? ui::colour::black : ui::colour::red);
}

void SettlementsPage::show_clipboard_count()
{
    clipboard_count_->setText(QString::number(share_.clipboard.buf.size()));
}

} // namespace qal
