/*
 * Shows a window with two independent halves: pages of past years filled with zeros, and a table
 * of spinners that edit twelve month colours. A spinner's number encodes its month and component,
 * and the change handler decodes it again. Each change is saved to the year folder first and taken
 * into the shared colours only afterwards, so memory never runs ahead of the file. The colours
 * belong to the caller and are held by reference.
 */
#include "dormant/library/ui/test_form.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "platform/ui/kit.h"
#include "shell/numbers.h"
#include "shell/settings/colours.h"

namespace qal {
namespace {

constexpr int months = 12;
constexpr int components = 3; // red, green, blue
constexpr int past_years = 5;

const QStringList month_names{"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                              "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

/// A component's place in its colour.
int shift_of(int component)
{
    // Red, green and blue (0, 1, 2) sit at bits 16, 8 and 0.
    return 16 - 8 * component;
}

int component_of(Rgb colour, int component)
{
    // The shift binds tighter than the mask: for 0x336699 and component 1, shifting by 8 gives
    // 0x3366 and the mask leaves 0x66.
    return int(colour >> shift_of(component) & 0xFF);
}

Rgb with_component(Rgb colour, int component, int level)
{
    // The level must lie within 0 to 255, or its higher bits would spill into the neighbouring
    // component. With 0x336699, component 2 and level 16 the result is 0x336610.
    const Rgb mask = Rgb(0xFF) << shift_of(component);
    return (colour & ~mask) | (Rgb(level) << shift_of(component));
}

/// One of the five pages that copy the forecast's past years: month numbers and four fields of zeros a month.
ui::Page* past_year_page(int number)
{
    // The heading has an empty cell and two cells spanning two columns, which matches the five
    // columns of a month's row.
    std::vector<ui::Items> rows{{{},
                                 ui::span(ui::label("lab_obr", "Obroty miesiąca")->centred(), 2),
                                 ui::span(ui::label("lab_sal", "Saldo konta")->centred(), 2)}};
    for (int month = 1; month <= months; ++month) {
        ui::Items row{ui::label({}, strzero(month, 2))};
        // The month goes into the field names without a leading zero, as in "o_WN_1", unlike the
        // label beside them.
        for (const char* field : {"o_WN_%1", "o_MA_%1", "s_WN_%1", "s_MA_%1"})
            row.emplace_back(ui::integer_field(QString(field).arg(month), 14)->with(0));
        rows.push_back(row);
    }
    return new ui::Page(QString("Page%1").arg(number),
                        ui::column({ui::label("lab_rok", "20XX")->bold(), ui::table(rows), ui::stretch()}));
}

class Test : public ui::Window {
public:
    Test(MonthColours& colours, QString year_folder, std::function<bool()> open_console)
        : Window("test", "Form1"), colours_(colours), year_folder_(std::move(year_folder)),
          open_console_(std::move(open_console))
    {
        ui::PageFrame* pages = ui::page_frame("pg_real");
        for (int page = 1; page <= past_years; ++page)
            pages->add(QString("Page%1").arg(page), past_year_page(page));
        // The index counts from 0, so this opens on the last page, "Page5".
        pages->setCurrentIndex(past_years - 1);

        std::vector<ui::Items> editor{{{}, "Czerwony", "Zielony", "Niebieski"}};
        for (int month = 1; month <= months; ++month) {
            ui::Items row{ui::label({}, month_names[month - 1])};
            for (int component = 0; component < components; ++component) {
                // Numbers run from 1 to 36 along the rows: green of June is (6 - 1) * 3 + 1 + 1 =
                // 17.
                const int number = (month - 1) * components + component + 1;
                ui::Spinner* spinner = ui::spinner(QString("Spinner%1").arg(number), 0, 255,
                                                   component_of(colours_.kol[size_t(month - 1)], component));
                // The handler is attached after the spinner has its starting level, so building
                // the table saves nothing.
                spinner->on_change([this, spinner, number] { change(spinner, number); });
                row.emplace_back(spinner);
            }
            samples_[size_t(month - 1)] = ui::button("bt_" + strzero(month, 2), strzero(month, 2))->no_tab_stop();
            row.emplace_back(samples_[size_t(month - 1)]);
            editor.push_back(row);
        }
        auto* defaults = ui::button("bt_dom", "domyślne", [this] { drop_saved_colours(); })->on_right_click([this] {
            // The window may be destroyed while the console call runs. The guarded pointer is
            // therefore tested after the call, before close() touches the object.
            const QPointer<Test> self(this);
            if (open_console_() && self)
                close();
        });

        set_content(ui::row(
            {ui::grow(pages), ui::column({ui::table(editor), ui::row({ui::stretch(), defaults}), ui::stretch()})}));
        for (int month = 1; month <= months; ++month)
            show_sample(month);
    }

private:
    void show_sample(int month) { samples_[size_t(month - 1)]->back_colour(QColor(colours_.kol[size_t(month - 1)])); }

    /// Spinner n holds component (n - 1) mod 3 of month (n - 1) div 3 + 1.
    void change(ui::Spinner* spinner, int number)
    {
        // Reverses the numbering of the constructor: 17 gives 16 / 3 + 1 = 6 and 16 % 3 = 1, green
        // of June.
        const int month = (number - 1) / components + 1;
        const int component = (number - 1) % components;
        // Works on a copy, so a failed save leaves the shared colours as they were.
        MonthColours changed = colours_;
        Rgb& colour = changed.kol[size_t(month - 1)];
        colour = with_component(colour, component, std::clamp(spinner->value(), 0, 255));
        try {
            save_settings(year_folder_, changed);
        } catch (...) {
            // Puts the spinner back to the level still in force before the error goes on to the
            // caller.
            spinner->set_value(component_of(colours_.kol[size_t(month - 1)], component));
            throw;
        }
        colours_ = changed;
        show_sample(month);
    }

    void drop_saved_colours()
    {
        // Only the file goes: `colours_` and the samples keep their present values, which is why
        // the message speaks of a restart.
        remove_file(path_in(year_folder_, MonthColours::file_name));
        ui::message("Domyślne kolory pojawią się przy ponownym uruchomieniu programu", "GOTOWE");
    }

    // Refers to the caller's object, which must outlive this window.
    MonthColours& colours_;
    const QString year_folder_;
    const std::function<bool()> open_console_;
    std::array<ui::Button*, months> samples_{};
};

} // namespace

void open_test(MonthColours& colours, const QString& year_folder, std::function<bool()> open_console)
{
    (new Test(colours, year_folder, std::move(open_console)))->open();
}

} // namespace qal
