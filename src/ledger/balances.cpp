#include "ledger/balances.h"

#include "ledger/accounts.h"
#include "platform/values/error.h"

namespace qal {

namespace {

/// Marks an account that a turnover brought into the chart, so that somebody describes it.
constexpr const char* undescribed = "!!!";

/// Adds to a leaf's balance, which stays netted, and tells by how much each of its sides moved.
Sides add_netted(Sides& balance, Sides amount)
{
    const Sides before = balance;
    balance = (balance + amount).netted();
    return balance - before;
}

/// The figures agree with the journal only when they are read and written in the action that posts the lines.
Book& writing(Book& book)
{
    if (!book.writing())
        throw Error(ErrorKind::internal, "Obroty i salda zmienia się tylko wewnątrz transakcji zapisu.", book.path());
    return book;
}

/// Only the figures: writing the number and the description too would redo both indexes of the chart for every row.
void update_figures(Book& book, const Konto& row)
{
    using K = Konto;
    book.update(KONTA, row, &K::bilans_wn, &K::bilans_ma, &K::rok_wn, &K::rok_ma, &K::miesiac_wn, &K::miesiac_ma,
                &K::ms_new_wn, &K::ms_new_ma, &K::saldo_wn, &K::saldo_ma, &K::sal_new_wn, &K::sal_new_ma, &K::bil_i_wn,
                &K::bil_i_ma, &K::rok_i_wn, &K::rok_i_ma, &K::mies_i_wn, &K::mies_i_ma, &K::msi_new_wn, &K::msi_new_ma,
                &K::sal_i_wn, &K::sal_i_ma, &K::sli_new_wn, &K::sli_new_ma);
}

void update_figures(Book& book, const CalyRok& row)
{
    book.update(CALY_ROK, row);
}

} // namespace

template <class Row, class Figures>
Balances::Working<Row, Figures>::Working(Row stored)
    : row(std::move(stored)), money(figures_of(row, Measure::money)), parallel(figures_of(row, Measure::parallel))
{
}

template <class Row, class Figures>
void Balances::Working<Row, Figures>::save(Book& book, const Table<Row>& table) const
{
    Row changed = row;
    set_figures(changed, Measure::money, money);
    set_figures(changed, Measure::parallel, parallel);
    if (row.recno == 0)
        book.insert(table, changed);
    else if (changed != row)
        update_figures(book, changed);
}

template <class Apply>
void Balances::for_each_measure(const WorkingAccount& account, const Movement& line, Apply apply)
{
    apply(Measure::money, Sides::on(line.strona, line.kwota));
    // Rounded line by line, so that the figures do not depend on how lines were grouped into postings.
    if (account.row.rodzaj.has_parallel_entry())
        apply(Measure::parallel, Sides::on(line.strona, Amount(line.ilosc)));
}

Balances::Balances(Book& book, const FiscalYear& year)
    : book_(writing(book)), january_{year.first.year, 1}, active_(book.active_month())
{
}

void Balances::start_afresh(Month first)
{
    load_chart();
    for (WorkingAccount& account : accounts_)
        account.money = account.parallel = {};
    months_.clear();
    months_read_.clear();
    active_ = first;
    afresh_ = true;
}

void Balances::post(const Movement& line, Month month, bool opening_balance)
{
    if (opening_balance)
        update_bo(line);
    else
        update_kn(month == active_ ? OpenMonth::active : OpenMonth::next, line);
}

void Balances::update_kn(OpenMonth month, const Movement& line)
{
    WorkingAccount& leaf = posted_account(line.konto, undescribed);
    for_each_measure(leaf, line, [&](Measure measure, Sides amount) {
        if (month == OpenMonth::active) {
            add_turnover(leaf, measure, &RunningFigures::miesiac, amount);
            add_balance(leaf, measure, &RunningFigures::saldo, amount);
        } else {
            add_turnover(leaf, measure, &RunningFigures::ms_new, amount);
        }
        add_balance(leaf, measure, &RunningFigures::sal_new, amount);
    });
}

void Balances::update_bo(const Movement& line)
{
    WorkingAccount& leaf = posted_account(line.konto, "");
    for_each_measure(leaf, line, [&](Measure measure, Sides amount) {
        for (const auto balance : {&RunningFigures::bilans, &RunningFigures::saldo, &RunningFigures::sal_new})
            add_balance(leaf, measure, balance, amount);

        for (Month month = january_; month < active_; month = month.next()) {
            const Sides change = add_netted(add_knu(month, line.konto).in(measure).saldo, amount);
            for (const WorkingAccount* parent : *leaf.parents)
                add_knu(month, parent->row.konto).in(measure).saldo += change;
        }
    });
}

void Balances::close_month()
{
    load_chart();
    read_month(active_);
    for (WorkingAccount& account : accounts_) {
        WorkingMonth& closed = add_knu(active_, account.row.konto);
        // On every row: a parent gathers the quantities of its sub-accounts whatever its own kind.
        for (const Measure measure : {Measure::money, Measure::parallel}) {
            RunningFigures& figures = account.in(measure);
            closed.in(measure) = {figures.rok, figures.miesiac, figures.saldo};
            figures.rok += figures.miesiac;
            figures.miesiac = std::exchange(figures.ms_new, {});
            figures.saldo = figures.sal_new;
        }
    }
    active_ = active_.next();
}

void Balances::save()
{
    writing(book_);
    if (afresh_ && !adopt_stored_months())
        book_.zap(CALY_ROK);
    for (const WorkingAccount& account : accounts_)
        account.save(book_, KONTA);
    for (const auto& [key, month] : months_)
        month.save(book_, CALY_ROK);
    if (active_ != book_.active_month())
        book_.set_active_month(active_);
}

bool Balances::adopt_stored_months()
{
    // Column by column as scaled integers: a month of five thousand accounts is a row for each, and the generic
    // loader would make a value of every field of them.
    using C = CalyRok;
    constexpr Amount C::*figures[] = {&C::rok_wn,    &C::rok_ma,    &C::miesiac_wn, &C::miesiac_ma,
                                      &C::saldo_wn,  &C::saldo_ma,  &C::rok_i_wn,   &C::rok_i_ma,
                                      &C::mies_i_wn, &C::mies_i_ma, &C::sal_i_wn,   &C::sal_i_ma};
    constexpr int first_figure = 5;
    QString columns;
    for (const auto figure : figures)
        columns += ", " + field_of(figure).name;
    Statement stored = book_.sql(
        ("SELECT recno, deleted, rok, miesiac, konto" + columns + " FROM CALY_ROK ORDER BY recno").toStdString());

    std::vector<CalyRok> rows;
    rows.reserve(months_.size());
    auto month = months_.begin();
    for (; stored.next(); ++month) {
        if (month == months_.end() || stored.get<bool>(1))
            return false;
        CalyRok& row = rows.emplace_back(
            CalyRok{.rok = stored.get(&C::rok, 2), .miesiac = stored.get(&C::miesiac, 3), .recno = stored.whole(0)});
        // The stored number's bytes against the figures' own, without making a text of each row.
        const std::string_view konto = stored.bytes(4);
        if (month->first.first != Month{row.rok, row.miesiac} ||
            !QAnyStringView::equal(QUtf8StringView(konto.data(), qsizetype(konto.size())), month->first.second.text()))
            return false;
        row.konto = month->first.second;
        for (int column = first_figure; const auto figure : figures)
            row.*figure = stored.get(figure, column++);
    }
    if (month != months_.end())
        return false;
    auto row = rows.begin();
    for (auto& [key, working] : months_)
        working.row = std::move(*row++);
    return true;
}

Balances::WorkingAccount& Balances::adopt(Konto row)
{
    WorkingAccount& account = accounts_.emplace_back(std::move(row));
    by_number_.emplace(account.row.konto, &account);
    return account;
}

void Balances::load_chart()
{
    if (std::exchange(whole_chart_loaded_, true))
        return;
    book_.rows(konta).for_each([this](const Konto& row) {
        if (!by_number_.contains(row.konto))
            adopt(row);
    });
}

Balances::WorkingAccount& Balances::account(const Account& number, const char* description_if_missing)
{
    if (const auto known = by_number_.find(number); known != by_number_.end())
        return *known->second;
    return adopt(find_account(book_, number).value_or(Konto{.konto = number, .opis = description_if_missing}));
}

Balances::WorkingAccount& Balances::posted_account(const Account& number, const char* description_if_missing)
{
    WorkingAccount& leaf = account(number, description_if_missing);
    if (!leaf.parents) {
        leaf.parents.emplace();
        for (const Account& parent : number.parents())
            leaf.parents->push_back(&account(parent, description_if_missing));
    }
    return leaf;
}

Balances::WorkingMonth& Balances::add_knu(Month month, const Account& number)
{
    const std::pair key(month, number);
    // A fresh start and a month close meet the months and accounts in order, so most keys come last.
    const auto place = months_.empty() || months_.rbegin()->first < key ? months_.end() : months_.lower_bound(key);
    if (place != months_.end() && place->first == key)
        return place->second;

    std::optional<CalyRok> row;
    if (!afresh_ && !months_read_.contains(month))
        row = book_.rows(caly_rok).key(month.year, month.month, number).first();
    return months_.emplace_hint(place, key, row.value_or(CalyRok{month.year, month.month, number}))->second;
}

void Balances::read_month(Month month)
{
    if (afresh_ || !months_read_.insert(month).second)
        return;
    // In the tag's order, so that of two rows of one account the first stays, as a lookup by key would find it.
    book_.rows(caly_rok).key(month.year, month.month).for_each([&](const CalyRok& row) {
        months_.try_emplace({month, row.konto}, row);
    });
}

void Balances::add_turnover(WorkingAccount& leaf, Measure measure, Sides RunningFigures::*turnover, Sides amount)
{
    leaf.in(measure).*turnover += amount;
    for (WorkingAccount* parent : *leaf.parents)
        parent->in(measure).*turnover += amount;
}

void Balances::add_balance(WorkingAccount& leaf, Measure measure, Sides RunningFigures::*balance, Sides amount)
{
    // A parent is never netted: it shows its leaves' debit balances beside their credit balances.
    const Sides change = add_netted(leaf.in(measure).*balance, amount);
    for (WorkingAccount* parent : *leaf.parents)
        parent->in(measure).*balance += change;
}

} // namespace qal
