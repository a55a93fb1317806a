/*
 * Runs the forecast dialog of one account: editable year pages, a chart of the chosen month and a
 * separate window for the regression lines. The year pages hold no figures of their own but read
 * and write the forecast kept by the dialog, so a typed value is part of it at once, while figures
 * changed by code appear only after show_values(). The constructor numbers the years and builds
 * the widgets; opened() then fetches the past years and either takes a stored forecast or computes
 * one. The regression lines belong to the caller, and the dialog and the regression window reach
 * them by reference.
 */
#include "reports/ui/forecast_window.h"

#include "ledger/account_helpers.h"
#include "platform/values/decimal.h"
#include "shell/dates.h"
#include "shell/tables/chart.h"

#include <cmath>

namespace qal {

namespace {

constexpr const char* field_picture = "99,999,999,999.99";
constexpr const char* line_picture = "999,999,999,999,999.9999";
// Stems of the field names, in the order of the series index. The month number is appended, so
// series 0 of March becomes "o_WN_3".
constexpr std::array<const char*, series_count> field_names = {"o_WN_", "o_MA_", "s_WN_", "s_MA_"};

/// A value as a field of that many decimals shows it; one too large for the field shows as 0.
template <int N>
Decimal<N> shown(double value)
{
    // Tested before rounding, so NaN and both infinities also end as the empty value and never
    // reach round_double. The bound works on the magnitude: -1e14 is turned away just as 1e14 is.
    if (!std::isfinite(value) || std::abs(value) >= 1e14)
        return {};
    return Decimal<N>(round_double(value, N));
}

QString two_digits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

void prog_knt(const ForecastWork& work, const Account& account)
{
    if (!let_see(work.user, work.restricted, account))
        return;
    Konto row;
    {
        // The read transaction is confined to this block, so it ends before window.run() and is
        // not held while the user works in the dialog. An account with no row in konta gets a
        // Konto carrying just its number, and the window still opens.
        Transaction reading = work.book.read();
        row = work.book.rows(konta).key(account).first().value_or(Konto{.konto = account});
    }
    ProgKnt window(work, row);
    window.run();
}

// Keeps a reference to the page, which must therefore outlive this widget. The year is read here
// once, for the widget's name and its heading, so it must already be set.
ForecastPageView::ForecastPageView(ForecastPage& page, bool forecast)
    : Page("page_" + QString::number(page.year)), page_(page)
{
    std::vector<ui::Items> rows;
    rows.push_back({"", ui::span("Obroty miesiąca", 2), ui::span("Saldo konta", 2)});
    rows.push_back({"", "WN", "MA", "WN", "MA"});
    for (int month = 1; month <= 12; ++month) {
        // Forecast pages number their rows "01" to "12"; pages of past years use the first three
        // letters of the month's name in lower case.
        ui::Items row{forecast ? two_digits(month) : mies(month).left(3).toLower()};
        for (int series = 0; series < series_count; ++series) {
            auto* field = ui::amount_field(field_names[size_t(series)] + QString::number(month), field_picture);
            // Typing writes straight into the page that the view refers to, so charting and saving
            // need no separate step to collect the fields.
            field->on_typed([this, field, month, series] { page_.at(month, series) = field->value().to_double(); });
            // Months count from 1 and the array from 0: December is held at index 11.
            fields_[size_t(month - 1)][size_t(series)] = field;
            row.push_back(field);
        }
        rows.push_back(row);
    }
    set_content(ui::column(
        {ui::label("lab_rok", "Rok: " + QString::number(page.year))->bold(), ui::table(rows), ui::stretch()}));
    show_values();
}

// To be called whenever code has changed the page, as the fields do not follow it by themselves.
// Only what is displayed is rounded to two decimals here; the value is read from the page as a
// double.
void ForecastPageView::show_values()
{
    for (int month = 1; month <= 12; ++month)
        for (int series = 0; series < series_count; ++series)
            fields_[size_t(month - 1)][size_t(series)]->set_value(shown<2>(page_.at(month, series)));
}

DefReg::DefReg(ForecastLines& lines) : Window("def_reg", "Parametry regresji liniowej"), lines_(lines)
{
    constexpr std::array<const char*, series_count> a_names = {"owa", "oma", "swa", "sma"};
    constexpr std::array<const char*, series_count> b_names = {"owb", "omb", "swb", "smb"};
    for (int series = 0; series < series_count; ++series) {
        a_[size_t(series)] = ui::decimal_field<4>(a_names[size_t(series)], line_picture);
        b_[size_t(series)] = ui::decimal_field<4>(b_names[size_t(series)], line_picture);
    }
    // Reads the field pointers at the moment it is called, so the loop above must have filled a_
    // and b_ before the layout is put together.
    const auto side = [this](int series, const QString& caption) {
        return ui::Items{caption, "a = ", a_[size_t(series)], "b =", b_[size_t(series)]};
    };
    set_content(ui::column({
        ui::label("lab_wzor", "y = a * x + b")->bold(12)->centred(),
        ui::group("Obroty miesiąca", ui::table({side(debit_turnover, "WN"), side(credit_turnover, "MA")})),
        ui::group("Saldo konta", ui::table({side(debit_balance, "WN"), side(credit_balance, "MA")})),
        ui::row({ui::stretch(), ui::button("bt_zamknij", "Zamknij", [this] { close(); })}),
    }));
}

// Puts the slope (first) and the constant (second) of each line into its fields, rounded to four
// decimals: 1.23456 is shown as 1.2346.
void DefReg::load()
{
    for (int series = 0; series < series_count; ++series) {
        a_[size_t(series)]->set_value(shown<4>(lines_.reg_lines[size_t(series)].first));
        b_[size_t(series)]->set_value(shown<4>(lines_.reg_lines[size_t(series)].second));
    }
}

// Writes the fields back in the order that load() reads them, a first and b second. The target is
// the caller's object, the same one that licz_mies is given, so the next forecast started from the
// dialog sees the new lines.
void DefReg::closed()
{
    for (int series = 0; series < series_count; ++series)
        lines_.reg_lines[size_t(series)] = {a_[size_t(series)]->value().to_double(),
                                            b_[size_t(series)]->value().to_double()};
}

ProgKnt::ProgKnt(const ForecastWork& work, const Konto& account)
    : Dialog("prog_knt", "Prognozowanie wyników - konto: " + account.konto.text() + "  " + account.opis), work_(work)
{
    forecast_.account = account.konto;
    forecast_.year = work.book.active_month().year;
    // With 2024 as the active year the past pages are 2020 to 2024 and the future ones 2025 to
    // 2027. Both loops must run before the views are made, since each view takes its year in its
    // constructor.
    for (int k = 0; k < 5; ++k)
        forecast_.past[size_t(k)].year = forecast_.year - 4 + k;
    for (int i = 0; i < 3; ++i)
        forecast_.future[size_t(i)].year = forecast_.year + 1 + i;
    for (int k = 0; k < 5; ++k) {
        past_pages_[size_t(k)] = new ForecastPageView(forecast_.past[size_t(k)], false);
        past_frame_->add(QString::number(forecast_.past[size_t(k)].year), past_pages_[size_t(k)]);
    }
    for (int i = 0; i < 3; ++i) {
        future_pages_[size_t(i)] = new ForecastPageView(forecast_.future[size_t(i)], true);
        future_frame_->add(QString::number(forecast_.future[size_t(i)].year), future_pages_[size_t(i)]);
    }
    // The last of the five past pages is the active year, so that tab is in front at the start.
    past_frame_->setCurrentIndex(4);
    chart_->set_first_year(forecast_.year - 4);

    lab_konto_->setText("Konto: " + account.konto.text() + "  " + account.opis);
    lab_konto_->bold();
    lab_mies_->bold();
    bt_prog_->on_click([this] { forecast_months(false); })
        ->on_right_click([this] { manual_recalculation(); })
        ->tip("prawy klawisz - przeliczenie wg nastaw ręcznych");
    // Both boxes ask the same question, whether regression is to be used; the second one passes
    // its value negated.
    ch_rl_->on_change([this] { method_changed(ch_rl_->value()); });
    ch_sw_->on_change([this] { method_changed(!ch_sw_->value()); });
    ch_zakr_->on_change([this] { show_caption(); });
    bt_reg_->compact()->tip("ustaw parametry regresji")->on_click([this] { def_reg_.open(work_.lines); });

    ui::Items first_months, last_months;
    for (int month = 1; month <= 12; ++month) {
        auto* button = ui::button("bm" + QString::number(month), two_digits(month), [this, month] {
                           pole_pokr(month);
                       })->compact();
        (month <= 6 ? first_months : last_months).push_back(button);
    }
    set_content(ui::column({
        lab_konto_,
        ui::row({
            ui::column({ui::group("WYNIKI POBRANE Z KONT", past_frame_), ui::grow(chart_)}),
            ui::column({
                ui::group("PROGNOZA", future_frame_),
                ui::group("Miesiąc", ui::column({ui::row(first_months), ui::row(last_months), lab_mies_})),
                ui::row({bt_prog_, ch_zakr_}),
                ui::row({ch_rl_, bt_reg_, ch_sw_}),
                lab_typ_,
                ui::stretch(),
                ui::row(
                    {ui::button("bt_zap", "Zapisz wyniki", [this] { zapisz(); }),
                     ui::button("bt_odsw", "<>", [this] { chart_->draw_segments(); })->compact()->tip("odśwież wykres"),
                     ui::stretch(), ui::button("bt_end", "Koniec", [this] { reject(); })}),
            }),
        }),
    }));
    show_caption();
}

// The body runs before the members are destroyed, so the regression window goes while the rest of
// the dialog still exists.
ProgKnt::~ProgKnt()
{
    def_reg_.destroy();
}

void ProgKnt::opened()
{
    // Opening again must not load again, or figures typed since then would be replaced. The flag
    // is set before the loading starts, so a call arriving in the middle of it returns at once
    // too.
    if (loaded_)
        return;
    loaded_ = true;
    PastYears past;
    {
        // The wait line lives just in this block and is gone before the messages about refused
        // years appear.
        ui::WaitLine wait("Inicjowanie systemu QAL - KONTA, czekaj...");
        past = pole_init(work_.root, work_.book, forecast_.account, forecast_.year,
                         [&wait](const QString& text) { wait.set_text(text); });
    }
    // The views hold references into forecast_, so the loaded figures are assigned to its pages
    // and then shown anew. A year without a book has its page and its tab disabled.
    forecast_.past = past.pages;
    for (int k = 0; k < 5; ++k) {
        past_pages_[size_t(k)]->show_values();
        past_pages_[size_t(k)]->setEnabled(forecast_.past[size_t(k)].has_book);
        past_frame_->setTabEnabled(k, forecast_.past[size_t(k)].has_book);
    }
    for (const Refusal& refusal : past.left_out)
        ui::message(refusal);

    // Selects January and draws the past years. The forecast is not filled yet at this point;
    // place_chart(false) at the end brings it into the chart.
    pole_pokr(1);
    // A stored forecast takes precedence and nothing is computed over it. Without one, all twelve
    // months are worked out with the default MonthForecast.
    if (auto stored = get_pro(work_.book, forecast_.account, forecast_.year)) {
        forecast_.future = *stored;
        lab_typ_->setText("dane pobrane z archiwum prognoz");
        show_future();
    } else {
        for (int month = 1; month <= 12; ++month)
            licz_mies(forecast_, month, {}, work_.lines);
        lab_typ_->setText("kalkulacja z wykorzystaniem regresji liniowej");
        show_future();
    }
    place_chart(false);
}

void ProgKnt::show_future()
{
    for (ForecastPageView* page : future_pages_)
        page->show_values();
}

// Changes the chosen month for everything that depends on it: the label, the caption of the
// forecast button and both halves of the chart. The month must be 1 to 12, as place_chart() uses
// month_ - 1 as an index.
void ProgKnt::pole_pokr(int month)
{
    month_ = month;
    lab_mies_->setText(mies(month));
    show_caption();
    place_chart(true);
    place_chart(false);
}

// Past and future are placed separately, so a new forecast needs just the second half. A past year
// without a book still passes its values, but its flag tells the chart not to count it as shown.
void ProgKnt::place_chart(bool past)
{
    if (past) {
        std::array<ForecastChart::YearValues, 5> values{};
        std::array<bool, 5> shown{};
        for (int k = 0; k < 5; ++k) {
            values[size_t(k)] = forecast_.past[size_t(k)].months[size_t(month_ - 1)];
            shown[size_t(k)] = forecast_.past[size_t(k)].has_book;
        }
        chart_->place_past(values, shown);
    } else {
        std::array<ForecastChart::YearValues, 3> values{};
        for (int i = 0; i < 3; ++i)
            values[size_t(i)] = forecast_.future[size_t(i)].months[size_t(month_ - 1)];
        chart_->place_future(values);
    }
    chart_->draw_segments();
}

void ProgKnt::show_caption()
{
    bt_prog_->setText(ch_zakr_->value() ? QString("Prognozuj 3 lata") : "Prognozuj " + mies(month_));
}

// Sets both boxes from one value, so exactly one stays ticked: clearing the regression box ticks
// the weighted mean. The button for the regression lines is visible just while regression is
// chosen.
void ProgKnt::method_changed(bool regression)
{
    ch_rl_->set_value(regression);
    ch_sw_->set_value(!regression);
    bt_reg_->setVisible(regression);
}

// Computes all twelve months when ch_zakr_ is ticked, otherwise month_ alone. The past years do
// not change here, so only the future pages and the future half of the chart are refreshed.
void ProgKnt::forecast_months(bool manual)
{
    const MonthForecast how{.weighted = ch_sw_->value(), .manual = manual};
    lab_typ_->setText(QString("kalkulacja z wykorzystaniem ") +
                      (how.weighted ? "średniej ważonej" : "regresji liniowej"));
    if (ch_zakr_->value()) {
        for (int month = 1; month <= 12; ++month)
            licz_mies(forecast_, month, how, work_.lines);
    } else {
        licz_mies(forecast_, month_, how, work_.lines);
    }
    show_future();
    place_chart(false);
}

void ProgKnt::manual_recalculation()
{
    const QString which = ch_zakr_->value() ? QString("Czy przeliczyć cały rok") : "Czy przeliczyć " + mies(month_);
    if (ui::ask(which + " przy użyciu nastaw ręcznych?", "Na pewno?"))
        forecast_months(true);
}

// Saves the forecast as it stands, with typed values included, because the fields write into
// forecast_ directly. A later opening looks for it through get_pro().
void ProgKnt::zapisz()
{
    save_forecast(work_.book, forecast_);
    ui::message("Prognozy zostały zapamiętane dla potrzeb algorytmów obliczeniowych...", "Gotowe...", 4);
}

} // namespace qal
