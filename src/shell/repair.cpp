#include "shell/repair.h"

#include "platform/files/files.h"
#include "platform/store/salvage.h"
#include "platform/store/schema.h"
#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/numbers.h"
#include "shell/structure.h"
#include "shell/tables/catalogue.h"

#include <QScopeGuard>

namespace qal {
namespace {

/// QAL_ and the last four digits of the time in seconds; an earlier backup is never overwritten.
QString backup_name(const QString& folder, DateTime now)
{
    for (int number = now.seconds_since_midnight() % 10000;; ++number)
        if (const QString path = folder + "/QAL_" + strzero(number, number > 9999 ? 9 : 4) + ".DBC"; !file_exists(path))
            return path;
}

QStringList salvage_into(const QString& file, const Database& damaged, const Progress& progress)
{
    QStringList incomplete;
    Database fresh(file, Database::Mode::create);
    Transaction transaction = fresh.write();
    bool any_table = false;
    for (const AnyTable& table : def_bazy()) {
        progress("C Z E K A J . . . trwa synchronizacja danych");
        const bool had = has_table(damaged, table.name);
        any_table = any_table || had;
        create_table(fresh, table);
        // A book older than a table never had it, and has lost nothing.
        if ((had || !is_later_table(table)) && !salvage_table(damaged, fresh, table))
            incomplete << table.name;
    }
    for (const AnyTag& tag : def_tagi())
        create_index(fresh, tag);
    fresh.set_header_number(damaged.header_number());
    transaction.commit();

    if (!any_table || !integrity_faults(fresh).isEmpty())
        throw Error(ErrorKind::damaged, "Z uszkodzonego pliku nie udało się odtworzyć księgi.", damaged.path());
    return incomplete;
}

} // namespace

Repair repair_book(const QString& folder, DateTime now, const Progress& progress)
{
    const QString file = Book::file_in(folder);
    const QString fresh = file + ".NEW";
    const auto tidy = qScopeGuard([&] {
        // Only a leftover: a failure of its removal must not replace the one on its way out.
        try {
            remove_file(fresh);
        } catch (const Error&) {
        }
    });
    remove_file(fresh + "-journal");
    remove_file(fresh);

    const Repair repair{backup_name(folder, now),
                        salvage_into(fresh, Database(file, Database::Mode::salvage), progress)};
    copy_file(file, repair.backup);
    move_file(fresh, file);
    return repair;
}

} // namespace qal
