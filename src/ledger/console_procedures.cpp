/*
 * Registers console commands that parse their arguments from one line of text and answer with
 * text. `Words` takes the arguments off the front in a fixed order and throws on one of the wrong
 * form, while refusals from the called ledger functions become the answer itself. A formula comes
 * last on its line because it may contain spaces.
 */
#include "ledger/console_procedures.h"

#include "ledger/account_helpers.h"
#include "ledger/formula.h"
#include "ledger/sibling_register.h"
#include "platform/values/error.h"
#include "shell/account_mask.h"
#include "shell/context.h"

namespace qal {
namespace {

constexpr int result_decimals = 5;

/// The rest of a console line, taken word by word. A word of the wrong form throws.
class Words {
public:
    explicit Words(QString line) : rest_(std::move(line)) {}

    const QString& rest() const { return rest_; }

    QString next()
    {
        // Once the line is used up this gives an empty word, which `number` and `row_change`
        // reject with an error.
        const QString word = rest_.section(u' ', 0, 0);
        // Trimming drops all spaces before the next word, so several between two words count as
        // one.
        rest_ = rest_.mid(word.size()).trimmed();
        return word;
    }

    int number()
    {
        bool read = false;
        const int value = next().toInt(&read);
        return read ? value : throw expected("liczby całkowitej");
    }

    Date date() { return day_of(next(), "daty RRRR.MM.DD"); }
    // "2024.03" is completed to "2024.03.01" and parsed as a day.
    Month month() { return Month::of(day_of(next() + ".01", "miesiąca RRRR.MM")); }

    RowChange row_change()
    {
        const QString sign = next();
        if (sign != u"+" && sign != u"-")
            throw expected("znaku + albo -");
        return sign == u"+" ? RowChange::inserted : RowChange::removed;
    }

private:
    static Error expected(const QString& what) { return {ErrorKind::bad_format, "oczekiwano " + what + u'.'}; }

    static Date day_of(const QString& text, const QString& form)
    {
        const Date day = Date::parse(text);
        return day.is_empty() ? throw expected(form) : day;
    }

    QString rest_;
};

QString formula_value(const Context& context, Words words)
{
    // Taken in a statement of its own because `words.rest()` must be what follows the month, and
    // C++ does not fix the order in which function arguments are evaluated.
    const Month month = words.month();
    Calculation calculation{.results = results_in(context.book()), .trace_folder = context.resolve("c:\\test")};
    const auto value = oblicz(context.book(), calculation, words.rest(), month);
    // A result of one third is rounded to 0.33333; a refusal is answered with its text.
    return value ? round_double(*value, result_decimals).text() : value.refusal().text;
}

QString checked_formula(Words words)
{
    const int row = words.number();
    return test_form(words.rest(), row) ? "tak" : "nie";
}

QString renumbered_formula(Words words)
{
    // Row, sign and formula must be taken in this order, so the first two are read before the
    // call.
    const int row = words.number();
    const RowChange change = words.row_change();
    return cnv_la(words.rest(), row, change);
}

QString balance(const Book& book, Words words)
{
    // Read before the call, since the account is the next word and is taken among the arguments.
    const Month month = words.month();
    return pok_sal(book, fill_knt(words.next()), month);
}

QString nearest_day(Words words)
{
    const Month month = words.month();
    return QString::number(dat_ksp(month, words.date()));
}

QString counter_accounts(const Book& book, Words words)
{
    const Month month = words.month();
    // The braces guarantee evaluation from left to right, which the two `number` calls rely on. In
    // "2024.03 2 15 7" the key gets 2, then 15, and 7 is the own line.
    const JournalKey document{month.year, month.month, words.number(), words.number()};
    const RecordNo own_line = words.number();
    std::array<QString, 3> masks;
    // Up to three masks may follow; each one left out becomes `no_mask`, and words after the third
    // are ignored.
    for (QString& mask : masks)
        mask = words.rest().isEmpty() ? no_mask : words.next();
    return ask_pc(book, document, masks, own_line);
}

QString service_tables(const QString& folder)
{
    // Two failures are told apart: a refusal is answered with its own text, an empty result with
    // the message that the tables are not available.
    const auto tables = open_muv(folder);
    if (!tables)
        return tables.refusal().text();
    if (!*tables)
        return "Brak dostępu do tabel systemu MUV.";
    return QString("zlecenia: %1, faktury: %2")
        .arg((*tables)->zlecenia.rows.size())
        .arg((*tables)->faktury.rows.size());
}

} // namespace

// The stored procedures keep a reference to `context`, so it must outlive them.
void add_ledger_procedures(ConsoleProcedures& procedures, const Context& context)
{
    procedures.add("oblicz", [&context](const QString& line) { return formula_value(context, Words(line)); });
    procedures.add("test_form", [](const QString& line) { return checked_formula(Words(line)); });
    procedures.add("cnv_la", [](const QString& line) { return renumbered_formula(Words(line)); });
    procedures.add("pok_sal", [&context](const QString& line) { return balance(context.book(), Words(line)); });
    // The whole line is the account here, not just its first word.
    procedures.add("pok_saldo",
                   [&context](const QString& account) { return pok_saldo(context.book(), fill_knt(account)); });
    procedures.add("dat_ksp", [](const QString& line) { return nearest_day(Words(line)); });
    procedures.add("ask_pc", [&context](const QString& line) { return counter_accounts(context.book(), Words(line)); });
    procedures.add("open_muv", [&context](const QString& folder) { return service_tables(context.resolve(folder)); });
}

} // namespace qal
