/*
 * Lets the user delete the entries of one register for a range of months. The form opens on the
 * whole year before the book's active one; the button asks for confirmation, deletes while showing
 * progress, and closes the form.
 */
#include "vat/ui/period_deletion.h"

#include "platform/ui/kit.h"
#include "shell/book.h"
#include "vat/entries.h"

namespace qal {
namespace {

class DelRej : public ui::Dialog {
public:
    DelRej(Book& book, const VatRegister& of_register)
        : Dialog("del_rej", "Usuwanie zapisów "), book_(book), register_(of_register)
    {
        const auto stored = find_register(book, register_.number);
        set_content(ui::column({
            ui::row({"Rejestr", ui::integer_field("pole_rejestr", 2)->read_only()->with(register_.number),
                     ui::text_field("pole_nazwa", 50)->read_only()->with(stored ? stored->name : "???"),
                     ui::text_field("pole_typ", 1)->read_only()->with(stored ? kind_letter(stored->kind) : "")}),
            "Usuń zapisy z przedziału:",
            ui::row({from_month_, from_year_, "do", to_month_, to_year_, ui::stretch(),
                     ui::button("bt_usun", "Usuń", [this] { remove(); })}),
        }));
    }

private:
    void remove()
    {
        // "No" is the preset answer; anything but a yes leaves both the entries and the form as
        // they are.
        if (!ui::ask("Jesteś pewien i nie masz żadnych wątpliwości co do słuszności tego kroku?!", "Na pewno?!",
                     {.default_no = true}))
            return;
        // Created after the question, and kept until the deletion is over because its progress is
        // handed to delete_entries.
        ui::WaitLine wait;
        delete_entries(book_, register_, {from_year_->value(), from_month_->value()},
                       {to_year_->value(), to_month_->value()}, wait.progress());
        accept();
    }

    Book& book_;
    VatRegister register_;
    // Needs book_ above it, and the two year fields below need this value, so the order of
    // declaration matters. With the active month in 2024 the range is 1/2023 to 12/2023.
    int last_year_ = book_.active_month().year - 1;
    ui::IntegerField* from_month_ = ui::integer_field("pole_mies_od", 2)->with(1);
    ui::IntegerField* from_year_ = ui::integer_field("pole_rok_od", 4)->with(last_year_);
    ui::IntegerField* to_month_ = ui::integer_field("pole_mies_do", 2)->with(12);
    ui::IntegerField* to_year_ = ui::integer_field("pole_rok_do", 4)->with(last_year_);
};

} // namespace

void del_rej(Book& book, const VatRegister& of_register)
{
    DelRej(book, of_register).run();
}

} // namespace qal
