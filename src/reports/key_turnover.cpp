/*
 * Selects journal lines by account masks, period, amounts, dates, categories and report group,
 * adds them up by account and month, and offers them again one by one for the list. A Selector
 * holds the choice and the chart's facts, and a Summing collects the amounts. When no test needs a
 * single line, the store sums equal lines and the Selector judges each group; otherwise the lines
 * are walked in batches. The result shares the Selector, so the list follows the same selection as
 * the sums.
 */
#include "reports/key_turnover.h"

#include "ledger/account_helpers.h"
#include "ledger/accounts.h"
#include "platform/values/text.h"
#include "reports/report_groups.h"
#include "shell/book.h"
#include "shell/tables/chart.h"

#include <map>

namespace qal {
namespace {

constexpr int category_width = 7;

// Negative when the month lies before the first. November 2024 to February 2025 is 12 + 2 - 11 =
// 3.
int months_from(Month first, Month month)
{
    return (month.year - first.year) * 12 + month.month - first.month;
}

/// What the report needs of an account of the chart.
struct AccountFacts {
    QString rodzaj_2;
    QString opis;
    std::optional<QString> komentarz; ///< `knt_ops`, looked up when first wanted
};

/// Decides line by line, or group by group of equal lines, what the report takes.
class Selector {
public:
    Selector(const Book& book, const KeyChoice& choice)
        : book_(book), choice_(choice), group_(load_group(book, choice.group)), types_(choice.accepted_types()),
          description_(upper(choice.description.trimmed()))
    {
        // The chart is read once, so that testing a line's type needs no seek. Of two rows with
        // one number the first stays, because emplace does not replace.
        book.rows(konta).only(&Konto::konto, &Konto::rodzaj_2, &Konto::opis).for_each([&](const Konto& row) {
            chart_.emplace(row.konto, AccountFacts{row.rodzaj_2, row.opis, {}});
        });
    }

    /// Every line to take carries fields that the store can compare; the rest is `takes`'s.
    Query<Zapis> candidates(const Query<Zapis>& lines) const
    {
        // Only the years are compared here: for November 2024 to February 2025 a line of January
        // 2024 still passes, and takes drops it. Amounts, dates and the symbol are tested nowhere
        // else, so every way of reading lines has to start from this query.
        Query<Zapis> chosen = lines.where(&Zapis::rok, Is::at_least, choice_.first.year)
                                  .where(&Zapis::rok, Is::at_most, choice_.last.year)
                                  .where(&Zapis::kwota, Is::at_least, choice_.lowest)
                                  .where(&Zapis::kwota, Is::at_most, choice_.highest)
                                  .where(&Zapis::data, Is::at_most, choice_.posted_until)
                                  .where(&Zapis::z_dnia, Is::at_most, choice_.dated_until);
        // The empty date comes before every other, so an empty lower bound leaves every line in.
        if (!choice_.posted_from.is_empty())
            chosen = chosen.where(&Zapis::data, Is::at_least, choice_.posted_from);
        if (!choice_.dated_from.is_empty())
            chosen = chosen.where(&Zapis::z_dnia, Is::at_least, choice_.dated_from);
        if (choice_.symbol != DocumentFilter::any_symbol)
            chosen = chosen.where(&Zapis::symbol, choice_.symbol);
        return chosen;
    }
    /// The journal in account order, narrowed to the accounts that a lone mask begins with.
    Query<Zapis> by_account() const
    {
        // The beginning only narrows what is read; takes still tests each line against the whole
        // mask.
        const QString beginning = lone_beginning();
        const Query<Zapis> journal = book_.rows(zapisy3);
        return candidates(beginning.isEmpty() ? journal : journal.prefix(beginning));
    }
    /// The same lines in any order, for sums: without a beginning to narrow them, the table read in its own order is
    /// quicker than the index of accounts.
    Query<Zapis> for_sums() const { return lone_beginning().isEmpty() ? candidates(book_.rows(ZAPISY)) : by_account(); }

    /// Whether no line needs to be looked at alone: then the store's sums by account, month, side and categories do.
    bool sums_by_group() const
    {
        // A description or a counter-account mask can be judged only on a line itself.
        // key_turnover chooses its way of summing by this answer, and counter_accounts uses it to
        // skip the search.
        return description_.isEmpty() &&
               std::ranges::all_of(choice_.counter, [](const QString& mask) { return mask == no_mask; });
    }

    /// The tests of the selection that a sum of equal lines can answer, in the order of the selection.
    bool takes(const Account& konto, Side strona, Month month, const QString& kat_1, const QString& kat_2) const
    {
        // With both masks set, fitting either is enough; with one set, that one decides; with
        // neither, the first is still asked.
        const bool account = choice_.account.is_set()
                                 ? choice_.account.fits(konto, strona) ||
                                       (choice_.or_account.is_set() && choice_.or_account.fits(konto, strona))
                             : choice_.or_account.is_set() ? choice_.or_account.fits(konto, strona)
                                                           : choice_.account.fits(konto, strona);
        // The exact test of the period, both its end months included.
        if (!account || month < choice_.first || month > choice_.last)
            return false;
        if (!fits_field(kat_1, choice_.category_1, category_width) ||
            !fits_field(kat_2, choice_.category_2, category_width))
            return false;
        // The is_set tests keep an unset mask from excluding anything. Fitting either mask that is
        // set drops the line.
        if ((choice_.skip.is_set() && choice_.skip.fits(konto, strona)) ||
            (choice_.skip_too.is_set() && choice_.skip_too.fits(konto, strona)))
            return false;
        if (group_.filters() && !group_.admits(konto, kat_1, kat_2))
            return false;
        // No types chosen means every type, the blank one included.
        if (types_.isEmpty())
            return true;
        // A blank type is in no list.
        const QString type = facts(konto).rodzaj_2.trimmed();
        // The accepted types are one string of letters, so "KP" takes both K and P.
        // QString::contains is true for an empty string, which is why a blank type has to be
        // refused first.
        return !type.isEmpty() && types_.contains(type);
    }
    /// The tests that need the line itself; gives the counter-accounts found, or nothing when the line is dropped.
    std::optional<QString> counter_accounts(const Zapis& line) const
    {
        // The two descriptions are joined by a blank, so a phrase that begins in one and ends in
        // the other is found. Both sides are in capitals, so case does not matter.
        if (!description_.isEmpty() && !upper(line.opis + u' ' + line.opis_2).contains(description_))
            return std::nullopt;
        if (sums_by_group())
            return QString();
        const QString found = ask_pc(book_, JournalKey::of(line), choice_.counter, line.recno);
        if (found == "???")
            return QString();
        if (found.isEmpty())
            return std::nullopt;
        return found;
    }

    // An account missing from the chart gets an entry with blank facts, so there is always
    // something to refer to. References stay valid as others are added, because a std::map does
    // not move its elements.
    AccountFacts& facts(const Account& konto) const { return chart_.try_emplace(konto).first->second; }
    const QString& komentarz(const Account& konto) const
    {
        AccountFacts& known = facts(konto);
        // The optional, not the text, tells whether the lookup was made, so an empty answer is not
        // looked up again.
        if (!known.komentarz)
            known.komentarz = knt_ops(book_, konto);
        return *known.komentarz;
    }
    KeyLine line_of(const Zapis& line, const QString& counters) const
    {
        // The line's own description goes to opis_1, because opis holds the account's description
        // from the chart.
        return {.rok = line.rok,
                .miesiac = line.miesiac,
                .stanowisko = line.stanowisko,
                .pozycja = line.pozycja,
                .zapis = line.zapis,
                .data = line.data,
                .symbol = line.symbol,
                .dokument = line.dokument,
                .z_dnia = line.z_dnia,
                .opis_1 = line.opis,
                .opis_2 = line.opis_2,
                .konto = line.konto,
                .opis = facts(line.konto).opis,
                .kwota = line.kwota,
                .strona = line.strona,
                .ilosc = line.ilosc,
                .waluta = line.waluta,
                .kat_1 = line.kat_1,
                .kat_2 = line.kat_2,
                .wskaznik = line.wskaznik,
                .konto_2 = counters,
                .symbol_k = line.symbol_k,
                .dokument_k = line.dokument_k,
                .z_dnia_k = line.z_dnia_k,
                .data_plat = line.data_plat,
                .data_rej = line.data_rej,
                .uzytkownik = line.uzytkownik,
                .komentarz = komentarz(line.konto),
                .rodzaj_2 = facts(line.konto).rodzaj_2};
    }

    /// Visits the selected lines in the order of the list.
    void walk(const Progress& progress, const std::function<void(const Zapis&, const QString&)>& visit) const
    {
        // The tests on the line's fields come first, so that counter_accounts, which may have to
        // search the book, runs only for lines that passed them.
        const auto each = [&](const Zapis& line) {
            if (!takes(line.konto, line.strona, posting_month(line), line.kat_1, line.kat_2))
                return;
            if (const auto counters = counter_accounts(line))
                visit(line, *counters);
        };
        // One walk gives the whole period in account order. With split_months each month is walked
        // separately, so the accounts start afresh in every month.
        if (!choice_.split_months)
            return walk_journal(loaded(by_account()), progress, each);
        for (Month month = choice_.first; month <= choice_.last; month = month.next())
            walk_journal(loaded(candidates(book_.rows(zapisy1).key(month.year, month.month)).order_by(&Zapis::konto)),
                         progress, each);
    }

private:
    QString lone_beginning() const
    {
        // With two masks a line may fit either, so neither beginning may narrow the query: for
        // masks beginning with 201 and 401, reading only 201 would lose the accounts of 401.
        if (choice_.account.is_set() && choice_.or_account.is_set())
            return {};
        return fixed_beginning((choice_.account.is_set() ? choice_.account : choice_.or_account).mask);
    }
    static Query<Zapis> loaded(const Query<Zapis>& lines)
    {
        // These are the fields that the tests and line_of read, together with those that the
        // orders need for resuming after a batch. A field newly used in any of these places has to
        // be added here.
        return lines.only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::zapis,
                          &Zapis::data, &Zapis::symbol, &Zapis::dokument, &Zapis::z_dnia, &Zapis::data_plat,
                          &Zapis::symbol_k, &Zapis::dokument_k, &Zapis::z_dnia_k, &Zapis::kwota, &Zapis::ilosc,
                          &Zapis::waluta, &Zapis::konto, &Zapis::strona, &Zapis::opis, &Zapis::opis_2, &Zapis::data_rej,
                          &Zapis::uzytkownik, &Zapis::wskaznik, &Zapis::kat_1, &Zapis::kat_2);
    }

    // Held by reference, and turnover.lines keeps the Selector, so the book must outlive every use
    // of that function.
    const Book& book_;
    // A copy, because the caller's choice may be gone by the time the list is printed.
    KeyChoice choice_;
    ReportGroup group_;
    QString types_;
    QString description_;
    // Filled in by const methods as accounts and names are asked for, so one Selector must not be
    // used from two threads at once.
    mutable std::map<Account, AccountFacts> chart_;
};

/// Adds up sums by account, or by type letter and account.
class Summing {
public:
    // Both end months count, so January to March gives 2 + 1 = 3. key_turnover refuses a reversed
    // period before it gets here, which keeps the number at 1 or more.
    Summing(const KeyChoice& choice, const Selector& selector)
        : choice_(choice), selector_(selector), months_(months_from(choice.first, choice.last) + 1)
    {
    }

    void add(const Account& konto, Side strona, Month month, Amount kwota)
    {
        add_to_synthetic(synthetic_, konto, strona, kwota);
        // The type leads the key, so with by_type the sums come out ordered by letter and then by
        // account. Without it the letter is blank for all and the account alone orders them.
        const QString type = choice_.by_type ? selector_.facts(konto).rodzaj_2 : QString();
        auto [place, made] = sums_.try_emplace({type, konto});
        // Every account gets a place for each month of the period, also those without turnover,
        // since sums_table relies on equal lengths.
        if (made)
            place->second.by_month.resize(months_);
        const Sides amount = Sides::on(strona, kwota);
        place->second.kwota += amount;
        // The index is not checked: it holds because takes has already refused months outside the
        // period. In a period from November 2024, January 2025 falls at 12 + 1 - 11 = 2.
        place->second.by_month[months_from(choice_.first, month)] += amount;
    }

    // Moves the totals out, so it is called once, after the last add.
    void finish(KeyTurnover& turnover)
    {
        turnover.synthetic = std::move(synthetic_);
        for (auto& [key, sums] : sums_) {
            sums.konto = key.second;
            sums.rodzaj_2 = key.first;
            sums.opis = selector_.komentarz(key.second);
            turnover.sums.push_back(std::move(sums));
        }
    }

private:
    const KeyChoice& choice_;
    const Selector& selector_;
    int months_;
    std::map<std::pair<QString, Account>, KeySums> sums_;
    std::vector<SyntheticTotal> synthetic_;
};

} // namespace

// A mask without a side of its own takes lines of both sides.
bool MaskedSide::fits(const Account& account, Side line_side) const
{
    // A damaged side is taken where it counts in a total: any but debit is credit.
    return test_zgod(account, mask) && (!side || line_side.counted() == *side);
}

KeyChoice KeyChoice::usual(Month first, Month last, Date today)
{
    KeyChoice choice;
    choice.first = first;
    choice.last = last;
    choice.lowest = Amount(Number{-999999999900, 2});
    choice.highest = Amount(Number{999999999900, 2});
    choice.posted_from = first.first_day();
    choice.posted_until = today;
    choice.dated_until = today;
    return choice;
}

QString KeyChoice::accepted_types() const
{
    // Question marks go wherever they stand, so a field of nothing but them and blanks ends up
    // empty, which takes reads as every type.
    QString accepted = types;
    accepted.remove(u'?');
    return accepted.trimmed();
}

QString KeyChoice::accounts_caption() const
{
    QString caption;
    if (account.is_set())
        caption = account.mask;
    // The joining word appears only after a first mask; a lone second mask stands by itself.
    if (or_account.is_set())
        caption += (caption.isEmpty() ? QString() : QString(" i ")) + or_account.mask;
    if (caption.isEmpty())
        caption = "wszystkie konta";
    if (skip.is_set() || skip_too.is_set())
        caption += " bez kont typu: " + (skip.is_set() ? skip.mask : QString()) + u' ' +
                   (skip_too.is_set() ? skip_too.mask : QString());
    if (const QString accepted = accepted_types(); !accepted.isEmpty())
        caption += " konta typu: " + accepted;
    return caption;
}

Result<KeyTurnover> key_turnover(const Book& book, const KeyChoice& choice, bool with_sums, const Progress& progress)
{
    // Asked only when sums are wanted, since each month adds two columns to their table. A
    // reversed period gives a count below 1, passes here and is refused by the next test. Both
    // come before the Selector, whose making reads the chart.
    if (with_sums && months_from(choice.first, choice.last) + 1 > most_summed_months)
        return nic_z_tego(
            QString("Podsumowania kont obejmą najwyżej %1 miesiące, skróć okres...").arg(most_summed_months),
            &KeyChoice::first);
    if (choice.last < choice.first)
        return nic_z_tego("Koniec okresu poprzedza jego początek, popraw...", &KeyChoice::last);

    // Shared because turnover.lines and its copies go on using it after this function has
    // returned.
    auto selector = std::make_shared<const Selector>(book, choice);
    KeyTurnover turnover{.typ_kn = choice.accounts_caption(),
                         .ops_kat = category_caption(choice.category_1, choice.category_2),
                         .tp_flt = choice.accepted_types(),
                         .gr_rap = group_code(choice.group)};
    Summing summing(choice, *selector);
    {
        // The block ends this reading before the walk below, which is meant to let go of the book
        // between its batches.
        const Transaction reading = book.read();
        if (selector->sums_by_group()) {
            // Grouped by each field that takes looks at, so one answer holds for all the lines of
            // a group. Several groups of one account and month meet again in summing.
            const auto groups =
                selector->for_sums()
                    .group_by(&Zapis::konto, &Zapis::rok, &Zapis::miesiac, &Zapis::strona, &Zapis::kat_1, &Zapis::kat_2)
                    .sum(&Zapis::kwota);
            for (const auto& [konto, rok, miesiac, strona, kat_1, kat_2, kwota] : groups)
                if (selector->takes(konto, strona, {rok, miesiac}, kat_1, kat_2))
                    summing.add(konto, strona, {rok, miesiac}, kwota);
        }
    }
    // The opposite of the condition above, so the amounts are added in exactly one of the two
    // ways.
    if (!selector->sums_by_group())
        selector->walk(progress, [&](const Zapis& line, const QString&) {
            summing.add(line.konto, line.strona, posting_month(line), line.kwota);
        });
    {
        // Each account's name is a seek or two, far quicker within one reading.
        const Transaction reading = book.read();
        summing.finish(turnover);
    }
    // The printout walks the lines long after the wait line has gone.
    turnover.lines = [selector](const std::function<void(const KeyLine&)>& visit) {
        // Each call selects anew and reads the book as it then is, while the sums stay as they
        // were computed.
        selector->walk({},
                       [&](const Zapis& line, const QString& counters) { visit(selector->line_of(line, counters)); });
    };
    return turnover;
}

std::vector<KeyLine> held(const KeyTurnover& turnover)
{
    std::vector<KeyLine> lines;
    turnover.lines([&](const KeyLine& line) { lines.push_back(line); });
    return lines;
}

DataTable sums_table(const KeyTurnover& turnover, Month first)
{
    DataTable table;
    const auto amount = [](const QString& name) { return FieldSpec{name, FieldType::number, 17, 2}; };
    // These five fields are followed by two for each month and the closing "dummy": three months
    // make 5 + 6 + 1 = 12. The rows below must keep the same order, because values are matched to
    // fields by position alone.
    table.fields = {{"konto", FieldType::text, 15},
                    {"opis", FieldType::text, 60},
                    amount("kwota_wn"),
                    amount("kwota_ma"),
                    {"rodzaj_2", FieldType::text, 1}};
    // Any sum would do, as all have one place per month. Without sums the table has no month
    // columns.
    const size_t months = turnover.sums.empty() ? 0 : turnover.sums.front().by_month.size();
    for (size_t index = 0; index < months; ++index) {
        // Index 0 is the first month of the period, so the caller has to pass the month that the
        // turnover was computed from. From November 2024 the third pair is wn_2025_01 and
        // ma_2025_01.
        const Month month = first.plus(int(index));
        const QString suffix =
            QString("_%1_%2").arg(month.year, 4, 10, QChar(u'0')).arg(month.month, 2, 10, QChar(u'0'));
        table.fields.push_back(amount("wn" + suffix));
        table.fields.push_back(amount("ma" + suffix));
    }
    table.fields.push_back({"dummy", FieldType::text, 1});
    for (const KeySums& sums : turnover.sums) {
        std::vector<Value> row = {sums.konto.text(), sums.opis, to_value(sums.kwota.wn), to_value(sums.kwota.ma),
                                  sums.rodzaj_2};
        for (const Sides& month : sums.by_month) {
            row.push_back(to_value(month.wn));
            row.push_back(to_value(month.ma));
        }
        // The value of the closing "dummy" field, without which the row would be one short.
        row.push_back(QString());
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace qal
