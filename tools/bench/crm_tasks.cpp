/*
 * Fills the book's CRM table with made-up tasks, in one transaction that is committed after the
 * last row. Each field is either fixed or worked out from the task's running number, so the same
 * count gives the same rows.
 */
#include "bench/crm_tasks.h"

#include "sample_book/sample_book.h"
#include "shell/book.h"
#include "shell/tables/crm.h"

namespace qal::bench {

void add_crm_tasks(Book& book, int count)
{
    const Date first_day(sample_year, 1, 1);
    Transaction transaction = book.write();
    for (int task = 0; task < count; ++task) {
        const int customer = 1 + task % 500;
        const Date due = first_day.plus_days(task % 365);
        // Registration lies a week before the due day, so tasks due on 1 to 7 January carry a date
        // of the year before. Days repeat after 365 tasks and seconds after 36,000, so the same
        // date and time returns only after 2,628,000 tasks.
        const DateTime registered = DateTime(due.plus_days(-7), 8).plus_seconds(task % 36'000);
        // Task 5 gets 13:15 in termin_g, from 8 + 5 and 5 % 4 * 15.
        Crm row{.status = task % 2 ? "OLD" : "NEW",
                .time_rej = registered,
                .user_rej = "ANNA",
                .prac_rej = 7,
                .termin = due,
                .termin_g = QString("%1:%2").arg(8 + task % 9, 2, 10, QChar('0')).arg(task % 4 * 15, 2, 10, QChar('0')),
                .czas = 30,
                .kontrahent = customer,
                .typ_kontr = "O",
                .ktr_opis = QString("Odbiorca nr %1").arg(customer),
                .tresc = QString("Zadanie %1\rdo wykonania w terminie").arg(task),
                .pracownik = 7,
                .prac_opis = "Anna Nowak",
                .kategoria = 1,
                .kat_opis = " [ 1]  kontakt",
                .priorytet = "1",
                .wizyta = Account(QString("201-%1-000000").arg(customer, 4, 10, QChar('0'))),
                .stamp_rej = registered.compact()};
        if (row.status.is_done())
            row.time_kon = registered;
        book.insert(CRM, row);
    }
    transaction.commit();
}

} // namespace qal::bench
