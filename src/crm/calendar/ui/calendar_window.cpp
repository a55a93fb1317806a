/*
 * Shows a laid-out calendar as one drawing in a dialog, and the editor that sets working hours for
 * a run of days. The layout is turned into flat shapes beside a list of dates; a shape answers a
 * click with an index into that list, which is how a gesture finds its day. The chosen date is
 * handed back through the glob_data of the caller's defaults, and the return value only tells
 * whether a day was picked. A right click leads to the editor and then closes the calendar.
 */
#include "crm/calendar/ui/calendar_window.h"

#include "crm/calendar/day_schedule.h"
#include "ledger/contractor_link.h"
#include "platform/ui/drawing.h"
#include "platform/ui/kit.h"
#include "platform/values/error.h"
#include "shell/context.h"
#include "shell/dates.h"
#include "shell/family/family_store.h"

#include <QFileInfo>

#include <array>

namespace qal {
namespace {

/// The day kind of an option of the day-schedule editor, in their order; without a choice, a working day.
DayKind chosen_kind(int option)
{
    // The order must match the captions of the editor's option group, which starts with "święto",
    // and the values 0 and 2 that its constructor sets.
    constexpr std::array options{DayKind::holiday, DayKind::day_off, DayKind::working};
    return option >= 0 && option < int(options.size()) ? options[size_t(option)] : DayKind::working;
}

// Fixed geometry, in pixels from the drawing's anchor.
constexpr QPoint anchor{12, 12};
constexpr int cell_height = 100;
// A cell is 120 wide, which leaves 6 pixels between columns.
constexpr int column_step = 126;
// Leaves 10 pixels between rows, of which the shadow takes 3.
constexpr int row_step = 110;
// The Sunday column ends at 6 * 126 + 120 = 876, so the week number stands 4 pixels to its right.
constexpr int week_number_left = 880;
// Measured from the top of a month's last row to the next heading, so 50 pixels stay free below
// the cells.
constexpr int month_step = 150;
// Used twice in a month: the weekday names begin this far below its top, the first row of cells
// twice as far.
constexpr int header_height = 50;
constexpr int weekday_height = 25;
constexpr int work_bar_top = 25;
constexpr int entry_bar_top = 40;
// With its top at 40 an appointment ends 10 pixels above the cell's bottom, which keeps the ticks
// visible, and leaves 15 pixels of the working-time bar showing above it.
constexpr int entry_bar_height = cell_height - 50;
constexpr int shadow = 3;

const QColor grey_text{128, 128, 128};
const QColor shadow_grey{192, 192, 192};

QColor cell_colour(DayLook look)
{
    switch (look) {
    case DayLook::holiday:
        return {255, 0, 0};
    case DayLook::day_off:
        return {200, 200, 200};
    case DayLook::absent:
        return {192, 192, 192};
    case DayLook::ordinary:
        break;
    }
    return ui::colour::light_grey;
}

// Any other type, an empty one included, gets the last colour.
QColor entry_colour(const QString& typ)
{
    if (typ == "1")
        return {250, 128, 114};
    if (typ == "2")
        return {143, 188, 143};
    if (typ == "3")
        return {255, 165, 0};
    if (typ == "4")
        return {127, 127, 0};
    return {245, 222, 179};
}

/// The figures of a laid-out calendar; each day's figures answer with its place in `days`.
std::vector<ui::Shape> figures(const CalendarLayout& layout, std::vector<Date>& days)
{
    using Form = ui::Shape::Form;
    // Indexed by column, Monday first, like the days of a CalendarWeek.
    const QStringList weekdays = {"poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota", "niedziela"};
    // Shapes are pushed from back to front: a cell's shadow, the cell, its bars, the ticks and
    // last the texts. Changing the order of the pushes changes what covers what.
    std::vector<ui::Shape> shapes;
    int top = anchor.y();
    for (const CalendarMonth& month : layout.months) {
        // As wide as the seven columns, 876 pixels. The month's name and the year share this area,
        // one aligned left and the other right.
        const QRect heading(anchor.x(), top, 6 * column_step + calendar_cell_width, header_height - 10);
        shapes.push_back({.form = Form::text,
                          .area = heading,
                          .text = mies(month.month),
                          .ink = grey_text,
                          .points = 18,
                          .bold = true,
                          .align = Qt::AlignLeft | Qt::AlignVCenter});
        shapes.push_back({.form = Form::text,
                          .area = heading,
                          .text = QString::number(month.year),
                          .ink = grey_text,
                          .points = 18,
                          .bold = true,
                          .align = Qt::AlignRight | Qt::AlignVCenter});
        for (int column = 0; column < 7; ++column)
            shapes.push_back(
                {.area = {anchor.x() + column * column_step, top + header_height, calendar_cell_width, weekday_height},
                 .fill = ui::colour::yellow,
                 .border = ui::colour::black});
        for (int column = 0; column < 7; ++column)
            shapes.push_back(
                {.form = Form::text,
                 .area = {anchor.x() + column * column_step, top + header_height, calendar_cell_width, weekday_height},
                 .text = weekdays[column],
                 .align = Qt::AlignCenter});
        // Starts one step too high because the loop adds the step first; the first row then lands
        // at top + 100. After the loop the variable still holds the last row's top, which the next
        // month's place is worked out from.
        int row_top = top + 2 * header_height - row_step;
        for (const CalendarWeek& week : month.weeks) {
            row_top += row_step;
            // The month's first row has number 0 and shows none.
            if (week.number > 0)
                shapes.push_back({.form = Form::text,
                                  .area = {anchor.x() + week_number_left, row_top, 40, 30},
                                  .text = QString("%1").arg(week.number, 2),
                                  .ink = grey_text,
                                  .points = 12});
            for (int column = 0; column < 7; ++column) {
                // Places outside the month draw nothing and take no index.
                if (!week.days[size_t(column)])
                    continue;
                const CalendarDay& day = *week.days[size_t(column)];
                // Taken before the date is added, so that it is the date's own index. The cell and
                // its bars carry the same one, and a click on a bar therefore counts as a click on
                // its day.
                const int answer = int(days.size());
                days.push_back(day.date);
                const QRect cell(anchor.x() + column * column_step, row_top, calendar_cell_width, cell_height);
                shapes.push_back({.area = cell.translated(shadow, shadow), .fill = shadow_grey});
                shapes.push_back({.area = cell, .fill = cell_colour(day.look), .answer = answer});
                for (const CalendarBar& bar : day.bars) {
                    const bool work = bar.number == 0;
                    // The working time runs from 25 pixels below the cell's top down to its
                    // bottom, 75 high; an appointment runs from 40 to 90.
                    const int bar_top = cell.top() + (work ? work_bar_top : entry_bar_top);
                    shapes.push_back({.area = {cell.left() + bar.extent.left, bar_top, bar.extent.width,
                                               work ? cell_height - work_bar_top : entry_bar_height},
                                      .fill = work ? ui::colour::yellow : entry_colour(bar.typ),
                                      .border = work ? QColor() : QColor(96, 96, 96),
                                      .radius = bar.rounded ? 5 : 0,
                                      .tip = bar.tip,
                                      .answer = answer});
                }
                // QRect::bottom() is the last row of pixels inside the cell, hence the + 1. In a
                // cell with its top at 112 it is 211, so a tick of height 6 starts at 206 and ends
                // on the edge.
                for (const CalendarTick& tick : day.ticks) {
                    const int height = tick.major ? 6 : 3;
                    shapes.push_back(
                        {.area = {cell.left() + tick.left, cell.bottom() + 1 - height, tick.major ? 2 : 1, height},
                         .fill = ui::colour::black});
                }
                // The text keeps to the top 30 pixels. It shares that strip with the day's number,
                // which is aligned to the right.
                shapes.push_back(
                    {.form = Form::text, .area = cell.adjusted(3, 2, -3, -70), .text = day.text, .points = 7});
                shapes.push_back({.form = Form::text,
                                  .area = cell.adjusted(3, 0, -4, -60),
                                  .text = QString("%1").arg(day.date.day(), 2),
                                  .points = 16,
                                  .bold = true,
                                  .align = Qt::AlignRight | Qt::AlignTop});
            }
        }
        // A month of five rows that starts at 12 has its last row at 112 + 4 * 110 = 552, so the
        // next one starts at 702.
        top = row_top + month_step;
    }
    return shapes;
}

// Works on the dates alone once the shapes are made, and keeps nothing of the layout. The work is
// held by reference and must outlive the window.
class CalendarWindow : public ui::Dialog {
public:
    CalendarWindow(const CalendarWork& work, const CalendarRequest& request, const CalendarLayout& layout)
        : Dialog("kalend", layout.caption), work_(work), request_(request)
    {
        // Fills dates_ as a side effect, so it has to come before the search for the current day
        // further down.
        days_->set_shapes(figures(layout, dates_));
        // In mode 'D' one click picks the day and closes; otherwise it only remembers the date and
        // the window stays open. A double click picks in either mode.
        days_->on_answer(ui::Gesture::click, [this](int day) {
            if (request_.mode == u'D')
                pick(day);
            else
                work_.defaults.glob_data = dates_[size_t(day)];
        });
        days_->on_answer(ui::Gesture::double_click, [this](int day) { pick(day); });
        // The calendar closes after the editor, saved or not, because its cells were laid out
        // before the change and would show the old hours. picked_ stays false, so the caller sees
        // no choice.
        days_->on_answer(ui::Gesture::right_click, [this](int day) {
            graf_dnia(work_, dates_[size_t(day)], request_.type, request_.number);
            reject();
        });
        QWidget* area = ui::scrolled("kalend_obszar", days_);
        area->setMinimumSize(days_->width() + 20, std::min(days_->height(), 600));
        set_content(ui::column({
            area,
            ui::row({ui::label("lab_hint", "prawy klawisz - definicja czasu pracy"), ui::stretch(),
                     ui::button("bt_rezygnacja", "Rezygnacja", [this] { reject(); })}),
        }));
        // Starts on the remembered date if it is among the months shown, otherwise on the first
        // day.
        const auto shown = std::ranges::find(dates_, work_.defaults.glob_data);
        days_->set_current(shown == dates_.end() ? 0 : int(shown - dates_.begin()));
    }

    bool picked() const { return picked_; }

protected:
    void opened() override
    {
        ui::focus(days_);
        days_->set_current(days_->current());
    }

private:
    // The flag is set only here, so closing the window any other way reports no pick, even though
    // a single click may already have changed the remembered date.
    void pick(int day)
    {
        work_.defaults.glob_data = dates_[size_t(day)];
        picked_ = true;
        accept();
    }

    const CalendarWork& work_;
    const CalendarRequest request_;
    // The place in this list is the answer of the day's shapes, so its order must not change after
    // they are set.
    std::vector<Date> dates_;
    bool picked_ = false;
    ui::Drawing* days_ = ui::drawing("kalend_dni");
};

QString joined_company(const CompanyLines& lines)
{
    QStringList parts;
    for (const QString& line : lines)
        parts << line.trimmed();
    return parts.join(u' ').simplified();
}

// Edits one kind and one pair of hours and applies them to the ticked weekdays of the run. The
// store may be null: the editor still opens with midnight hours, and saving is refused.
class DayScheduleEditor : public ui::Dialog {
public:
    DayScheduleEditor(const CalendarWork& work, FamilyStore* store, Date date, const QString& type, int number)
        : Dialog("graf_dnia", caption(work, store, type, number)), store_(store), type_(type), number_(number)
    {
        remove_close_box();
        const DayScheduleRun proposal = propose_day_schedule(store, date, type, number);
        first_ = date;
        day_->setText(date.text() + " - " + dzien(date));
        // The proposal is either a holiday or a working day, so the middle option is never preset.
        kind_->set_value(proposal.kind.is_holiday() ? 0 : 2);
        from_->set_value(proposal.from);
        to_->set_value(proposal.to);
        // The run counts calendar days, not days written. With 30 days and only the opening day's
        // weekday ticked, as proposed, the offsets 0, 7, 14, 21 and 28 match, so five days are
        // written.
        days_->set_value(proposal.days);
        const QStringList names = {"poniedziałki", "wtorki", "środy", "czwartki", "piątki", "soboty", "niedziele"};
        ui::Items boxes;
        for (int weekday = 0; weekday < 7; ++weekday) {
            checks_[size_t(weekday)] =
                ui::check_box(QString("Check%1").arg(weekday + 1), names[weekday], proposal.weekdays[size_t(weekday)]);
            boxes.push_back(checks_[size_t(weekday)]);
        }
        set_content(ui::column({
            day_,
            ui::row({kind_, ui::space(20),
                     ui::column({ui::form({{"Od godziny", from_}, {"Do godziny", to_}}),
                                 ui::row({"Zapisz grafik na kolejne:", days_, "dni"})})}),
            "Uwzględnij tylko:",
            ui::row(boxes),
            ui::row({ui::stretch(), ui::button("Command2", "Zapisz", [this] { save(); })}),
        }));
    }

private:
    // Static because it runs while the base class is being constructed, before the members have
    // their values; everything it needs comes in as arguments.
    static QString caption(const CalendarWork& work, const FamilyStore* store, const QString& type, int number)
    {
        const ScheduleType kind = schedule_type(type);
        if (kind.is_firm())
            return "GRAFIK - firma: " + joined_company(work.names.company);
        if (kind.is_employee()) {
            const SiblingEmployee* employee = nullptr;
            // The search does not stop at a match, so the last row with the number gives the name.
            if (work.names.employees)
                for (const SiblingEmployee& one : *work.names.employees)
                    if (one.kod == number)
                        employee = &one;
            return QString("GRAFIK - pracownik: (%1)   %2  %3 - %4")
                .arg(number)
                .arg(employee ? employee->imie.trimmed() : QString(),
                     employee ? employee->nazwisko.trimmed() : QString(),
                     employee ? employee->stanowisko.trimmed() : QString());
        }
        if (kind.is_workstation()) {
            std::optional<Workstation> station;
            if (store && store->has(MS))
                station = store->rows(ms1).key(number).first();
            return QString("GRAFIK - stanowisko: (%1)   %2 %3")
                .arg(number)
                .arg(station ? station->nazwa.trimmed() : QString(), station ? station->bar_id.trimmed() : QString());
        }
        // A department, like any type not handled above, gets only the dots.
        return "...";
    }

    void save()
    {
        // Returns before accept(), so nothing is written and the dialog is not accepted.
        if (!store_ || !store_->has(DAY))
            return refuse(nic_z_tego("Nie mogę zapisać grafiku: brak dostępu do tabeli dni.\n" +
                                     FamilyStore::file_in(root_of())));
        // The hours go in as typed; write_day_schedule brings them into range, and drops them for
        // a holiday or a day off.
        DayScheduleRun run{.first = first_,
                           .days = days_->value(),
                           .kind = chosen_kind(kind_->value()),
                           .from = from_->value(),
                           .to = to_->value()};
        // The boxes were made Monday first, the order that DayScheduleRun expects. With none
        // ticked no day is written, and the window still closes.
        for (size_t weekday = 0; weekday < 7; ++weekday)
            run.weekdays[weekday] = checks_[weekday]->value();
        write_day_schedule(*store_, type_, number_, run);
        accept();
    }

    // The folder of the open store, used only to name the file in the refusal; empty without a
    // store.
    QString root_of() const { return store_ ? QFileInfo(store_->path()).path() : QString(); }

    FamilyStore* store_;
    const QString type_;
    const int number_;
    Date first_;
    ui::Label* day_ = ui::label("lab_day");
    ui::OptionGroup* kind_ = ui::option_group("opc_typ", {"święto", "dzień wolny", "dzień roboczy"});
    ui::MaskedField* from_ = ui::masked_field("pole_godzina1", "99:99");
    ui::MaskedField* to_ = ui::masked_field("pole_godzina2", "99:99");
    // The bounds keep the run within the 1 to 99 days that DayScheduleRun allows.
    ui::Spinner* days_ = ui::spinner("Spinner1", 1, 99, 30);
    std::array<ui::CheckBox*, 7> checks_{};
};

} // namespace

// Without an open book the users and the register stay empty, and captions and tips then leave the
// names out. When a book is open, a failure to open the register is thrown to the caller.
CalendarWork CalendarWork::of(Context& context)
{
    CalendarWork work{
        .root = context.root.p_main, .names = {.company = context.installation.line_adr}, .defaults = context};
    if (context.open_book) {
        work.names.users = context.book().rows(KODY).all();
        work.names.employees =
            open_sibling_employees(context.resolve(register_folder(context.settings.general, SiblingTable::employees)))
                .or_throw();
    }
    return work;
}

bool kalend(const CalendarWork& work, const CalendarRequest& request)
{
    // Without the schedules a day can still be picked: the cells then show no kinds. So it can when the month rows
    // cannot be written, as while another copy holds the store too long.
    std::optional<CalendarLayout> layout;
    // The store is held only inside this block and let go before the window runs. The layout
    // consists of plain values and does not need it afterwards, and graf_dnia opens the store for
    // itself.
    if (const auto store = open_family_store(work.root); store) {
        try {
            layout = lay_out_calendar(store->get(), request, work.names, work.span);
        } catch (const Error& error) {
            // An internal error is passed on; any other kind leaves the layout unset, and the
            // calendar is then laid out without the store.
            if (error.kind() == ErrorKind::internal)
                throw;
        }
    }
    if (!layout)
        layout = lay_out_calendar(nullptr, request, work.names, work.span);
    CalendarWindow window(work, request, *layout);
    window.run();
    return window.picked();
}

void graf_dnia(const CalendarWork& work, Date date, const QString& type, int number)
{
    // Declared before the editor, which keeps a bare pointer into it, so that it is destroyed
    // after the editor.
    auto store = open_family_store(work.root);
    DayScheduleEditor editor(work, store ? store->get() : nullptr, date, type, number);
    editor.run();
}

} // namespace qal
