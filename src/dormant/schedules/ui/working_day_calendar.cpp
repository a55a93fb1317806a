/*
 * Shows the working-day calendar as a dialog of 31 day cells and asks for a day's hours in a
 * second, smaller dialog. Pressing a day's button moves its kind on; clicking its label or
 * pressing F2 asks for the hours. Both changes go straight to the book through `change_kind` and
 * `set_hours`, and the cell is then painted from what these return. "Gotowe" therefore has nothing
 * left to save and just closes the window.
 */
#include "dormant/schedules/ui/working_day_calendar.h"

#include "dormant/schedules/working_days.h"
#include "platform/ui/kit.h"
#include "shell/dates.h"
#include "shell/identity.h"

namespace qal {
namespace {

constexpr int first_year = 1958;
constexpr int last_year = 2099;
constexpr int week = 7;

/// The colours of the day kinds.
namespace kind_colour {
inline constexpr QColor kol_normalny{192, 192, 192};
inline constexpr QColor kol_wolne{255, 255, 255};
inline constexpr QColor kol_swieto{255, 0, 0};
} // namespace kind_colour

QColor colour_of(DayKind kind)
{
    // A kind that is neither a holiday nor a day off falls through to the normal grey, a blank one
    // included.
    return kind.is_holiday()   ? kind_colour::kol_swieto
           : kind.is_day_off() ? kind_colour::kol_wolne
                               : kind_colour::kol_normalny;
}

QString weekday(int year, int month, int day)
{
    return dzien(Date(year, month, day)).trimmed();
}

// Edits the hours of one day without storing them: `get_godz` runs the dialog and then reads
// `from()` and `to()`.
class GetGodz : public ui::Dialog {
public:
    GetGodz(int year, int month, int day, const QString& from, const QString& to) : Dialog("get_godz", QString())
    {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        const Date date(year, month, day);
        from_->set_value(from);
        to_->set_value(to);
        set_content(ui::column({
            ui::label("lab_data", date.text() + " - " + weekday(year, month, day))->bold(),
            ui::form({{"Godziny pracy od:", from_}, {"do:", to_}}),
            ui::row({ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); }),
                     ui::button("bt_esc", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    QString from() const { return from_->value(); }
    QString to() const { return to_->value(); }

private:
    // Both fields are made by their initializers, before the constructor's body fills them and
    // places them in the form.
    ui::TextField* from_ = ui::text_field("pole_od", 5);
    ui::TextField* to_ = ui::text_field("pole_do", 5);
};

/// The button, the background and the label of one day.
struct DayCell {
    ui::Button* button;
    QWidget* shape;
    ui::Label* label;
};

// The cells are built once, for the longest month; changing the month hides, recolours and
// relabels them. The book is held by reference and must outlive the dialog.
class Kalendarz : public ui::Dialog {
public:
    Kalendarz(Book& book, int year, int month)
        : Dialog("kalendarz", QString("%1 %2  Definiowanie kalendarza").arg(ap_name, ap_ver)), book_(book), year_(year),
          month_(month)
    {
        std::vector<ui::Items> weeks;
        for (int day = 1; day <= 31; ++day) {
            auto* button = ui::button(QString("Command%1").arg(day), QString::number(day), [this, day] { press(day); })
                               ->font_size(12)
                               ->on_key(Qt::Key_F2, [this, day] { click(day); }); // the hours, from the keyboard
            auto* label = ui::label(QString("Label%1").arg(day))->centred()->on_click([this, day] { click(day); });
            label->setMinimumWidth(110);
            auto* shape = ui::panel(QString("Shape%1").arg(day), ui::column({button, label}));
            shape->setAutoFillBackground(true);
            cells_.push_back({button, shape, label});
            // A new row starts after seven cells, so 31 days give rows of 7, 7, 7, 7 and 3. Day 1
            // stands first in every month; the columns are not fixed weekdays, which is why each
            // label names its own.
            if (weeks.empty() || weeks.back().size() == week)
                weeks.emplace_back();
            weeks.back().push_back(shape);
        }
        for (auto* spinner : {year_spinner_, month_spinner_}) {
            // Without this, each typed digit would count as a change: typing 2025 would start with
            // 2, which is clamped to 1958, and that month would be loaded in the middle of the
            // typing.
            spinner->setKeyboardTracking(false);
            spinner->on_change([this] { take_spinners(); })->on_leave([this] { take_spinners(); });
        }
        year_spinner_->set_value(year);
        month_spinner_->set_value(month);

        set_content(ui::column({
            ui::row({"Rok:", year_spinner_, ui::space(), "Miesiąc:", month_spinner_, ui::stretch()}),
            ui::table(weeks),
            ui::row({legend(32, "roboczy", kind_colour::kol_normalny), legend(33, " wolny", kind_colour::kol_wolne),
                     legend(34, " święto", kind_colour::kol_swieto), ui::stretch(),
                     ui::button("Command32", "Gotowe", [this] { accept(); })}),
        }));
        show_month();
    }

private:
    static QWidget* legend(int number, const QString& text, const QColor& colour)
    {
        auto* shape = ui::panel(QString("Shape%1").arg(number),
                                ui::row({ui::label(QString("Label%1").arg(number), text)->back_colour(colour)}));
        shape->setAutoFillBackground(true);
        ui::set_back_colour(shape, colour);
        return shape;
    }

    void take_spinners()
    {
        // The spinners accept 0 to 9999 and 0 to 99, wider than the calendar allows. Year 1900
        // becomes 1958 and month 13 becomes 12, and the clamped values are written back so that
        // the spinners agree with the month shown.
        year_ = std::clamp(year_spinner_->value(), first_year, last_year);
        month_ = std::clamp(month_spinner_->value(), 1, 12);
        year_spinner_->set_value(year_);
        month_spinner_->set_value(month_);
        show_month();
    }

    void show_month()
    {
        // Loading a month that has no row makes one, so merely paging through the calendar can
        // write to the book.
        month_shown_ = init_day(book_, year_, month_);
        for (int day = 1; day <= 31; ++day) {
            const DayCell& cell = cells_[size_t(day - 1)];
            // Cells past the month's end are hidden and keep their old text: a February of 28 days
            // hides 29 to 31.
            cell.shape->setVisible(day <= month_shown_.il_days);
            if (day <= month_shown_.il_days) {
                // `mies_line` holds one character per day, so day 1 stands at index 0.
                colour(day, DayKind(month_shown_.mies_line.mid(day - 1, 1)));
                show_hours(day, month_shown_.row);
            }
        }
        update();
    }

    void colour(int day, DayKind kind)
    {
        const DayCell& cell = cells_[size_t(day - 1)];
        ui::set_back_colour(cell.shape, colour_of(kind));
        ui::set_back_colour(cell.label, colour_of(kind));
    }

    void show_hours(int day, const FreeDay& row)
    {
        // The table gives pointers to the members of a day's fields, indexed from 0. Padding both
        // hours to five characters keeps the dash in place when one of them is blank or short.
        const auto& fields = month_days<FreeDay>[size_t(day - 1)];
        cells_[size_t(day - 1)].label->setText(weekday(year_, month_, day) + "\n " +
                                               (row.*fields.from).leftJustified(5) + '-' +
                                               (row.*fields.to).leftJustified(5));
    }

    // The colour comes from the kind stored afterwards, so a change that the book did not take
    // leaves the old colour. `mies_line` is not updated, which does no harm as it is read only
    // right after a load.
    void press(int day) { colour(day, change_kind(book_, year_, month_, day)); }

    void click(int day)
    {
        const FreeDay& shown = month_shown_.row;
        const auto& fields = month_days<FreeDay>[size_t(day - 1)];
        const QString hours = get_godz(year_, month_, day, shown.*fields.from, shown.*fields.to);
        // The hours stand as typed: a leading blank is part of them.
        month_shown_.row = set_hours(book_, year_, month_, day, hours.left(5), hours.mid(5, 5));
        // What is stored shows, also when the book did not take the change.
        for (int later = day; later <= std::min(month_shown_.il_days, 31); later += week) {
            show_hours(later, month_shown_.row);
            if (day > week)
                break;
        }
    }

    Book& book_;
    int year_;
    int month_;
    CalendarMonth month_shown_;
    std::vector<DayCell> cells_;
    ui::Spinner* year_spinner_ = ui::spinner("Spinner1", 0, 9999, first_year);
    ui::Spinner* month_spinner_ = ui::spinner("Spinner2", 0, 99, 1);
};

} // namespace

QString get_godz(int year, int month, int day, const QString& from, const QString& to)
{
    GetGodz dialog(year, month, day, from, to);
    const bool taken = dialog.run();
    // Pads or cuts to exactly five characters: "8:00" gains a trailing blank and "08:00:00"
    // becomes "08:00". `click` relies on this width when it splits the ten characters in the
    // middle.
    const auto five = [](const QString& hours) { return hours.leftJustified(5, u' ', true); };
    return taken ? five(dialog.from()) + five(dialog.to()) : five(from) + five(to);
}

void def_kale(Book& book, int year, int month)
{
    // Clamped before the dialog is built, as its constructor loads the month at once; month 0
    // opens January.
    Kalendarz(book, std::clamp(year, first_year, last_year), std::clamp(month, 1, 12)).run();
}

} // namespace qal
