/*
 * Computes report formulas in two steps: references between "@" marks are replaced by their
 * values, then the plain expression goes to `compute_expression`. `test_form` checks a formula's
 * form for a given row, and `cnv_la` renumbers its row references when rows shift. All three rest
 * on `pieces_of`, where odd places are references. `oblicz` may also change the caller's
 * `Calculation`, whose month decides the period of the account figures.
 */
#include "ledger/formula.h"

#include "ledger/expression.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/code_page.h"
#include "shell/account_mask.h"
#include "shell/numbers.h"
#include "shell/tables/reports.h"

#include <QRegularExpression>

#include <map>

namespace qal {

namespace {

constexpr int reference_decimals = 4;
constexpr int last_row = 999;

/// Splitting at "@" leaves plain text at the even places and references at the odd ones.
QStringList pieces_of(const QString& formula)
{
    return formula.trimmed().split(u'@');
}

/// Whether every "@" has its partner.
bool references_are_closed(const QStringList& pieces)
{
    // The marks number one less than the pieces: "@001@+5" splits into "", "001" and "+5", three
    // pieces for two marks.
    return pieces.size() % 2 == 1;
}

QRegularExpressionMatch match_account_reference(const QString& reference)
{
    // `reference_value` uses the groups by number: account pattern, figure code, side. The codes
    // must match the keys in `figure_of`, whose `at` throws on an unknown one.
    static const QRegularExpression form(
        R"(\A([0-9A-Za-z?]{3}(?:-[0-9A-Za-z?]{4}(?:-[0-9A-Za-z?]{6})?)?)!(BO|OM|OP|OR|SA|SZ)!(WN|MA)\z)");
    return form.match(reference);
}

bool is_named_reference(const QString& reference)
{
    // The lookahead shuts out 00, leaving 01 to 99.
    static const QRegularExpression form(R"(\A[PWO](?!00)[0-9]{2}\z)");
    return form.match(reference).hasMatch();
}

std::optional<int> referenced_row(const QString& reference)
{
    static const QRegularExpression form(R"(\A[0-9]{3}\z)");
    return form.match(reference).hasMatch() ? std::optional(reference.toInt()) : std::nullopt;
}

bool is_valid_reference(const QString& reference, int own_row)
{
    // Only earlier rows may be named, so no formula can depend on itself, directly or in a circle.
    // In row 5, "@004@" passes and "@005@" does not.
    if (const auto row = referenced_row(reference))
        return *row >= 1 && *row < own_row;
    return is_named_reference(reference) || match_account_reference(reference).hasMatch();
}

Sides figure_of(const PeriodFigures& figures, const QString& code)
{
    static const std::map<QString, Sides PeriodFigures::*> by_code{
        {"BO", &PeriodFigures::zbo}, {"OM", &PeriodFigures::zom}, {"OP", &PeriodFigures::zop},
        {"OR", &PeriodFigures::zor}, {"SA", &PeriodFigures::zsa}, {"SZ", &PeriodFigures::zsz}};
    return figures.*by_code.at(code);
}

Amount account_figure(const Book& book, const Period& period, const QString& pattern, const QString& code, Side side)
{
    // Without a wildcard a single row is read, so deeper accounts with the same beginning are not
    // added to it. With one, the part before the first "?" narrows the rows and the mask decides:
    // "2?1" reads those beginning with "2". No matching account gives zero.
    const qsizetype wildcard = pattern.indexOf(u'?');
    const auto accounts = wildcard < 0 ? book.rows(konta).prefix(pattern).limit(1)
                                       : book.rows(konta).prefix(pattern.left(wildcard)).filter([&](const Konto& row) {
                                             return test_zgod_strict(row.konto, pattern);
                                         });
    Amount sum;
    accounts.for_each([&](const Konto& row) { sum += figure_of(period_figures(book, period, row), code)[side]; });
    return sum;
}

Number numbered(const std::vector<Number>& values, int number)
{
    // Numbers count from 1. One outside the list is worth zero and is not an error, unlike a
    // reference of unknown form, which ends in a refusal.
    return number >= 1 && number <= std::ssize(values) ? values[number - 1] : Number();
}

std::optional<Number> reference_value(const Book& book, const Period& period, const Calculation& calculation,
                                      const QString& reference, Month month)
{
    if (const auto row = referenced_row(reference))
        return numbered(calculation.rows, *row);
    if (const auto match = match_account_reference(reference); match.hasMatch())
        return account_figure(book, period, match.captured(1), match.captured(2), Side(match.captured(3)));
    if (!is_named_reference(reference))
        return std::nullopt;
    if (reference.front() == u'P')
        return numbered(calculation.parameters, reference.mid(1).toInt());
    // `month` is a copy, so the change stays here. For March 2024, "O05" asks for result "W05" of
    // March 2023.
    if (reference.front() == u'O')
        --month.year;
    return calculation.results ? calculation.results(month, u'W' + reference.mid(1)) : Number();
}

Result<QString> with_values_put_in(const Book& book, const Calculation& calculation, const QString& formula,
                                   Month month)
{
    const Transaction reading = book.read();
    // One period serves all account references of the formula: that of the calculation's month, or
    // of the active month if none is set.
    const Period period = calculation.period_of(book, calculation.month.value_or(book.active_month()), Measure::money);
    QStringList pieces = pieces_of(formula);
    for (qsizetype place = 1; place < pieces.size(); place += 2) {
        const auto value = reference_value(book, period, calculation, pieces[place], month);
        // A reference in the last piece has no closing "@".
        if (!value || place + 1 == pieces.size())
            return formula_failure("błędne odwołanie: @" + pieces[place]);
        // The brackets keep a value apart from digits beside it: "2@001@" with 3 in row 1 is
        // refused, where bare text would read as 23.
        pieces[place] = u'(' + value->rescaled(reference_decimals).text() + u')';
    }
    return pieces.join(QString());
}

void trace(const QString& folder, const QString& formula, const QString& expression)
{
    if (folder.isEmpty() || !folder_exists(folder))
        return;
    const QString lines = formula + "\r\n" + expression + "\r\n" + QString(28, u'-') + "\r\n";
    // The file is replaced, so it holds only the latest formula.
    replace_file(path_in(folder, "test.txt"), encode(lines, CodePage::windows_1250));
}

} // namespace

bool test_form(const QString& formula, int row)
{
    // Letters are let through without regard to function names, so a formula that passes may still
    // be refused by `compute_expression`.
    static const QRegularExpression plain_text(R"(\A[0-9A-Za-z ()+\-*/?<>=,.]*\z)");
    const QStringList pieces = pieces_of(formula);
    if (!references_are_closed(pieces) || formula.count(u'(') != formula.count(u')'))
        return false;
    for (qsizetype place = 0; place < pieces.size(); ++place) {
        if (!(place % 2 == 0 ? plain_text.match(pieces[place]).hasMatch() : is_valid_reference(pieces[place], row)))
            return false;
    }
    return true;
}

StoredResults results_in(const Book& book)
{
    // The function refers to `book` and must not outlive it. A result that is not stored counts as
    // that of a default `Wynik`.
    return [&book](Month month, const QString& code) {
        return Number(book.rows(wyniki).key(month.year, month.month, code).first().value_or(Wynik()).wartosc);
    };
}

Result<double> oblicz(const Book& book, Calculation& calculation, const QString& formula, Month month)
{
    // The month stays in the caller's `calculation` for later formulas too. If the year or month
    // is 0, the one set before remains.
    if (month.year != 0 && month.month != 0)
        calculation.month = month;
    const auto expression = with_values_put_in(book, calculation, formula, month);
    if (!expression)
        return expression.refusal();
    // A blank formula is worth 0; the parser would refuse it as unfinished.
    if (expression->isEmpty())
        return 0.0;
    // Written before computing, so an expression that fails can be seen as well.
    trace(calculation.trace_folder, formula.trimmed(), *expression);
    return compute_expression(*expression);
}

QString cnv_la(const QString& formula, int row, RowChange change)
{
    QStringList pieces = pieces_of(formula);
    for (qsizetype place = 1; place + 1 < pieces.size(); place += 2) {
        const int referenced = referenced_row(pieces[place]).value_or(0);
        // References other than rows, and "000", count as 0 and stay as they are, as do rows
        // before `row`.
        if (referenced == 0 || referenced < row)
            continue;
        const int moved = referenced + (change == RowChange::inserted ? 1 : -1);
        // With row 5 inserted, "@007@" becomes "@008@". Row 999 has no three-digit successor and
        // becomes "000", which `test_form` rejects and `numbered` values at zero.
        pieces[place] = strzero(moved > last_row ? 0 : moved, 3);
    }
    return pieces.join(u'@');
}

} // namespace qal
