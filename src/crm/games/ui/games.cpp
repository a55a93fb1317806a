/*
 * Draws the two biorhythm windows from the numbers of biorhythm.h. In both, the constructor sets
 * starting dates and draws once; after that a typed date goes to a handler that tests both fields
 * together and redraws through draw_bio or draw_pow. A pair that fails the test changes nothing,
 * so the last good picture stays while a date is being typed. A redraw gives the drawing widgets a
 * complete new list of shapes rather than changing the old one. game1 and game2 hold their window
 * on the stack, so it ends with the call.
 */
#include "crm/games/ui/games.h"

#include "crm/games/biorhythm.h"
#include "platform/ui/drawing.h"
#include "platform/ui/kit.h"
#include "platform/values/clock.h"

namespace qal {
namespace {

using Form = ui::Shape::Form;

// Matched to cycles() by index: physical green, psychic blue, intellectual red. Reordering one
// table without the other would give a cycle the wrong colour.
const std::array<QColor, 3> cycle_colours = {ui::colour::green, ui::colour::blue, ui::colour::red};

constexpr int days_drawn = 50; // `max_point`
constexpr int day_step = 20;
constexpr int axis = 160;
// The last dot starts at 50 * 20 = 1000 and is 8 wide, so the extra 20 keeps it inside the 1020.
constexpr int chart_width = days_drawn * day_step + 20;
constexpr int dot = 8;
// The 936 pixels of a full affinity_bar and 2 on either side.
constexpr int bar_frame = 940;

/// A dot of a cycle's colour, as the legend shows it.
ui::Drawing* sample(int cycle)
{
    auto* drawing = ui::drawing(QString("Shape%1").arg(cycle + 1));
    drawing->set_shapes({{.form = Form::ellipse, .area = {1, 1, 12, 12}, .fill = cycle_colours[size_t(cycle)]}});
    drawing->setFocusPolicy(Qt::NoFocus);
    return drawing;
}

class BiorhythmWindow : public ui::Dialog {
public:
    explicit BiorhythmWindow(const Clock& clock) : Dialog("games1", "Biorytmy"), clock_(clock)
    {
        chart_->setFocusPolicy(Qt::NoFocus);
        ui::Items legend;
        for (int cycle = 0; cycle < 3; ++cycle) {
            legend.push_back(sample(cycle));
            legend.push_back(ui::label(QString("Label%1").arg(cycle + 1), cycles()[size_t(cycle)].name));
            legend.push_back(ui::space(24));
        }
        const Date today = clock_.today();
        birth_->set_value(today);
        day_->set_value(today);
        birth_->on_typed([this] { redraw(); });
        day_->on_typed([this] { redraw(); });
        set_content(ui::column({
            ui::row(legend),
            ui::row({ui::form({{"Dla osoby urodzonej:", birth_}}), ui::space(24), ui::form({{"Na dzień:", day_}}),
                     ui::stretch()}),
            ui::panel("Container1", ui::row({chart_})),
            ui::row({ui::stretch(), ui::button("Command1", "Powrót do pracy", [this] { accept(); })}),
        }));
        draw_bio(today, today);
    }

private:
    void redraw()
    {
        if (charts_dates(birth_->value(), day_->value(), clock_.today()))
            draw_bio(birth_->value(), day_->value());
    }

    /// The whole chart afresh: the axis, then for each day its three dots and its mark across the axis.
    void draw_bio(Date birth, Date day)
    {
        // The area is 328 high. The top of a dot runs from 160 - 150 = 10 to 310, so its 8 pixels
        // fit at both ends.
        std::vector<ui::Shape> shapes{{.area = {0, 0, chart_width, 2 * axis + dot}},
                                      {.area = {0, axis, chart_width, 2}, .fill = ui::colour::black}};
        for (int step = 1; step <= days_drawn; ++step) {
            // Step 20 falls on the chosen day, at x = 400, with 19 days before it and 30 after.
            // Days before the birth are drawn too.
            const Date date = day.plus_days(step - 20);
            const int left = day_step * step;
            for (size_t cycle = 0; cycle < 3; ++cycle) {
                const int top = axis + int(uklad(birth, date, cycles()[cycle].letter));
                shapes.push_back({.form = Form::ellipse, .area = {left, top, dot, dot}, .fill = cycle_colours[cycle]});
            }
            const bool today = date == day;
            // Both marks are centred on the axis: the chosen day's reaches 30 pixels to each side,
            // the others' 5.
            shapes.push_back({.area = today ? QRect(left, axis - 30, 3, 60) : QRect(left, axis - 5, 1, 10),
                              .fill = ui::colour::black,
                              .tip = date.text()});
        }
        chart_->set_shapes(std::move(shapes));
    }

    // Kept by reference, so the clock has to outlive the window. It is asked again on each typed
    // date, so a window left open past midnight tests against the new day.
    const Clock& clock_;
    ui::DateField* birth_ = ui::date_field("pole_data");
    ui::DateField* day_ = ui::date_field("pole_dzien");
    ui::Drawing* chart_ = ui::drawing("baza");
};

class AffinityWindow : public ui::Dialog {
public:
    explicit AffinityWindow(const Clock& clock) : Dialog("games2", "Powinowactwa"), clock_(clock)
    {
        // The third note speaks of the green one at the top, so it holds only while the physical
        // cycle comes first and is green.
        const QStringList notes = {
            "Zgodność cykli fizycznych jest przydatna zwłaszcza... u osób płci przeciwnej",
            "Zgodność cykli psychicznych oznacza potencjalną możliwość dobrego rozumienia siebie nawzajem",
            "Zgodność cykli intelektualnych to szansa na współpracę tam gdzie właśnie intelekt ma znaczenie (czyli dla "
            "osób płci przeciwnej ważniejsze jest jednak to zielone u góry)",
        };
        const QStringList names = {"fiz", "psy", "int"};
        ui::Items rows;
        for (size_t cycle = 0; cycle < 3; ++cycle) {
            labels_[cycle] = ui::label("lab_" + names[int(cycle)], cycles()[cycle].name);
            labels_[cycle]->setStyleSheet("font-weight: bold");
            bars_[cycle] = ui::drawing("sh_" + names[int(cycle)]);
            bars_[cycle]->setFocusPolicy(Qt::NoFocus);
            rows.push_back(labels_[cycle]);
            rows.push_back(bars_[cycle]);
            rows.push_back(ui::label(QString("Label%1").arg(7 + 2 * cycle), notes[int(cycle)])->wrapped());
            rows.push_back(ui::space(8));
        }
        const Date today = clock_.today();
        // At ages of 10 and 20 days the first picture shows 13 % for the physical cycle: the
        // places lie 10 apart, which is 87 % of the half cycle of 11.5.
        first_->set_value(today.plus_days(-10));
        second_->set_value(today.plus_days(-20));
        first_->on_typed([this] { recompute(); });
        second_->on_typed([this] { recompute(); });
        set_content(ui::column({
            ui::row({ui::form({{"Osoba pierwsza:", first_}}), ui::space(24), ui::form({{"Osoba druga:", second_}}),
                     ui::stretch()}),
            ui::panel("Container1", ui::column(rows)),
            ui::row({ui::stretch(), ui::button("Command1", "Powrót do pracy", [this] { accept(); })}),
        }));
        draw_pow(first_->value(), second_->value());
    }

private:
    void recompute()
    {
        if (compares_dates(first_->value(), second_->value(), clock_.today()))
            draw_pow(first_->value(), second_->value());
    }

    void draw_pow(Date first, Date second)
    {
        for (size_t cycle = 0; cycle < 3; ++cycle) {
            const double percent = affinity(first, second, clock_.today(), cycles()[cycle].length);
            labels_[cycle]->setText(affinity_label(cycles()[cycle], percent));
            bars_[cycle]->set_shapes({
                {.area = {0, 0, bar_frame, 24}, .border = QColor(160, 160, 160)},
                {.area = {2, 2, affinity_bar(percent), 20}, .fill = cycle_colours[cycle]},
            });
        }
    }

    const Clock& clock_;
    ui::DateField* first_ = ui::date_field("pole_data1");
    ui::DateField* second_ = ui::date_field("pole_data2");
    // Null until the constructor's loop fills them, which has to happen before the first draw_pow.
    std::array<ui::Label*, 3> labels_{};
    std::array<ui::Drawing*, 3> bars_{};
};

} // namespace

void game1(const Clock& clock)
{
    BiorhythmWindow window(clock);
    window.run();
}

void game2(const Clock& clock)
{
    AffinityWindow window(clock);
    window.run();
}

} // namespace qal
