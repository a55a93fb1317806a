/*
 * Declares the dialog for header-only audit files, with its input fields and the handlers that
 * keep them in step. It holds references to the book, clock, paths and company, so all four must
 * outlive it.
 */
#pragma once

#include "platform/ui/kit.h"

namespace qal {

class Book;
class Clock;
class Paths;
struct ServedCompany;

/// The earlier generator of JPK_VAT (2), which writes no rows. Only the console opens it.
class RejJpk : public ui::Dialog {
public:
    RejJpk(const Book& book, const Clock& clock, const Paths& paths, const ServedCompany& company);

private:
    // Read from the fields at each call, so it follows what is typed.
    Month month() const { return {year_->value(), month_->value()}; }
    void month_changed();
    void restriction_changed();
    void generate();

    const Book& book_;
    const Clock& clock_;
    const Paths& paths_;
    const ServedCompany& company_;
    // The fields are created by these initialisers, so they exist before the constructor's body
    // connects them and lays them out.
    ui::DateField* first_day_ = ui::date_field("p_wod")->read_only();
    ui::DateField* last_day_ = ui::date_field("p_wdo")->read_only();
    ui::IntegerField* month_ = ui::integer_field("pole_miesiac", 2);
    ui::IntegerField* year_ = ui::integer_field("pole_rok", 4);
    ui::CheckBox* restricted_ = ui::check_box("ch_nip", "ogranicz raport do NIP-u:");
    ui::TextField* nip_ = ui::text_field("pole_nip", 14)->read_only();
    ui::Label* file_ = ui::label("lab_plk");
    ui::TextField* folder_ = ui::text_field("p_pth", 200)->stretchy();
    ui::TextBox* result_ = ui::text_view("p_info")->fixed_pitch();
};

} // namespace qal
