/*
 * Builds the month grid of a schedule's calendar, with texts, colours and bar positions worked out
 * so that the window only has to draw them. The public entry wraps the work in a write
 * transaction, because reading a day can insert a missing month row or delete an untyped one.
 * Inside it a loop walks the dates from the first of the month and asks one reader object for the
 * cell of each. The reader holds what stays the same between days: the names, the span in minutes
 * and an employee's absences. Times become minutes from midnight first and pixels last.
 */
#include "crm/calendar/calendar.h"

#include "crm/calendar/schedule_month.h"
#include "shell/dates.h"
#include "shell/family/clients.h"
#include "shell/family/family_store.h"

#include <algorithm>
#include <cmath>

namespace qal {
namespace {

constexpr int minutes_a_day = 24 * 60;
const QChar cr = u'\r';

// Any kind outside 1 to 5 reads as a plain day off, so an absence never leaves its cell without a
// text.
QString absence_text(int kind)
{
    switch (kind) {
    case 1:
        return "urlop płatny";
    case 2:
        return "urlop bezpłatny";
    case 3:
        return "nieobecność uspr.";
    case 4:
        return "nieobecn.nieuspr.";
    case 5:
        return "zwolnienie lekar.";
    default:
        return "wolny dzień";
    }
}

// An empty line leaves two blanks after the join, which simplified() folds into one: "A", "", "B"
// gives "A B".
QString joined_lines(const CompanyLines& lines)
{
    QStringList parts;
    for (const QString& line : lines)
        parts << line.trimmed();
    return parts.join(u' ').simplified();
}

/// Reads what the days of one calendar need, once, and writes the month rows it makes.
class CalendarReader {
public:
    // The request and the names are kept by reference and must outlive the reader. Absences are
    // read here for the whole register of the employee, whatever their dates, so that day() can
    // search them in memory instead of asking the store for every cell.
    CalendarReader(FamilyStore* store, const CalendarRequest& request, const CalendarNames& names, const DaySpan& span)
        : store_(store), request_(request), names_(names), type_(schedule_type(request.type)),
          span_start_(minutes_of(span.from)), span_end_(minutes_of(span.to))
    {
        if (store_ && type_.is_employee() && store_->has(DWL))
            absences_ = store_->rows(dwl1).key(request.number).all();
    }

    // A workstation, or an employee when there is no register, gets the bare "Kalendarz". A number
    // that is not found keeps its place in the caption, with blanks for the names.
    QString caption() const
    {
        if (type_.is_firm())
            return "Kalendarz - firma: " + joined_lines(names_.company);
        if (type_.is_employee() && names_.employees) {
            const SiblingEmployee* employee = employee_of(request_.number);
            // The three names go into one arg call, which fills %2 to %4 in a single pass; with
            // separate calls a name holding "%3" would itself be filled in.
            return QString("Kalendarz - pracownik: (%1)  %2 %3  -  %4")
                .arg(request_.number)
                .arg(employee ? employee->imie.trimmed() : QString(),
                     employee ? employee->nazwisko.trimmed() : QString(),
                     employee ? employee->stanowisko.trimmed() : QString());
        }
        if (type_.is_department()) {
            std::optional<Department> department;
            if (store_ && store_->has(DZ))
                department = store_->rows(dz1).key(request_.number).first();
            return QString("Kalendarz - dział: (%1)  (%2) %3  -  %4")
                .arg(request_.number)
                .arg(department ? QString::number(department->kod) : QString(),
                     department ? department->nazwa_1.trimmed() : QString(),
                     department ? department->nazwa_2.trimmed() : QString());
        }
        return "Kalendarz";
    }

    // Fills the cell in rising order of weight: bars and hours from the schedule, then the day's
    // kind, then an absence, which replaces the text and the look even on a holiday. The bars stay
    // under an absence.
    CalendarDay day(Date date)
    {
        CalendarDay cell{.date = date};
        const std::optional<DayMonth> month = month_of(date);
        const ScheduleDay schedule = month ? day_of(*month, date.day()) : ScheduleDay();
        if (type_.is_employee() || type_.is_workstation())
            fill_bars(cell, schedule);
        if (month) {
            if (schedule.kind.is_holiday()) {
                cell.text = "święto";
                cell.look = DayLook::holiday;
            } else if (schedule.kind.is_day_off()) {
                cell.text = "dzień wolny";
                cell.look = DayLook::day_off;
            } else {
                // A day whose kind is blank also comes here and shows whatever hours its row
                // holds.
                cell.text = schedule.from + " - " + schedule.to;
            }
        }
        if (type_.is_employee()) {
            // Both end dates belong to the absence; where two overlap, the first row read gives
            // the text.
            const auto absence = std::ranges::find_if(
                absences_, [&](const Absence& away) { return away.data_od <= date && date <= away.data_do; });
            if (absence != absences_.end()) {
                cell.text = absence_text(absence->rodzaj);
                cell.look = DayLook::absent;
            }
        }
        return cell;
    }

private:
    /// The schedule's row of the date's month, made when missing; one row of the month without a type goes.
    std::optional<DayMonth> month_of(Date date)
    {
        // Runs for each day, so only the first day of a month normally inserts a row; the later
        // ones find it. It writes to the store and therefore relies on the transaction opened in
        // lay_out_calendar.
        if (!store_ || !store_->has(DAY))
            return std::nullopt;
        dod_kal_m(*store_, date.year(), date.month(), type_, request_.number);
        // One row goes per call, so a month of 30 days can clear up to 30 of them.
        if (const auto untyped = store_->rows(day1).key(date.year(), date.month(), QString()).first())
            store_->remove(DAY, untyped->recno);
        // dod_kal_m turns the firm's number into 0 by itself, but find_month takes the number as
        // given, so it has to be zeroed here to hit the same row.
        return find_month(*store_, date.year(), date.month(), type_, type_.is_firm() ? 0 : request_.number);
    }

    // A workstation's working time comes from its schedule row, an employee's from the day's row
    // in GRAF. The working-time bar goes in first and the appointments after it, which is also the
    // order in which the window builds its shapes.
    void fill_bars(CalendarDay& cell, const ScheduleDay& schedule) const
    {
        // With no hours found both stay 0. For a span from 06:00 that ends before the cell begins,
        // so add_bar drops it.
        int work_start = 0;
        int work_end = 0;
        if (type_.is_workstation()) {
            work_start = minutes_of(schedule.from);
            work_end = minutes_of(schedule.to);
        } else if (store_ && store_->has(GRAF)) {
            if (const auto planned = store_->rows(graf1).key(request_.number, cell.date).first()) {
                work_start = minutes_of(planned->godzina);
                // The end is a time of day, so a shift past midnight ends before it starts and gets no bar.
                work_end = minutes_of(clock_time(work_start + planned->czas));
            }
        }
        const bool working = schedule.kind.is_working();
        if (working)
            add_bar(cell, {.number = 0}, work_start, work_end);
        // A workstation's cell is finished here: it gets neither appointments nor ticks.
        if (!type_.is_employee())
            return;
        if (store_ && store_->has(SCH)) {
            int number = 0;
            for (const Appointment& entry : store_->rows(sch2).key(cell.date, request_.number).all()) {
                // A cancelled appointment is passed over before the count goes up, so the shown
                // ones are numbered from 1 without gaps. Number 0 stays free, as the window knows
                // the working time by it.
                if (!entry.time_sks.is_empty())
                    continue;
                // The end is not wrapped at midnight, unlike the working time's: 21:30 with 90
                // minutes runs from 1290 to 1380 and is cut at the span's end, 1320.
                const int start = minutes_of(entry.godzina);
                add_bar(cell,
                        {.number = ++number,
                         .typ = entry.typ,
                         .rounded = entry.zlecenie != 0 || !entry.zlec_time.is_empty(),
                         .tip = tip(entry)},
                        start, start + entry.czas);
            }
        }
        if (working)
            add_ticks(cell);
    }

    void add_bar(CalendarDay& cell, CalendarBar bar, int start, int end) const
    {
        if (const auto extent = bar_extent(start, end, span_start_, span_end_)) {
            bar.extent = *extent;
            cell.bars.push_back(std::move(bar));
        }
    }

    void add_ticks(CalendarDay& cell) const
    {
        const int minutes = span_end_ - span_start_;
        // An empty or reversed span would otherwise divide by zero or place ticks backwards.
        if (minutes <= 0)
            return;
        // Begins at the first whole hour after the span's start and includes its end. For 06:00 to
        // 22:00 the ticks run from 7 to 22, and 12:00 falls at (720 - 360) * 120 / 960 = 45
        // pixels.
        for (int hour = span_start_ / 60 + 1; hour * 60 <= span_end_; ++hour)
            cell.ticks.push_back(
                {.left = int(std::lround(double(hour * 60 - span_start_) * calendar_cell_width / minutes)),
                 .major = hour == 12 || hour == 15 || hour == 18});
    }

    // A client or employee that is not found leaves blanks in its line, so the tip keeps the same
    // layout.
    QString tip(const Appointment& entry) const
    {
        std::optional<Client> client;
        if (store_ && store_->has(KLI))
            client = store_->rows(kli1).key(entry.klient).first();
        const SiblingEmployee* employee = employee_of(entry.pracownik);
        const int start = minutes_of(entry.godzina);
        QStringList lines{
            entry.data.text(),
            entry.godzina + "   " + entry.oznaczenie + "   Planowany czas: " + QString::number(entry.czas) +
                " min  tj.do: " + clock_time(start + entry.czas),
            (client ? client->nazwisko.trimmed() + ' ' + client->imie.trimmed() : QString(" ")) + "  (" +
                entry.kln_opis.trimmed() + ") " + (client ? client->telefon.trimmed() : QString()) + "; " +
                (client ? client->komorka.trimmed() : QString()),
            QString(),
            entry.opis,
            "---",
            entry.uwagi,
            "Pracownik: " + (employee ? employee->imie.trimmed() + "  " + employee->nazwisko.trimmed() : QString("  ")),
            QString(),
            "Zarejestrowano: " + stamp(entry.time_rej, entry.user_rej),
        };
        const std::pair<const char*, std::pair<DateTime, QString>> further[] = {
            {"Potwierdzono: ", {entry.time_pot, entry.user_pot}},
            {"Korygowano: ", {entry.time_upd, entry.user_upd}},
            {"Skasowano: ", {entry.time_sks, entry.user_sks}},
        };
        // These moments add a line only when they are set, whereas the registration line is always
        // there.
        for (const auto& [caption, moment] : further)
            if (!moment.first.is_empty())
                lines << caption + stamp(moment.first, moment.second);
        return lines.join(cr) + cr;
    }

    // Logins are matched trimmed and without regard to case. An unknown login leaves the moment
    // alone, without a name.
    QString stamp(const DateTime& moment, const QString& login) const
    {
        const auto user = std::ranges::find_if(names_.users, [&](const Kod& row) {
            return row.kod.trimmed().compare(login.trimmed(), Qt::CaseInsensitive) == 0;
        });
        QString text = moment.text();
        // A user row with a blank code would match an empty login, hence the second test.
        if (user != names_.users.end() && !login.trimmed().isEmpty())
            text += "  " + user->imie.trimmed() + ' ' + user->nazwisko.trimmed();
        return text;
    }

    // Points into the caller's names, so the result is good only as long as they are unchanged;
    // null without a register or a match.
    const SiblingEmployee* employee_of(int number) const
    {
        if (!names_.employees)
            return nullptr;
        const auto found = std::ranges::find(*names_.employees, number, &SiblingEmployee::kod);
        return found == names_.employees->end() ? nullptr : &*found;
    }

    FamilyStore* store_;
    const CalendarRequest& request_;
    const CalendarNames& names_;
    const ScheduleType type_;
    const int span_start_;
    const int span_end_;
    std::vector<Absence> absences_;
};

// Always gives at least one month, since the last date is never before the requested one.
CalendarLayout lay_out(FamilyStore* store, const CalendarRequest& request, const CalendarNames& names,
                       const DaySpan& span)
{
    CalendarReader reader(store, request, names, span);
    CalendarLayout layout{.caption = reader.caption()};
    const Date last = request.date.plus_days(std::max(request.days, 0));
    // The second condition carries the walk on to the end of the last month. From 20 March with 20
    // days the last date is 9 April, and the loop stops at 1 May.
    for (Date date(request.date.year(), request.date.month(), 1); date <= last || date.day() != 1;
         date = date.plus_days(1)) {
        // The walk starts on a first of the month, so months and weeks are never empty when back()
        // is called below.
        if (date.day() == 1) {
            layout.months.push_back({.year = date.year(), .month = date.month()});
            layout.months.back().weeks.emplace_back();
        }
        CalendarMonth& month = layout.months.back();
        // A month's first row carries no week number; each later one starts on a Monday.
        if (date.day_of_week() == 1 && date.day() != 1)
            month.weeks.push_back({.number = calendar_week(date)});
        // Monday is 1 and goes to place 0. Places before the first and after the last day of the
        // month stay without a value.
        month.weeks.back().days[size_t(date.day_of_week() - 1)] = reader.day(date);
    }
    return layout;
}

} // namespace

std::optional<BarExtent> bar_extent(int start, int end, int span_start, int span_end, int width)
{
    // For 08:00 to 16:00 in a span of 06:00 to 22:00 and 120 pixels, the scale is 120 / 960 =
    // 0.125: left is (480 - 360) * 0.125 = 15 and width 480 * 0.125 = 60.
    const int minutes = span_end - span_start;
    if (minutes <= 0 || start > span_end || end < span_start)
        return std::nullopt;
    // Cut to the span, so that a bar never reaches into the next day's cell.
    const int from = std::max(start, span_start);
    const int to = std::min(end, span_end);
    const double scale = double(width) / minutes;
    return BarExtent{int(std::lround((from - span_start) * scale)), int(std::lround(std::max(to - from, 0) * scale))};
}

// Reads places 0 and 1 as hours and 3 and 4 as minutes, skipping whatever stands between. A blank
// holds its place as a zero, so " 8:30" is 510; characters missing at the end add nothing.
int minutes_of(const QString& hours)
{
    const auto number = [&](int from) {
        int value = 0;
        for (const QChar character : hours.mid(from, 2))
            value = value * 10 + (character.isDigit() ? character.digitValue() : 0);
        return value;
    };
    return number(0) * 60 + number(3);
}

QString clock_time(int minutes)
{
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -30 becomes 1410, "23:30", and 1440 becomes "00:00".
    const int time = ((minutes % minutes_a_day) + minutes_a_day) % minutes_a_day;
    return QString("%1:%2").arg(time / 60, 2, 10, QChar('0')).arg(time % 60, 2, 10, QChar('0'));
}

int calendar_week(Date date)
{
    const Date first(date.year(), 1, 1);
    // Counts from the Monday on or before 1 January. If the year begins on a Wednesday, 5 January
    // gives (4 + 2) / 7 + 1 = 1 and Monday the 6th (5 + 2) / 7 + 1 = 2. ISO 8601 numbers can
    // differ.
    return (first.days_to(date) + first.day_of_week() - 1) / 7 + 1;
}

CalendarLayout lay_out_calendar(FamilyStore* store, const CalendarRequest& request, const CalendarNames& names,
                                const DaySpan& span)
{
    if (!store)
        return lay_out(nullptr, request, names, span);
    // The commit is reached only when the whole layout has succeeded; an error on any day leaves
    // before it.
    Transaction transaction = store->write();
    CalendarLayout layout = lay_out(store, request, names, span);
    transaction.commit();
    return layout;
}

} // namespace qal
