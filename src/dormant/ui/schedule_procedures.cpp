#include "dormant/ui/schedule_procedures.h"

#include "dormant/ui/console_words.h"
#include "dormant/ui/reservation_board.h"
#include "ledger/contractor_link.h"
#include "platform/ui/kit.h"
#include "platform/values/error.h"
#include "shell/console.h"
#include "shell/context.h"

namespace qal {
namespace {

/// The words of a line, of which `least` are required and `most` taken.
QStringList arguments(const QString& line, int least, int most, const char* form)
{
    const QStringList words = console_words(line);
    if (words.size() < least || words.size() > most)
        throw Error(ErrorKind::bad_format, QString("oczekiwano: ") + form);
    return words;
}

Date date_of(const QString& word)
{
    const Date date = Date::parse(word);
    if (date.is_empty())
        throw Error(ErrorKind::bad_format, "to nie jest data: " + word);
    return date;
}

/// The family's store, or a message that names it; then nothing.
std::unique_ptr<FamilyStore> family_store(const Context& context)
{
    auto store = open_family_store(context.root.p_main);
    if (!store) {
        ui::message(store.refusal());
        return nullptr;
    }
    return std::move(*store);
}

/// The employees of the register that the options page names; none when it cannot be read, which is said.
std::vector<SiblingStaff> staff_of(const Context& context)
{
    const QString& folder = register_folder(context.settings.general, SiblingTable::employees);
    try {
        if (auto staff = read_sibling_staff(context.resolve(folder)))
            return std::move(*staff);
    } catch (const Error&) {
    }
    ui::message(no_sibling_access(SiblingTable::employees));
    return {};
}

} // namespace

void add_schedule_procedures(ConsoleProcedures& procedures, Context& context)
{
    procedures.add("rob_rezerw", [&context](const QString& line) {
        const QStringList words = arguments(line, 0, 1, "[data]");
        const Date date = words.isEmpty() ? context.clock.today() : date_of(words[0]);
        const auto store = family_store(context);
        if (!store)
            return QString();
        BoardWork work{*store, board_employees(staff_of(context)), context.clock, context.user.has_user};
        rob_rezerw(work, date);
        return QString();
    });
}

} // namespace qal
