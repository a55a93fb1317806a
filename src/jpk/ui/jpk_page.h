/*
 * Declares the page that edits the served company's tax data and starts the making of audit files.
 * Its text fields are tied to members of ServedCompany through one list, which serves both loading
 * and storing. The book, clock, companions and paths are held by reference and must outlive the
 * page.
 */
#pragma once

#include "jpk/job.h"
#include "platform/ui/kit.h"
#include "platform/ui/long_text.h"
#include "shell/company.h"

namespace qal {

class Book;
class Clock;
class Companions;
class Paths;

/// The page "JPK": the served company's tax data, and the making of the audit files.
class JpkPage : public ui::Page {
public:
    JpkPage(Book& book, const Clock& clock, const Companions& companions, const Paths& paths,
            const EditedCompany& company);

protected:
    void activated() override;

private:
    /// A field that edits one text of the served company.
    struct Setting {
        ui::TextField* field;
        // A pointer to member, so one loop can copy between any field and its text in either
        // direction.
        QString ServedCompany::*value;
    };

    ui::TextField* setting(const QString& name, int width, QString ServedCompany::*value);
    ui::Item company_group();
    ui::Item request_group();

    // Empty until the user picks an option.
    std::optional<JpkKind> kind() const;
    Month month() const { return {year_->value(), month_->value()}; }
    void kind_changed();
    void year_changed();
    void month_changed();
    void status_changed();
    void show_companion_state();

    /// Stores the page's data in the served company's settings.
    void pole_save();
    Result<> generate();

    Book& book_;
    const Clock& clock_;
    const Companions& companions_;
    const Paths& paths_;
    const EditedCompany company_;
    // Must stay declared above companion_folder_, whose initialiser calls setting() and so appends
    // to this list. Members are built in order of declaration.
    std::vector<Setting> settings_;

    // Null until company_group() creates them, as is person_ below.
    std::array<ui::TextField*, 3> name_lines_{};
    ui::OptionGroup* status_ = ui::option_group("opc_podm", {"Podmiot", "osoba fizyczna"}, Qt::Horizontal);
    QWidget* person_ = nullptr;

    ui::OptionGroup* kind_ =
        ui::option_group("opc_rodzaj", {"JPK_VAT 7M - miesięczny", "JPK_VAT 7K - kwartalny",
                                        "JPK-KR (1) (księgi rachunk)", "JPK-VAT (3) (ewid.VAT - do września 2020)"});
    ui::IntegerField* year_ = ui::integer_field("p_rod", 4);
    ui::IntegerField* month_ = ui::integer_field("p_mod", 2);
    ui::IntegerField* last_year_ = ui::integer_field("p_rdo", 4)->read_only();
    ui::IntegerField* last_month_ = ui::integer_field("p_mdo", 2)->read_only();
    ui::IntegerField* purpose_ = ui::integer_field("p_cel", 2);
    ui::CheckBox* with_return_ = ui::check_box("ch_dec", "+ deklaracja");
    ui::CheckBox* sales_ = ui::check_box("ch_s", "sprzedaż", true);
    ui::CheckBox* purchases_ = ui::check_box("ch_z", "zakupy", true);
    ui::TextField* companion_folder_ = setting("p_qv_jpk", 200, &ServedCompany::foa_qv_jpk);
    ui::Label* companion_state_ = ui::label("lab_qv_jpk");

    ui::TextBox* result_ = ui::text_view("p_info")->fixed_pitch();
    // Bound to the widget behind result_, so it has to be declared after it.
    ui::LongText document_{*result_};
    ui::TextBox* summary_ = ui::text_view("p_info2");
};

} // namespace qal
