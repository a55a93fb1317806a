#pragma once

#include "platform/ui/kit.h"
#include "reports/account_forecast.h"
#include "reports/ui/forecast_chart.h"
#include "shell/tables/chart.h"

namespace qal {

struct RestrictedAccounts;
struct User;

/// What the forecast window works with.
struct ForecastWork {
    Book& book;
    const WorkingRoot& root;
    const User& user;
    const RestrictedAccounts& restricted;
    ForecastLines& lines; ///< the regression lines, which outlast the window
};

/// `prog_knt`: opens the forecast of an account, unless the user may not see its amounts.
void prog_knt(const ForecastWork& work, const Account& account);

/// One year's page of the forecast window: the four values of each month, as typed or forecast.
class ForecastPageView : public ui::Page {
public:
    ForecastPageView(ForecastPage& page, bool forecast);

    /// Shows the page's values.
    void show_values();

private:
    ForecastPage& page_;
    std::array<std::array<ui::AmountField*, series_count>, 12> fields_{};
};

/// `def_reg`, "Parametry regresji liniowej": the regression lines of the four series, shown afresh whenever the
/// dialog comes to the front and taken back when it closes.
class DefReg : public ui::Window {
public:
    explicit DefReg(ForecastLines& lines);

protected:
    void activated() override { load(); }
    void opened() override { load(); }
    void escape() override { close(); }
    void closed() override;

private:
    void load();

    ForecastLines& lines_;
    std::array<ui::DecimalField<4>*, series_count> a_{};
    std::array<ui::DecimalField<4>*, series_count> b_{};
};

/// "Prognozowanie wyników": the account's month figures of the active month's year and the four before it, and
/// their forecast for the three years after it, with a chart of the chosen month.
class ProgKnt : public ui::Dialog {
public:
    ProgKnt(const ForecastWork& work, const Konto& account);
    ~ProgKnt() override;

protected:
    void opened() override;

private:
    void pole_pokr(int month);
    void place_chart(bool past);
    void forecast_months(bool manual);
    void manual_recalculation();
    void method_changed(bool regression);
    void show_caption();
    void zapisz();
    void show_future();

    ForecastWork work_;
    AccountForecast forecast_;
    int month_ = 1;
    bool loaded_ = false;

    ui::PageFrame* past_frame_ = ui::page_frame("pg_real");
    ui::PageFrame* future_frame_ = ui::page_frame("pg_prog");
    std::array<ForecastPageView*, 5> past_pages_{};
    std::array<ForecastPageView*, 3> future_pages_{};
    ForecastChart* chart_ = new ForecastChart();
    ui::Label* lab_konto_ = ui::label("lab_konto");
    ui::Label* lab_mies_ = ui::label("lab_mies");
    ui::Label* lab_typ_ = ui::label("lab_typ");
    ui::Button* bt_prog_ = ui::button("bt_prog", "Prognozuj");
    ui::CheckBox* ch_rl_ = ui::check_box("ch_rl", "regr.lin.", true);
    ui::CheckBox* ch_sw_ = ui::check_box("ch_sw", "sred.waż.");
    ui::CheckBox* ch_zakr_ = ui::check_box("ch_zakr", "x12");
    ui::Button* bt_reg_ = ui::button("bt_reg", "?");
    ui::Single<DefReg> def_reg_;
};

} // namespace qal
