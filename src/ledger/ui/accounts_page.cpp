#include "ledger/ui/accounts_page.h"

#include "ledger/account_composer.h"
#include "ledger/account_deletion.h"
#include "ledger/account_editing.h"
#include "ledger/account_helpers.h"
#include "ledger/accounts.h"
#include "ledger/ui/account_card_window.h"
#include "ledger/ui/account_strips.h"
#include "ledger/ui/address_dialog.h"
#include "ledger/ui/main_window.h"
#include "ledger/ui/pickers.h"
#include "ledger/ui/station_buttons.h"
#include "shell/context.h"
#include "shell/dates.h"
#include "shell/numbers.h"

namespace qal {
namespace {

constexpr QStringView glob_mask = u"99,999,999,999.99";

QString indented(const Konto& row, const QString& text)
{
    return QString(2 * (row.konto.level() - 1), u' ') + text;
}

ui::CellStyle level_style(const Konto& row)
{
    const int level = row.konto.level();
    return {level_colour(level), {}, false, 11 - level};
}

} // namespace

AccountsPage::AccountsPage(MainWindow& window)
    : ChartPage("konta"), window_(window), book_(window.context().book()), user_(window.context().user),
      restricted_(window.context().root_settings.restricted), general_(window.context().settings.general),
      flags_(window.context()),
      strips_(new AccountStrips(
          window.view().tb_syn,
          // The nearest account, so that a segment deleted since the window opened does not jam the strip.
          [this](const QString& synthetic) { jump(chart(ChartOrder::number).from(synthetic).first()); },
          [this](const QString& first) {
              jump(chart(ChartOrder::number).key(Account::from_segments(current_account().synthetic(), first)).first());
          }))
{
    flags_.glob_nazwy = 1;
    glob_zob_->set_value(1);
    grid_->row_style(level_style)
        ->on_select([this](const Konto&) { follow(); })
        ->on_enter([this](const Konto&) { open_card(); })
        ->on_double_click([this](const Konto&) {
            keep_order_ = true;
            open_card();
        })
        ->on_right_click([this](const Konto& row) { show_menu(row); })
        ->on_typed("Tt", [this] { set_dictionary_flag(YesNo::yes); })
        ->on_typed("Nn", [this] { set_dictionary_flag(YesNo::no); });
    set_content(ui::column({ui::grow(grid_), strips_, search_row(), options_row()}));
    ui::on(this, ui::Gesture::click, [this] { grid_->fit_columns(); });
    set_up();
}

AccountsPage::~AccountsPage() = default;

AccountsPage::Columns AccountsPage::columns()
{
    const auto number = [](const Konto& row) { return indented(row, fun_ko(row.konto)); };
    const auto description = [this](const Konto& row) { return indented(row, def_ops(book_, row, flags_.glob_nazwy)); };
    Columns near = figure_columns("Bil.otw.", &PeriodFigures::zbo);
    Columns far = figure_columns("Obr.mies.", &PeriodFigures::zom);
    if (glob_zob_->value() == 1)
        std::swap(near, far);
    Columns balance = figure_columns("SALDO", &PeriodFigures::zsa);
    for (ui::Column<Konto>& column : balance)
        column.bold().header_colour(ui::colour::red);

    const Columns parts[] = {
        {ui::Column<Konto>("Konto", 115, number).on_header([this] { sort(ChartOrder::number, ui::colour::red); }),
         ui::Column<Konto>("Opis konta", 290, description).on_header([this] {
             sort(ChartOrder::description, ui::colour::red);
         })},
        near,
        figure_columns("Obr.roku", &PeriodFigures::zor),
        balance,
        {{"info", 36, [this](const Konto& row) { return account_info(book_, row); }},
         {"Knt.bis.", 105, &Konto::konto_bis}},
        far,
        {{"Uwagi", 380, [this](const Konto& row) { return fun_uwag(book_, row.konto); }},
         {"Rdz.", 36, &Konto::rodzaj},
         {"Typ", 36, &Konto::rodzaj_2}},
    };
    Columns all;
    for (const Columns& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

AccountsPage::Columns AccountsPage::figure_columns(const QString& header, Sides PeriodFigures::*figure) const
{
    Columns pair;
    for (const Side side : {Side::wn, Side::ma}) {
        const auto text = [this, figure, side](const Konto& row) {
            if (!may_see(row.konto))
                return QString();
            const PeriodFigures figures = open_month_figures(book_, row, window_.view().next_month, measure());
            return transzero((figures.*figure)[side], glob_mask).trimmed();
        };
        pair.emplace_back(header + u' ' + side.text(), 112, text, ui::Align::right);
    }
    return pair;
}

ui::Item AccountsPage::search_row()
{
    by_number_->on_click([this] { sort(ChartOrder::number, ui::colour::green); });
    by_description_->on_click([this] { sort(ChartOrder::description, ui::colour::green); });
    search_->chars_wide(32)->on_typed([this] { search(); })->on_leave([this] { show_key(); });
    search_->on_enter([this] { grid_->focus(); });

    const MainWindowSlots& plugs = window_.plugs();
    if (plugs.show_crm) {
        crm_ = ui::button("bt_crm", "CRM", [this, &plugs] {
                   plugs.show_crm(current_account(), grid_->current().value_or(Konto()).opis);
               })->enabled(false);
    }
    const auto print = [this, &plugs] {
        plugs.print_chart();
        reread();
    };
    return ui::row({
        "Porządek:",
        by_number_,
        by_description_,
        ui::space(),
        ui::button("bk16", "< G", [this] { jump(chart(ChartOrder::number).first()); })->chars_wide(4)->no_tab_stop(),
        ui::button("bk17", "D >", [this] { jump(chart(ChartOrder::number).last()); })->chars_wide(4)->no_tab_stop(),
        ui::space(),
        "Szukaj:",
        search_,
        ui::button("bt_seek", ">>>", [this] { pick(); })->chars_wide(5),
        ui::stretch(),
        ui::button("bt_pok_zap", "pokaż", [this] { open_card(); }),
        plugs.print_chart ? ui::button("bt_drk", "WYDRUKI", print) : nullptr,
        crm_,
        ui::button("Command2", "usuń", [this] { remove_current(); }),
    });
}

ui::Item AccountsPage::options_row()
{
    ui::Items row;
    for (ui::OptionGroup* options : {month_, glob_second_, glob_zob_, description_}) {
        options->on_change([this] {
            window_.view().next_month = month_->value() == 1;
            flags_.glob_nazwy = description_->value() + 1;
            window_.show_month();
            set_up();
            grid_->setFocus();
        });
        row.insert(row.end(), {options, ui::space(36)});
    }
    return ui::row(row);
}

Query<Konto> AccountsPage::chart(ChartOrder order) const
{
    return chart_in(book_, order, window_.view().show_deleted);
}

Measure AccountsPage::measure() const
{
    return glob_second_->value() == 1 ? Measure::parallel : Measure::money;
}

bool AccountsPage::may_see(const Account& account) const
{
    return let_see(user_, restricted_, account);
}

Account AccountsPage::current_account() const
{
    return grid_->current().value_or(Konto()).konto;
}

void AccountsPage::activated()
{
    std::exchange(keep_order_, false) ? reread() : set_up();
    grid_->setFocus();
}

void AccountsPage::set_up()
{
    grid_->set_columns(columns())->back_colour(general_.std_bcol);
    set_order(ChartOrder::number);
    reread();
}

void AccountsPage::reread()
{
    const Month active = book_.active_month();
    month_->option(0)->setText(mies(active.month));
    month_->option(1)->setText(mies(active.next().month));
    // A new query rather than a refresh, as the view of deleted rows may have been switched.
    grid_->set_query(chart(order_), ui::Place::keep);
    // Out of sight the page must not tell the journal what to show.
    if (isVisible())
        follow();
    show_analytic_strip();
}

void AccountsPage::rewind()
{
    grid_->go_first();
    set_up();
}

void AccountsPage::close_card()
{
    pkn_obj_.close();
}

void AccountsPage::set_order(ChartOrder order, const QColor& light)
{
    if (std::exchange(order_, order) != order)
        grid_->set_query(chart(order), ui::Place::keep);
    by_number_->back_colour(order == ChartOrder::number ? light : unlit_button);
    by_description_->back_colour(order == ChartOrder::description ? light : unlit_button);
}

void AccountsPage::sort(ChartOrder order, const QColor& light)
{
    set_order(order, light);
    grid_->setFocus();
    show_key();
}

void AccountsPage::jump(const std::optional<Konto>& row)
{
    set_order(ChartOrder::number);
    if (row)
        grid_->go_to(*row);
    grid_->setFocus();
    follow();
}

void AccountsPage::follow()
{
    const Account account = current_account();
    if (strips_->start_at(account.synthetic())) {
        set_order(ChartOrder::number);
        show_analytic_strip();
    }
    if (crm_)
        crm_->setEnabled(!grid_->empty() && has_crm_records(book_, account));
    show_key();
}

void AccountsPage::show_analytic_strip()
{
    const QString synthetic = current_account().synthetic();
    strips_->show_analytic(
        synthetic, first_analytic_segments(chart(ChartOrder::number), synthetic, AccountStrips::analytic_count));
}

void AccountsPage::show_key()
{
    const Konto row = grid_->current().value_or(Konto());
    const LinesOn lines = grid_->empty() ? LinesOn::none : find_lines(book_, row.konto, window_.view().show_deleted);
    const QString key = lines == LinesOn::account ? row.konto.text() : row.konto.short_form();
    window_.view().seek_knt = lines == LinesOn::none ? QString() : key;

    constexpr std::array inks{ui::colour::black, ui::colour::red, ui::colour::blue};
    search_->text_colour(inks[static_cast<size_t>(lines)]);
    // Written into the field while the user types, the key would garble the rest of what they are looking for.
    if (window_.focusWidget() != search_)
        search_->set_value(order_ == ChartOrder::number ? key : row.konto.synthetic() + u'-' + row.opis);
}

void AccountsPage::search()
{
    // What stands behind the cursor is left over from the account shown before.
    const int cursor = search_->cursorPosition();
    search_->set_value(search_->text().left(cursor));
    search_->setCursorPosition(cursor);

    const auto landing = seek_account(book_, search_->value(), window_.view().show_deleted);
    if (!landing)
        return;
    grid_->go_to(landing->row);
    follow();
    set_order(landing->order);
}

void AccountsPage::pick()
{
    const Account current = grid_->empty() ? Account::none() : current_account();
    if (const auto chosen = get_konto(book_, current.level(), current, segment_of(current, current.level())))
        jump(find_account(book_, *chosen));
}

void AccountsPage::open_card()
{
    const auto row = grid_->current();
    if (!row || !may_see(row->konto))
        return;
    pkn_obj_.destroy();
    pkn_obj_.open(window_, *row, book_.active_month().year,
                  PokKonto::Surroundings{[this] { return measure(); },
                                         [this](const Konto& from, bool forwards) { return step(from, forwards); }});
}

std::optional<Konto> AccountsPage::step(const Konto& from, bool forwards)
{
    const auto visible = chart(order_).filter([this](const Konto& row) { return may_see(row.konto); });
    const auto next = forwards ? visible.after(from).first() : visible.before(from).last();
    if (next) {
        grid_->go_to(*next);
        follow();
    }
    return next;
}

void AccountsPage::set_dictionary_flag(YesNo flag)
{
    if (const auto row = grid_->current())
        if (const auto set = qal::set_dictionary_flag(book_, row->recno, flag); !set)
            refuse(set.refusal());
    grid_->refresh();
}

void AccountsPage::show_menu(const Konto& row)
{
    menu_->clear();
    const auto add = [this](const QString& name, const QString& caption, bool enabled, ui::Handler action) {
        QAction* item = menu_->add(caption, std::move(action));
        item->setObjectName(name);
        item->setEnabled(enabled);
    };
    const bool numbered = !row.konto.is_empty();
    add("bt_1", "Pokaż szczegóły", numbered, [this] { open_card(); });
    if (const auto& forecast = window_.plugs().forecast)
        add("bt_2", "Prognozowanie wyników", numbered, [forecast, row] { forecast(row.konto); });
    add("bt_3", "Skoryguj dane adresowe", numbered && row.rodzaj == AccountKind::settlement, [this, row] {
        kor_adr(book_, row);
        reread();
    });
    add("bt_4", "Usuń analityki bez obrotów", numbered, [this, row] { remove_idle(row.konto); });
    add("bt_0", "Ukryj menu", true, [] {});
    menu_->pop_up();
}

void AccountsPage::remove_current()
{
    const auto row = grid_->current();
    if (!row)
        return;
    Book& book = book_;
    const bool deleted_lines_count = window_.view().show_deleted;
    if (has_blank(row->konto) && ui::ask("Też tak myślę ale wciśnij 'TAK'", "Skasować?", {.default_no = true})) {
        if (const auto removed = remove_blank_account(book, *row); !removed)
            refuse(removed.refusal());
    } else {
        Result<> outcome = check_account_removable(book, row->konto, deleted_lines_count);
        if (outcome && ui::ask("Jesteś pewien?!", "Mogę usunąć...", {.default_no = true}))
            outcome = remove_account(book, *row, deleted_lines_count);
        if (!outcome)
            refuse(outcome.refusal());
    }
    reread();
}

void AccountsPage::remove_idle(const Account& parent)
{
    if (!ui::ask("Czy rzeczywiście chcesz usunąć z tego konta analityki nie posiadające zapisów?",
                 "Konto: " + parent.text(), {.default_no = true}))
        return;
    if (const auto removed = remove_idle_sub_accounts(book_, parent, window_.view().show_deleted); !removed)
        return refuse(removed.refusal());
    set_up();
}

} // namespace qal
