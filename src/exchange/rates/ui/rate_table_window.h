#pragma once

#include "platform/system/companions.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/book_folder.h"
#include "shell/tables/documents.h"

#include <array>

namespace qal {

class Clock;
struct BankCurrencies;
struct Context;
struct GeneralSettings;
struct User;

/// What the rate table works with: the book with the paths, the clock, the names of the currencies that it keeps in
/// the book's folder, the general settings that name the companions' folder, the launch folder in which the companion
/// runs, and the user whose folder takes the copies. A context converts to it.
struct RateTableWork : BookFolder {
    RateTableWork(Context& context);

    const Clock& clock;
    const Companions& companions;
    BankCurrencies& currencies;
    const GeneralSettings& general;
    const QString& launch_folder;
    const User& user;
};

/// "Tabela kursów NBP": the year's exchange rates of one currency at a time, their download through the companion
/// and their copy to a spreadsheet.
class TabNbp : public ui::Dialog {
public:
    explicit TabNbp(const RateTableWork& work);

private:
    static constexpr int button_count = 48;

    void opened() override;
    /// Fetches the tables of the range and keeps the names of their currencies.
    void get_from_nbp(Date from, Date to);
    void refresh_table();
    void export_table();
    /// One button for each currency of the newest table date.
    void build_buttons();
    /// Shows the chosen currency's rates, newest first.
    void pole_flt();
    /// Shows the current row in the detail fields.
    void pole_ref();
    QString export_path() const;

    const RateTableWork work_;
    QString kod_wal_ = "EUR";
    std::array<ui::Button*, button_count> currencies_{};
    ui::Grid<TabKur>* grid_;
    ui::TextField* name_ = ui::text_field("pole_nazwa", 20)->read_only();
    ui::TextField* number_ = ui::text_field("pole_tabela", 15)->read_only();
    ui::DateField* date_ = ui::date_field("pole_data")->read_only();
    ui::DecimalField<6>* average_ = ui::decimal_field<6>("pole_kurs", "99.99999999")->read_only();
    ui::Label* code_ = ui::label("lab_waluta")->bold();
    ui::Label* unit_ = ui::label("lab_jedn");
    ui::DateField* from_ = ui::date_field("pole_od");
    ui::DateField* to_ = ui::date_field("pole_do");
    ui::Button* export_ = nullptr;
};

} // namespace qal
