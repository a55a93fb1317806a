/*
 * Draws one day's reservations as a board, with a column per employee and a bar for each
 * reservation or stretch of planned work, and opens the windows that add, move and list
 * reservations. The columns are built once, while `ref_rezerw` throws away the bars and rebuilds
 * them from the store for the date it is given. Changes go to the store first and reach the screen
 * through another `ref_rezerw`, so no bar is edited in place. `date_shown_` is the day the other
 * windows work on, whatever is being typed in the date field. The canvas paints the axis and the
 * working hours underneath its child widgets.
 */
#include "dormant/schedules/ui/reservation_board.h"

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/dates.h"

#include <QFontDatabase>
#include <QPainter>

#include <array>

namespace qal {
namespace {

/// The colour of a group: five in turn.
QColor group_colour(int group)
{
    static constexpr std::array<QColor, 5> colours{QColor(216, 217, 196), QColor(219, 234, 232), QColor(250, 203, 237),
                                                   QColor(202, 252, 201), QColor(242, 224, 210)};
    // Groups count from 1, so group 1 and group 6 both get the first colour. A group below 1 must
    // not come here, as 0 would give the index -1.
    return colours[static_cast<size_t>((group - 1) % 5)];
}

// The board's geometry, in pixels: 15 to a half-hour row, so that a bar's height is half its minutes.
constexpr int row_height = 15;
constexpr int axis_top = 26;  ///< the 06:00 line
constexpr int axis_left = 40; ///< where the lines and columns begin
constexpr int column_pitch = 40;
constexpr int column_width = 30;
// Covers the 33 half-hour rows from 06:00 to 22:30, which take 495 pixels.
constexpr int column_height = 500;
constexpr int bar_width = 8;

int column_left(int column)
{
    // Column 0 starts at 45 and column 3 at 165. The names, the columns and the bars all take
    // their place from here, so they stay aligned.
    return axis_left + 5 + column * column_pitch;
}

/// `get_pol_t`: the top of a time's row; 0 for a time off the axis.
int row_top(const QString& time)
{
    // A time snaps to the start of its half hour: "08:00" and "08:20" are both row 4, at 26 + 4 *
    // 15 = 86. The 0 for a time off the axis is the top edge of the canvas, above the 06:00 line.
    const auto row = time_row(time);
    return row ? axis_top + *row * row_height : 0;
}

int half_minutes(int minutes)
{
    // Rounds up, so 45 minutes give 23 pixels and 30 minutes exactly one row of 15.
    return (minutes + 1) / 2;
}

/// The employees' labels of the move and new-reservation windows, one per column, in the group's colour.
std::vector<ui::Label*> employee_labels(std::span<const BoardEmployee> columns, bool bold)
{
    // The labels come back in the order of the columns, and both callers rely on that to get from
    // a label's index to its employee.
    std::vector<ui::Label*> labels;
    for (const BoardEmployee& employee : columns) {
        auto* label = ui::label("prc_" + QString::number(employee.kod), employee.nazwa)->centred()->wrapped();
        // Tab reaches each employee and Enter or Space clicks it, so that the window works without a mouse.
        label->setStyleSheet(
            QString("QLabel { background: %1; } QLabel:focus { border: 2px solid palette(highlight); }")
                .arg(group_colour(employee.grupa).name()));
        label->setFocusPolicy(Qt::StrongFocus);
        for (const auto key : {Qt::Key_Return, Qt::Key_Space})
            label->on_key(key, [label] { ui::perform(label, ui::Gesture::click); });
        QFont font = label->font();
        font.setPointSize(9);
        // In the move window bold is only a look, but in the new-reservation window it marks a
        // chosen employee, so that window must start with plain labels.
        font.setBold(bold);
        label->setFont(font);
        label->setFixedSize(46, 30);
        labels.push_back(label);
    }
    return labels;
}

ui::Item rows_of_labels(const std::vector<ui::Label*>& labels)
{
    // Breaks the labels into rows of ten: 23 labels give rows of 10, 10 and 3. With exactly 30 the
    // last row is already stored and cleared, so no empty row follows.
    ui::Items rows;
    ui::Items row;
    for (ui::Label* label : labels) {
        row.push_back(label);
        if (row.size() == 10) {
            rows.push_back(ui::row(row));
            row.clear();
        }
    }
    if (!row.empty())
        rows.push_back(ui::row(row));
    return ui::column(rows);
}

/// `move_graf`: hands one reservation to another employee, by a click on that employee.
class MoveWindow : public ui::Dialog {
public:
    MoveWindow(FamilyStore& store, std::span<const BoardEmployee> columns, const Bar& bar)
        : Dialog("move_graf", bar.text)
    {
        const auto labels = employee_labels(columns, true);
        // Each handler copies the reservation's row number and the employee's number, so it needs
        // neither the bar nor the columns once the window is built. The store is held by
        // reference.
        for (size_t index = 0; index < labels.size(); ++index)
            labels[index]->on_click([this, &store, recno = bar.recno, kod = columns[index].kod] {
                // An employee without a number cannot be given the reservation; the click is
                // ignored and the window stays open.
                if (kod == 0)
                    return;
                // After a refusal the window is not accepted, so another employee can be clicked.
                if (auto moved = move_reservation(store, recno, kod); !moved)
                    return refuse(moved.refusal());
                accept();
            });
        set_content(ui::column({"Przekaż rezerwację pracownikowi:", rows_of_labels(labels)}));
    }
};

/// `new_wizyt`: a reservation of a client for one or more employees.
class NewVisitWindow : public ui::Dialog {
public:
    NewVisitWindow(BoardWork& work, Date date) : Dialog("new_wizyt", "Nowa rezerwacja"), work_(work)
    {
        date_->set_value(date);
        show_fields(
            {{&NewReservation::data, date_}, {&NewReservation::godzina, hour_}, {&NewReservation::czas, minutes_}});
        const auto columns = board_columns_of(work.employees);
        labels_ = employee_labels(columns, false);
        // The handler keeps the index rather than the label, because `save` uses the same index to
        // look up the employee's number.
        for (size_t index = 0; index < labels_.size(); ++index)
            labels_[index]->on_click([this, index] { toggle(index); });
        client_->on_leave([this] { look_up_client(); });
        set_content(ui::column({
            ui::form({{"Data:", date_},
                      {"Godzina:", hour_},
                      {"Czas (min.):", minutes_},
                      {"Klient:", client_},
                      {"Opis klienta:", client_text_},
                      {"Opis:", text_}}),
            "Pracownicy (kliknij, aby wybrać):",
            rows_of_labels(labels_),
            ui::row({ui::stretch(), ui::button("bt_zapisz", "Zapisz", [this] { save(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        setMinimumWidth(420);
    }

private:
    // The bold font is the only record of who is chosen, and `save` reads it back. Code that
    // changes a label's weight for another reason would change the choice as well.
    void toggle(size_t index)
    {
        QFont font = labels_[index]->font();
        font.setBold(!font.bold());
        labels_[index]->setFont(font);
    }

    void look_up_client()
    {
        // Fills the description only while it is blank, so a text already there is not overwritten
        // when the client field is left again.
        if (client_text_->value().trimmed().isEmpty())
            client_text_->set_value(client_description(work_.store, client_->value()));
    }

    void save()
    {
        NewReservation reservation{.data = date_->value(),
                                   .godzina = hour_->value(),
                                   .czas = minutes_->value(),
                                   .klient = client_->value(),
                                   .kln_opis = client_text_->value(),
                                   .opis = text_->value()};
        // Takes the same leading part of the same employee list as the constructor did, so
        // `columns[index]` still belongs to `labels_[index]`. The list must not change while the
        // window is open.
        const auto columns = board_columns_of(work_.employees);
        for (size_t index = 0; index < labels_.size(); ++index)
            if (labels_[index]->font().bold())
                reservation.employees.push_back(columns[index].kod);
        // On a refusal the window stays open with its entries and choices intact. The time of
        // registration is taken once here, for all the rows stored by this call.
        if (auto added = add_reservation(work_.store, reservation, work_.clock.now(), work_.user); !added)
            return refuse(added.refusal());
        accept();
    }

    BoardWork& work_;
    std::vector<ui::Label*> labels_;
    ui::DateField* date_ = ui::date_field("pole_data");
    ui::MaskedField* hour_ = ui::masked_field("pole_godzina", "99:99");
    ui::IntegerField* minutes_ = ui::integer_field("pole_czas", 4);
    ui::IntegerField* client_ = ui::integer_field("pole_klient", 6);
    ui::TextField* client_text_ = ui::text_field("pole_kln_opis", 40);
    ui::TextField* text_ = ui::text_field("pole_opis", 300)->stretchy();
};

/// `lista_wizyt`: the reservations of a day.
class VisitList : public ui::Dialog {
public:
    VisitList(const FamilyStore& store, Date date) : Dialog("lista_wizyt", "Zamówienia na dzień: " + date.text())
    {
        // The list is read once, when the window is built, and does not follow later changes in
        // the store.
        list_->set_rows(visit_list(store, date));
        set_content(ui::column(
            {ui::grow(list_), ui::row({ui::stretch(), ui::button("bt_end", "Powrót", [this] { reject(); })})}));
        resize(640, 360);
    }

private:
    ui::Grid<Visit>* list_ = ui::grid<Visit>("list1", {{"Zarejestrowano", 130, &Visit::registered},
                                                       {"Godz.", 40, &Visit::godzina},
                                                       {"Min.", 40, &Visit::czas},
                                                       {"Pracownik", 60, &Visit::pracownik},
                                                       {"Klient", 150, &Visit::kln_opis},
                                                       {"Opis", 200, &Visit::opis}});
};

/// `ref_sched`: the days of a month and the next three weeks with their reservations, to choose a date from.
class DayChoice : public ui::Dialog {
public:
    DayChoice(const FamilyStore& store, Date around)
        : Dialog("ref_sched", "Wybierz dzień"), days_(day_list(store, around.year(), around.month()))
    {
        QStringList lines;
        // One list row per entry of `days_`, in the same order, so a row number is also an index
        // into `days_`. Trimming affects only what is shown.
        for (const DayLine& day : days_)
            lines << day.line.trimmed();
        list_->set_items(lines);
        // The list begins with the 1st of the month, so the 15th is row 14.
        if (around.day() <= static_cast<int>(days_.size()))
            list_->set_index(around.day() - 1);
        // A fixed-width font keeps the parts of the lines under one another.
        list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        list_->on_key(Qt::Key_Return, [this] { choose(); });
        list_->on_double_click([this] { choose(); });
        set_content(
            ui::column({ui::grow(list_), ui::row({ui::stretch(), ui::button("bt_ok", "Wybierz", [this] { choose(); }),
                                                  ui::button("bt_end", "Rezygnacja", [this] { reject(); })})}));
        resize(760, 560);
    }

    Date chosen() const { return chosen_; }

private:
    void choose()
    {
        const int index = list_->currentRow();
        // A negative row means that nothing is selected.
        if (index < 0)
            return;
        // A day that takes no reservations is refused and the list stays open for another choice.
        if (!days_[static_cast<size_t>(index)].reservable)
            return refuse(nic_z_tego("Ten dzień jest wolny od pracy..."));
        chosen_ = days_[static_cast<size_t>(index)].date;
        accept();
    }

    std::vector<DayLine> days_;
    Date chosen_;
    ui::List* list_ = ui::list("list1");
};

/// The drawing of the day: the time axis and the working band under the columns and bars, which are its children.
class BoardCanvas : public QWidget {
public:
    BoardCanvas()
    {
        setObjectName("baza");
        // With 30 columns the second width is the larger one: 45 + 30 * 40 + 10 = 1255 pixels
        // against 945. The height is 26 + 500 + 10 = 536.
        setFixedSize(std::max(axis_left + 905, column_left(board_columns) + 10), axis_top + column_height + 10);
    }

    void set_band(int top, int height)
    {
        // A day without working hours has a height of 0, and its band paints nothing.
        band_ = {axis_left, top, 895, height};
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The band goes first, so that the lines and marks stay visible on top of it.
        painter.fillRect(band_, QColor(240, 255, 200));
        // Draws 33 lines, from 06:00 to 22:00. Full hours are solid and half hours dotted, with
        // 12:00 and 16:00 twice as thick.
        for (int row = 0; row < time_marks - 1; ++row) {
            const int y = axis_top + row * row_height;
            const QString mark = time_mark(row);
            QPen pen(Qt::darkGray);
            pen.setStyle(mark.endsWith(u"00") ? Qt::SolidLine : Qt::DotLine);
            pen.setWidth(mark == u"12:00" || mark == u"16:00" ? 2 : 1);
            painter.setPen(pen);
            painter.drawLine(axis_left, y, width() - 5, y);
            painter.setPen(Qt::black);
            // The text box is 14 pixels high and starts 7 above the line, which centres the mark
            // on it.
            painter.drawText(QRect(0, y - 7, axis_left - 2, 14), Qt::AlignRight | Qt::AlignVCenter, mark);
        }
    }

private:
    QRect band_;
};

/// `rob_rezerw`.
class Board : public ui::Dialog {
public:
    explicit Board(BoardWork& work) : Dialog("rob_rezerw", "REZERWACJE"), work_(work)
    {
        date_->on_enter([this] { ref_rezerw(date_->value()); });
        // The columns must exist before any bar: Qt stacks later siblings on top, and a column
        // made afterwards would cover the bars.
        fill_rest();
        set_content(ui::column({
            ui::row({"Dzień:", date_, day_, ui::space(), time_, ui::stretch(),
                     ui::button("bt_dni", "Wybierz dzień", [this] { choose_day(); }),
                     ui::button("bt_nowa", "Nowa rezerwacja", [this] { new_wizyt(); }),
                     ui::button("bt_lista", "Lista wizyt", [this] { lista_wizyt(); }),
                     ui::button("bt_end", "Koniec", [this] { reject(); })}),
            canvas_,
        }));
        day_->bold();
    }

    /// `ref_rezerw`: draws the day.
    void ref_rezerw(Date date)
    {
        // An empty date is refused before anything changes, so the board keeps showing the
        // previous day.
        if (date.is_empty())
            return refuse(nic_z_tego("Podaj datę..."), date_);
        date_shown_ = date;
        date_->set_value(date);
        day_->setText(date.text() + " - " + dzien(date).trimmed());
        const WorkingHours hours = working_hours(work_.store, date);
        time_->setText(hours.from + " - " + hours.to);
        // Working hours from 08:00 to 16:00 give a top of 86 and a height of 240, on the same
        // scale as the bars.
        canvas_->set_band(row_top(hours.from), half_minutes(hours.minutes()));

        // A bar's own handler may be what redraws the day.
        for (QWidget* bar : bars_) {
            // `deleteLater` frees the widget only when control returns to an event loop, so it is
            // hidden now to keep the old day from showing among the new bars.
            bar->hide();
            bar->deleteLater();
        }
        bars_.clear();
        const auto columns = board_columns_of(work_.employees);
        int planned = 0;
        for (const Bar& bar : day_bars(work_.store, columns, date)) {
            // Planned work has the row number 0, so a running count keeps its object names apart;
            // a reservation's row number does that by itself.
            const QString name = bar.reservation ? "rez_" + QString::number(bar.recno)
                                                 : QString("graf_%1_%2").arg(bar.column).arg(++planned);
            auto* shape = ui::label(name);
            shape->setParent(canvas_);
            shape->setStyleSheet(bar.reservation ? "QLabel { background: red; border: 1px solid black; }"
                                                   "QLabel:focus { border: 2px solid blue; }"
                                                 : "QLabel { background: rgb(0, 160, 0); }");
            // Planned work sits 4 pixels into the column and a reservation 18, each 8 wide, so
            // they stand side by side. A reservation in column 2 at 09:30 for 90 minutes gets left
            // 143, top 131 and height 45. A length of 0 still leaves a line of one pixel.
            shape->setGeometry(column_left(bar.column) + (bar.reservation ? 18 : 4), row_top(bar.godzina), bar_width,
                               std::max(1, half_minutes(bar.minutes)));
            shape->setToolTip(bar.comment);
            // The handlers keep copies of the bar, since the vector it comes from is gone when the
            // loop ends.
            shape->on_click([this, bar] { show_bar(bar); });
            shape->on_right_click([this, bar] { move_graf(bar); });
            shape->on_key(Qt::Key_Return, [this, bar] { show_bar(bar); });
            shape->on_key(Qt::Key_Menu, [this, bar] { move_graf(bar); });
            // Tab stops at reservations only; planned work can still be clicked with the mouse.
            shape->setFocusPolicy(bar.reservation ? Qt::StrongFocus : Qt::NoFocus);
            // A child added to a window that is already visible stays hidden until it is shown.
            shape->show();
            bars_.push_back(shape);
        }
    }

private:
    /// `fill_rest`: a column under a name for each employee who gets one.
    void fill_rest()
    {
        const auto columns = board_columns_of(work_.employees);
        for (size_t index = 0; index < columns.size(); ++index) {
            const int left = column_left(static_cast<int>(index));
            auto* column = new QWidget(canvas_);
            column->setObjectName(QString("kol_%1").arg(index + 1));
            column->setGeometry(left, axis_top, column_width, column_height);
            // The columns are opaque, so the axis lines and the band show only in the gaps between
            // them and beside them.
            column->setAutoFillBackground(true);
            ui::set_back_colour(column, group_colour(columns[index].grupa));
            auto* name = ui::button(QString("bt_prc_%1").arg(index + 1), columns[index].nazwa)->no_tab_stop();
            name->bold(7);
            name->setParent(canvas_);
            // A name is as wide as the column pitch and starts 5 pixels to the left of its column,
            // so neighbouring names meet without a gap.
            name->setGeometry(left - 5, 2, column_pitch, 20);
        }
    }

    /// A click on a bar: its description.
    void show_bar(const Bar& bar) { ui::message(bar.comment + "\nWciśnij ENTER...", bar.text); }

    void move_graf(const Bar& bar)
    {
        // Planned work has no reservation row to hand over, so the gesture does nothing on it.
        if (bar.recno == 0)
            return;
        // The row is looked up again because it may have gone since the bar was drawn. Its date
        // also decides which day is drawn afterwards.
        const auto row = work_.store.record(SCH, bar.recno);
        if (!row)
            return;
        MoveWindow move(work_.store, board_columns_of(work_.employees), bar);
        // Opens near the lower edge of the board but at most 550 pixels down: a board 600 high
        // gives 480, one 700 high gives 550.
        move.move(pos() + QPoint(80, std::min(550, height() - 120)));
        move.run();
        ref_rezerw(row->data);
    }

    void new_wizyt()
    {
        NewVisitWindow window(work_, date_shown_);
        window.run();
        // Redraws the day on show even after a cancel. A reservation entered for another date
        // appears once that day is opened.
        ref_rezerw(date_shown_);
    }

    void lista_wizyt()
    {
        VisitList list(work_.store, date_shown_);
        list.move(pos() + QPoint(120, 50));
        list.run();
    }

    void choose_day()
    {
        DayChoice days(work_.store, date_shown_);
        // `chosen` holds a date only after an accepted choice, so a cancel leaves the board as it
        // is.
        if (days.run())
            ref_rezerw(days.chosen());
    }

    BoardWork& work_;
    Date date_shown_;
    // The bars of the day on show. The canvas owns them as their parent; this list only serves to
    // find them again for the next redraw.
    std::vector<QWidget*> bars_;
    ui::DateField* date_ = ui::date_field("pole_data");
    ui::Label* day_ = ui::label("lab_day");
    ui::Label* time_ = ui::label("lab_time");
    BoardCanvas* canvas_ = new BoardCanvas;
};

} // namespace

void rob_rezerw(BoardWork& work, Date date)
{
    // Without an employee there would be no column to draw, so a message takes the board's place.
    if (work.employees.empty())
        return ui::message("Musisz wprowadzić do kartoteki chociaż jednego pracownika", "UWAGA - NIC Z TEGO !");
    Board board(work);
    // The day is drawn before the window runs, so that `date_shown_` is set before a button can
    // use it.
    board.ref_rezerw(date);
    board.run();
}

} // namespace qal
