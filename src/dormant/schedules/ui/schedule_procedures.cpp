/*
 * Registers six console procedures, which open the reservation board, a month's schedule and the
 * finders. A handler first checks how many words its line holds, so a wrong count throws
 * `bad_format` before a store is opened. It then opens the family's store for that one call, runs
 * the matching function and returns what was found as lines of the form "name = value". When the
 * store is refused, the message has already been shown and the handler returns an empty text.
 */
#include "dormant/schedules/ui/schedule_procedures.h"

#include "dormant/pickers/ui/sibling_pickers.h"
#include "dormant/schedules/ui/finder_windows.h"
#include "dormant/schedules/ui/month_schedule_window.h"
#include "dormant/schedules/ui/reservation_board.h"
#include "dormant/ui/console_words.h"
#include "ledger/contractor_link.h"
#include "platform/ui/kit.h"
#include "platform/values/error.h"
#include "shell/console.h"
#include "shell/context.h"
#include "shell/identity.h"

namespace qal {
namespace {

/// The words of a line, of which `least` are required and `most` taken.
QStringList arguments(const QString& line, int least, int most, const char* form)
{
    // A phrase in double quotes counts as one word here: `a 12 "b c"` has three words and so
    // passes a form that takes 3 to 5.
    const QStringList words = console_words(line);
    // Both bounds are inclusive, so 0 and 0 refuse a line that holds any word.
    if (words.size() < least || words.size() > most)
        throw Error(ErrorKind::bad_format, QString("oczekiwano: ") + form);
    return words;
}

Date date_of(const QString& word)
{
    // `Date::parse` answers unreadable text with an empty date; it is turned into an error here so
    // that callers get a date they can use without a check of their own.
    const Date date = Date::parse(word);
    if (date.is_empty())
        throw Error(ErrorKind::bad_format, "to nie jest data: " + word);
    return date;
}

/// The family's store, or a message that names it; then nothing.
std::unique_ptr<FamilyStore> family_store(const Context& context)
{
    // The refusal is shown here, so a caller has nothing to report on null and just ends its
    // procedure.
    auto store = open_family_store(context.root.p_main);
    if (!store) {
        ui::message(store.refusal());
        return nullptr;
    }
    return std::move(*store);
}

/// How a procedure takes a register that cannot be read.
enum class Absent { told, silent };

/// The employees of the register that the options page names; none when it cannot be read, which is said unless
/// the procedure works without them.
std::vector<SiblingStaff> staff_of(const Context& context, Absent absent = Absent::told)
{
    const QString& folder = register_folder(context.settings.general, SiblingTable::employees);
    auto staff = read_sibling_staff(context.resolve(folder));
    // The result has two layers: the outer one carries a refusal when the reading failed, and the
    // inner one is empty when there is no access to the register. The list is moved out only when
    // both are filled.
    if (staff && *staff)
        return std::move(**staff);
    // Either way the caller gets an empty list, so it cannot tell an unreadable register from one
    // without employees; the message is the only difference.
    if (absent == Absent::told)
        ui::message(staff ? no_sibling_access(SiblingTable::employees) : staff.refusal().refusal());
    return {};
}

int number_of(const QString& word)
{
    // `toInt` clears `ok` for text such as "12a" and for a number that does not fit an int. Zero
    // and negative numbers pass, so range checks are left to the callers.
    bool ok = false;
    const int number = word.toInt(&ok);
    if (!ok)
        throw Error(ErrorKind::bad_format, "to nie jest liczba: " + word);
    return number;
}

/// The system code that a line names in small letters, else this program's.
QString system_of(const QStringList& words, qsizetype position)
{
    // The position counts from 0: position 4 needs a fifth word. In `get_knot` a system can
    // therefore be named only after the goods number.
    return words.size() > position ? words[position].toUpper() : QString(glob_sys);
}

// An absent value gives an empty text, which `get_kls` drops from its lines. A value that is
// present but empty still gives "name = ".
QString shown(const char* name, const std::optional<QString>& value)
{
    return value ? QString(name) + " = " + *value : QString();
}

} // namespace

// The handlers keep a reference to the context and read it at each call, so the context must
// outlive the procedures registered here.
void add_schedule_procedures(ConsoleProcedures& procedures, Context& context)
{
    procedures.add("rob_rezerw", [&context](const QString& line) {
        const QStringList words = arguments(line, 0, 1, "[data]");
        const Date date = words.isEmpty() ? context.clock.today() : date_of(words[0]);
        const auto store = family_store(context);
        if (!store)
            return QString();
        // The board's work refers to the store without owning it. That holds because `rob_rezerw`
        // returns after the board has closed, while `store` still lives in this handler.
        BoardWork work{*store, board_employees(staff_of(context)), context.clock, context.user.has_user};
        rob_rezerw(work, date);
        return QString();
    });
    procedures.add("get_knot", [&context](const QString& line) {
        const QStringList words = arguments(line, 3, 5, "rodzaj kontrahent \"nazwa\" [towar] [system]");
        const auto store = family_store(context);
        if (!store)
            return QString();
        // A refusal ends the procedure with an error, while a register that is merely absent
        // leaves `customers` empty and reaches `get_knot` as a null pointer.
        const auto customers =
            open_sibling_register(context.resolve(register_folder(context.settings.general, SiblingTable::customers)),
                                  SiblingTable::customers)
                .or_throw();
        // Goods left out are passed as 0. A word that is not a number throws here with the store
        // already open; its `unique_ptr` releases it.
        const CategoryRequest request{.kind = words[0],
                                      .contractor = number_of(words[1]),
                                      .name = words[2],
                                      .goods = words.size() > 3 ? number_of(words[3]) : 0,
                                      .system = system_of(words, 4),
                                      .today = context.clock.today()};
        const CategoryOutcome outcome = get_knot(*store, customers ? &*customers : nullptr, request);
        QStringList lines;
        if (outcome.choice)
            lines << "glob_knot = " + outcome.choice->kontr_kat
                  << "glob_knot_nr = " + QString::number(outcome.choice->kontr_nr)
                  << "glob_knot_dt = " + outcome.choice->kontr_dt.text();
        // The stock sums are listed whether or not a choice was made, so the answer may consist of
        // these lines alone.
        for (const CategoryStockSum& sum : outcome.tab_stan)
            lines << "tab_stan: " + sum.kontr_kat + " " + sum.stan.text();
        return lines.join(u'\n');
    });
    procedures.add("get_kls", [&context](const QString& line) {
        const QStringList words = arguments(line, 3, 4, "rodzaj klasyfikacja konto [system]");
        const auto store = family_store(context);
        if (!store)
            return QString();
        const ClassOutcome outcome = get_kls(
            *store, {.kind = number_of(words[0]), .kod = words[1], .konto = words[2], .system = system_of(words, 3)});
        QStringList lines{shown("glob_kod", outcome.glob_kod), shown("glob_konto", outcome.glob_konto),
                          shown("glob_opis", outcome.glob_opis)};
        // Absent values left empty texts in the list; without this step they would show as blank
        // lines.
        lines.removeAll(QString());
        return lines.join(u'\n');
    });
    procedures.add("znajdz_kli", [&context](const QString& line) {
        // Called for its check alone: any word on the line throws.
        arguments(line, 0, 0, "bez argumentów");
        const auto store = family_store(context);
        if (!store)
            return QString();
        // The finder also runs with an empty list of employees, so an unreadable register is
        // passed over without a message.
        const ClientFound found = znajdz_kli(*store, staff_of(context, Absent::silent));
        QStringList lines;
        if (found.client)
            lines << "kod = " + QString::number(found.client->kod);
        // These four values are returned even when no client was chosen; just the "kod" line
        // depends on the choice.
        lines << "tb_lp = " + QString::number(found.orders.tb_lp)
              << "glob_ilosc = " + QString::number(found.orders.glob_ilosc)
              << "glob_od = " + found.orders.glob_od.text() << "glob_do = " + found.orders.glob_do.text();
        return lines.join(u'\n');
    });
    procedures.add("znajdz_tow", [&context](const QString& line) {
        arguments(line, 0, 0, "bez argumentów");
        const auto store = family_store(context);
        if (!store)
            return QString();
        const GoodsFound found = znajdz_tow(*store);
        QStringList lines;
        if (found.goods)
            lines << "indeks = " + QString::number(found.goods->indeks);
        lines << "glob_mag = " + QString::number(found.glob_mag);
        return lines.join(u'\n');
    });
    procedures.add("pok_graf", [&context](const QString& line) {
        const QStringList words = arguments(line, 3, 3, "pracownik rok miesiąc");
        const int number = number_of(words[0]);
        const int year = number_of(words[1]);
        const int month = number_of(words[2]);
        // All three numbers are checked before the register is read or the store opened, so a
        // month such as 13 ends the procedure early.
        if (!Month{year, month}.is_valid())
            throw Error(ErrorKind::bad_format, "nie ma takiego miesiąca");
        const auto staff = staff_of(context);
        const auto employee = std::ranges::find(staff, number, &SiblingStaff::kod);
        // An unknown number is answered with a text instead of an error. The same answer follows
        // the register's own message when the list came back empty. `employee` points into
        // `staff`, which must stay alive until `pok_graf` returns.
        if (employee == staff.end())
            return QString("Nie ma pracownika o numerze %1.").arg(number);
        const auto store = family_store(context);
        if (store)
            pok_graf(*store, *employee, year, month);
        return QString();
    });
}

} // namespace qal
