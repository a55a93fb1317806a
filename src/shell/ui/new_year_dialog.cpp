#include "platform/ui/kit.h"
#include "shell/context.h"
#include "shell/new_year.h"
#include "shell/ui/maintenance.h"

namespace qal {
namespace {

class NewYear : public ui::Dialog {
public:
    explicit NewYear(Context& context) : Dialog("new_year", "otwieranie nowej księgi"), context_(context)
    {
        remove_close_box();
        set_content(ui::column({ui::row({prompt_, year_}), ui::row({ui::stretch(), open_, cancel_})}));
        const auto& years = context.root.tb_lata;
        year_->set_value(years.empty() ? context.clock.today().year() : years.back() + 1);
    }

private:
    void open_year()
    {
        const auto folder = create_year_folder(context_.root, year_->value());
        if (!folder)
            return refuse(folder.refusal(), year_);

        setWindowTitle("c z e k a j...");
        prompt_->setText("Otwieram księgę roku:");
        year_->read_only();
        open_->enabled(false);
        cancel_->enabled(false);
        bool built = false;
        ui::guarded([&] { built = check_sys(context_, Maintenance::verify, *folder); });
        // A folder left empty would stand in the list of years as one whose book is missing.
        if (!built && remove_empty_year_folder(*folder)) {
            ui::message(QString("Księga roku %1 nie została założona.").arg(year_->value()), "Rezygnacja...", 5);
            return reject();
        }
        // The folder exists from here on, so the program starts anew even if the book could not be built.
        if (!built)
            ui::message("A teraz uruchom program ponownie i... już.", "Gotowe...", 5);
        else
            ui::guarded([&] { take_over_interest_periods(context_.root, year_->value()); });
        accept();
    }

    Context& context_;
    ui::Label* prompt_ = ui::label("lb", "Jaki rok chcesz otworzyć?");
    ui::IntegerField* year_ = ui::integer_field("pole_rok", 4);
    ui::Button* open_ = ui::button("bt_ok", "Otwórz", [this] { open_year(); });
    ui::Button* cancel_ = ui::button("bt_end", "Rezygnacja", [this] { reject(); });
};

} // namespace

bool new_year(Context& context)
{
    return require_no_open_book(context) && NewYear(context).run();
}

} // namespace qal
