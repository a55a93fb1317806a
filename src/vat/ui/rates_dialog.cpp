/*
 * Shows one check box per rate and stores the ticked set in the VAT switches. The constructor
 * reads the switches into boxes, and save() turns the boxes back into a set, which has to pass
 * choose_displayed_rates before it reaches the book's folder. rates_button ties the dialog to a
 * register window.
 */
#include "vat/ui/rates_dialog.h"

#include "platform/ui/kit.h"
#include "shell/settings/year_settings.h"
#include "shell/vat_rates.h"
#include "vat/rate_switches.h"
#include "vat/ui/register_work.h"

namespace qal {
namespace {

class VatStw : public ui::Dialog {
public:
    explicit VatStw(const RegisterWork& work) : Dialog("vat_stw", "Stawki VAT"), work_(work)
    {
        display_main_rates(work_.settings.vat, work_.rates);
        const RateSet displayed = displayed_rates(work_.settings.vat);

        // The division must leave no remainder: with a fifth rate alone in its row, index 4 would
        // need rows[1], which does not exist.
        constexpr size_t per_row = 4;
        std::vector<ui::Items> rows(all_rates.size() / per_row);
        for (Rate rate : all_rates) {
            // Untaxed rates are ticked and locked, so save() puts them in every chosen set.
            const bool ticked = displayed.contains(rate) || !is_taxed(rate);
            boxes_.push_back(ui::check_box("ch_" + rate_key(rate), rate_key(rate), ticked)->enabled(is_taxed(rate)));
            rows[index_of(rate) / per_row].push_back(boxes_.back());
        }
        set_content(ui::column({
            ui::group("Wyświetlane stawki VAT", ui::table(rows)),
            ui::row({ui::stretch(), ui::button("bt_zapisz", "Zapisz", [this] { save(); }),
                     ui::button("bt_esc", "Rezygnacja", [this] { reject(); })}),
        }));
    }

private:
    void save()
    {
        RateSet chosen;
        for (Rate rate : all_rates)
            chosen.set(rate, boxes_[index_of(rate)]->value());
        // A refusal leaves the dialog open and writes no file.
        if (const auto taken = choose_displayed_rates(work_.settings.vat, chosen); !taken)
            return refuse(taken.refusal());
        work_.save_vat();
        accept();
    }

    RegisterWork work_;
    std::vector<ui::CheckBox*> boxes_;
};

} // namespace

void vat_stw(const RegisterWork& work)
{
    VatStw(work).run();
}

ui::Button* rates_button(const RegisterWork& work, const HelpSlot& tev_help, ui::Handler after_rates)
{
    const ui::Handler choose_rates = [work, after_rates = std::move(after_rates)] {
        vat_stw(work);
        if (after_rates)
            after_rates();
    };
    return ui::button("bt_help", "?", tev_help ? [tev_help] { tev_help("JOX1"); } : choose_rates)
        ->compact()
        ->no_tab_stop()
        ->tip("Prawy przycisk myszy: wyświetlane stawki VAT")
        ->on_right_click(choose_rates);
}

} // namespace qal
