/*
 * Serves the reservation board: it picks the employees for the columns, turns times into rows, and
 * reads and writes the appointments. Bars and moves identify employees by `kod`, while a bar's
 * column is a position in the span it was built from. A reservation for several employees is
 * stored as one row each, with the same registration time, and `day_list` relies on that to show
 * it once. Changes go through `write_family`; the other functions only read.
 */
#include "dormant/schedules/reservations.h"

#include "dormant/schedules/family_writes.h"
#include "shell/dates.h"
#include "shell/family/clients.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace qal {
namespace {

// An empty text counts as 0 minutes, the same as "00:00".
int minutes_of(const QString& time)
{
    return time.left(2).toInt() * 60 + time.mid(3, 2).toInt();
}

} // namespace

// Both parts need two digits: "08:00" passes, "8:00" and "24:00" do not. `time_row` and the minute
// arithmetic depend on this fixed width.
bool is_time_of_day(const QString& time)
{
    static const QRegularExpression pattern("^([01][0-9]|2[0-3]):[0-5][0-9]$");
    return pattern.match(time).hasMatch();
}

// Groups are numbered from 1 in the order in which they first appear among the planned staff:
// groups B, A, B give 1, 2, 1. Employees who are not planned are skipped before that and use up no
// number.
std::vector<BoardEmployee> board_employees(const std::vector<SiblingStaff>& staff)
{
    std::vector<BoardEmployee> employees;
    std::vector<QString> groups;
    for (const SiblingStaff& one : staff) {
        if (!one.plan.is_yes())
            continue;
        auto group = std::ranges::find(groups, one.grupa);
        // The insertion may move the vector's storage, so the iterator is taken anew from its
        // result before the position is computed.
        if (group == groups.end())
            group = groups.insert(groups.end(), one.grupa);
        employees.push_back({one.nazwa.trimmed(), static_cast<int>(group - groups.begin()) + 1, one.kod});
    }
    return employees;
}

// The span refers to the caller's vector, which has to outlive it and stay unchanged. The minimum
// keeps `first` within the vector when there are fewer employees than columns.
std::span<const BoardEmployee> board_columns_of(const std::vector<BoardEmployee>& employees)
{
    return std::span(employees).first(std::min<size_t>(employees.size(), board_columns));
}

// Rows are half an hour apart from 06:00, so row 5 is "08:30".
QString time_mark(int row)
{
    const int minutes = 6 * 60 + row * 30;
    return QString("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

std::optional<int> time_row(const QString& time)
{
    const QString hhmm = time.left(5);
    // Comparing texts gives the order in time because hours and minutes are padded with zeros. The
    // last mark only closes the board: a time at or after it has no row.
    if (hhmm < time_mark(0) || hhmm >= time_mark(time_marks - 1))
        return std::nullopt;
    // The row whose mark is the last one not after the time.
    int row = 0;
    // For "08:45" the loop stops at row 5, as "08:30" is not after it and "09:00" is.
    while (row + 1 < time_marks && time_mark(row + 1) <= hhmm)
        ++row;
    return row;
}

int WorkingHours::minutes() const
{
    // An end before the start gives 0, not a span across midnight.
    return std::max(0, minutes_of(to) - minutes_of(from));
}

WorkingHours working_hours(const FamilyStore& store, Date date)
{
    if (!store.has(DAY))
        return {};
    const auto month = store.rows(day1).key(date.year(), date.month()).first();
    if (!month)
        return {};
    // One row holds the whole month; the table of member pointers selects the three fields of the
    // day, counted from 0.
    const auto& day = month_days<DayMonth>[static_cast<size_t>(date.day() - 1)];
    return {(*month).*day.from, (*month).*day.to, ((*month).*day.kind).is_holiday()};
}

QString client_description(const FamilyStore& store, int kod)
{
    if (kod == 0 || !store.has(KLI))
        return {};
    const auto client = store.rows(kli1).key(kod).first();
    if (!client)
        return {};
    // A client without `nazwa` is described by first name and surname.
    const QString name = client->nazwa.trimmed().isEmpty() ? client->imie.trimmed() + ' ' + client->nazwisko.trimmed()
                                                           : client->nazwa.trimmed();
    return name.left(40);
}

QString reservation_text(const Appointment& row)
{
    return row.data.text() + ' ' + row.godzina + "  ok." + QString::number(row.czas) + " min.   (" +
           QString::number(row.klient) + ") " + row.kln_opis;
}

// Within a column the reservations come before the planned working time. Only reservations carry a
// record number, which `move_reservation` needs, and texts; the others have 0 and empty ones.
std::vector<Bar> day_bars(const FamilyStore& store, std::span<const BoardEmployee> columns, Date date)
{
    std::vector<Bar> bars;
    for (size_t column = 0; column < columns.size(); ++column) {
        const int kod = columns[column].kod;
        if (store.has(SCH))
            for (const Appointment& row : store.rows(sch3).key(kod, date).all())
                bars.push_back({static_cast<int>(column), true, row.recno, row.godzina, row.czas, row.opis.trimmed(),
                                reservation_text(row)});
        if (store.has(GRAF))
            for (const WorkTime& row : store.rows(graf1).key(kod, date).all())
                bars.push_back({static_cast<int>(column), false, 0, row.godzina, row.czas, {}, {}});
    }
    return bars;
}

Result<> move_reservation(FamilyStore& store, RecordNo recno, int employee)
{
    bool found = false;
    auto written = write_family(store, SCH, [&] {
        auto row = store.record(SCH, recno);
        // The row may have been deleted since the board was read. Leaving here changes nothing,
        // and `found` stays false to tell the caller so.
        if (!row || row->deleted)
            return;
        row->pracownik = employee;
        // Only the employee is written, so the row's other fields are left as they are in the
        // store.
        store.update(SCH, *row, &Appointment::pracownik);
        found = true;
    });
    // `written` is tested first, so that a store that cannot be written is not reported as a
    // missing reservation.
    if (written && !found)
        return nic_z_tego("Tej rezerwacji już nie ma...");
    return written;
}

// The checks run in order and the first failure is returned, with the field concerned where there
// is one. Nothing is written until all have passed.
Result<> add_reservation(FamilyStore& store, const NewReservation& reservation, DateTime now, const QString& user)
{
    if (reservation.employees.empty())
        return nic_z_tego("Wybierz pracownika, który przyjmie klienta...");
    if (!is_time_of_day(reservation.godzina))
        return nic_z_tego("Podaj godzinę rozpoczęcia jako gg:mm...", &NewReservation::godzina);
    if (reservation.czas <= 0)
        return nic_z_tego("Podaj czas trwania w minutach...", &NewReservation::czas);
    if (reservation.data.is_empty())
        return nic_z_tego("Podaj datę rezerwacji...", &NewReservation::data);
    return write_family(store, SCH, [&] {
        // All rows share one transaction, so the reservation is stored for every chosen employee
        // or for none.
        for (const int employee : reservation.employees)
            store.insert(SCH, {.data = reservation.data,
                               .godzina = reservation.godzina,
                               .czas = reservation.czas,
                               .pracownik = employee,
                               .klient = reservation.klient,
                               .kln_opis = reservation.kln_opis,
                               .opis = reservation.opis,
                               .time_rej = now,
                               .user_rej = user});
    });
}

// Gives one visit per row, so a reservation for three employees appears three times, unlike in
// `day_list`.
std::vector<Visit> visit_list(const FamilyStore& store, Date date)
{
    std::vector<Visit> visits;
    if (store.has(SCH))
        for (const Appointment& row : store.rows(sch1).key(date).all())
            visits.push_back({row.time_rej.text().left(19), row.godzina, row.czas, row.pracownik,
                              row.kln_opis.trimmed(), row.opis.trimmed()});
    return visits;
}

// Each line covers one day: the date and weekday, then either the holiday text or the working
// hours and the day's reservations.
std::vector<DayLine> day_list(const FamilyStore& store, int year, int month)
{
    std::vector<DayLine> lines;
    const Month first{year, month};
    const Month next = first.next();
    std::vector<Date> days;
    for (int day = 1; day <= first.days(); ++day)
        days.emplace_back(year, month, day);
    // Every month has 21 days, so no check is needed; a month of 31 days gives 52 lines in all.
    for (int day = 1; day <= 21; ++day)
        days.emplace_back(next.year, next.month, day);

    for (const Date date : days) {
        QString line = ' ' + QString::number(date.day()).rightJustified(2) + '.' +
                       QString::number(date.month()).rightJustified(2, u'0') + ' ' + dzien(date).leftJustified(12) +
                       ' ';
        const WorkingHours hours = working_hours(store, date);
        bool reservable = true;
        // On a holiday the reservations are not even looked up, and the day is marked as not open
        // to new ones.
        if (hours.holiday) {
            line += "       dzien wolny";
            reservable = false;
        } else {
            line += '(' + hours.from + '-' + hours.to + ") ";
            // A reservation for several employees is several rows with one start and registration time.
            std::set<std::pair<QString, DateTime>> seen;
            if (store.has(SCH))
                for (const Appointment& row : store.rows(sch1).key(date).all())
                    if (seen.insert({row.godzina, row.time_rej}).second)
                        line += row.status == u"S" ? QString(" (*)") : " (" + row.kln_opis.trimmed() + ')';
        }
        // The final true also cuts, so each line has exactly 100 characters and a crowded day
        // loses its last clients.
        lines.push_back({date, line.leftJustified(100, u' ', true), reservable});
    }
    return lines;
}

} // namespace qal
