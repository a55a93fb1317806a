/*
 * Sums the entries of one register by rate for the chosen month and dates. The constructor lays
 * out a line per rate from the stored VAT switches and computes at once if there is a register.
 * After that recompute() validates the typed selection and show_sums() fills the fields. The lines
 * are fixed once built, so another choice of rates needs the dialog opened again.
 */
#include "vat/ui/summary_dialog.h"

#include "platform/values/picture.h"
#include "platform/values/text.h"
#include "shell/settings/year_settings.h"
#include "vat/rate_switches.h"
#include "vat/ui/rates_dialog.h"
#include "vat/ui/register_work.h"
#include "vat/ui/selection_dialog.h"

namespace qal {
namespace {

ui::TextField* sum_field(const QString& name)
{
    ui::TextField* field = ui::text_field(name, 16)->read_only();
    field->setAlignment(Qt::AlignRight);
    return field;
}

class RejPok : public SelectionDialog {
public:
    RejPok(const RegisterWork& work, const std::optional<VatRegister>& active, const HelpSlot& tev_help)
        : SelectionDialog(work.book, work.clock, "rej_pok", "Podsumowanie rejestru VAT", active)
    {
        std::vector<ui::Items> lines{{{}, "netto", "VAT"}};
        // Reads the switches from their file first, so the lines follow the choice last saved
        // there.
        const std::vector<Rate> taxed = summary_rates(work.restore_vat());
        // The number of lines is fixed: with three taxed rates, columns 0 to 2 get them and any
        // further ones get no rate, while rates beyond summary_columns get no line.
        for (size_t column = 0; column < summary_columns; ++column)
            lines.push_back(add_line(column < taxed.size() ? std::optional(taxed[column]) : std::nullopt));
        for (Rate rate : {Rate::p0, Rate::zw, Rate::np})
            lines.push_back(add_line(rate));
        lines.push_back({"Razem", net_, vat_, "Brutto", gross_});

        set_content(ui::column({
            register_line(),
            ui::row({"Miesiąc", month_, year_}),
            date_ranges(),
            ui::separator(),
            ui::table(lines),
            buttons(rates_button(work, tev_help, [this] { reject(); }), "przelicz", [this] { recompute(); }),
        }));
        // Puts zeros in the fields, which remain if recompute() is skipped or refuses the
        // selection.
        show_sums({});
        if (register_)
            recompute();
    }

private:
    struct RateLine {
        std::optional<Rate> rate;
        ui::TextField* net;
        ui::TextField* vat;
    };

    ui::Items add_line(std::optional<Rate> rate)
    {
        // Counted before the line is added, so the first fields are pole_n1 and pole_v1.
        const QString number = QString::number(lines_.size() + 1);
        // The reference holds until the next emplace_back, which is enough for this call.
        const RateLine& line = lines_.emplace_back(rate, sum_field("pole_n" + number), sum_field("pole_v" + number));
        const QString caption = !rate             ? "xx%"
                                : is_taxed(*rate) ? pad_left(rate_caption(*rate), 3)
                                                  : rate_caption(*rate);
        return {ui::label("lab_" + number, caption)->right_aligned(), line.net, line.vat};
    }

    void recompute()
    {
        if (!register_)
            return refuse(nic_z_tego("Nieznany typ rejestru... (0-)"));
        const EntrySelection selection = typed_selection();
        if (!accepts(selection))
            return;
        show_sums(sum_entries(book_, *register_, selection));
    }

    void show_sums(const VatAmounts& sums)
    {
        for (const RateLine& line : lines_) {
            // A line captioned "xx%" has no rate and shows zeros.
            const NetAndVat part = line.rate ? sums[*line.rate] : NetAndVat();
            line.net->set_value(grouped(part.net));
            line.vat->set_value(grouped(part.vat));
        }
        // The totals come from the sums themselves and not from adding up the lines, so they do
        // not depend on which rates have one.
        gross_->set_value(grouped(sums.gross));
        net_->set_value(grouped(sums.net()));
        vat_->set_value(grouped(sums.vat()));
    }

    std::vector<RateLine> lines_;
    ui::TextField* gross_ = sum_field("pole_br")->bold();
    ui::TextField* net_ = sum_field("pole_nt")->bold();
    ui::TextField* vat_ = sum_field("pole_vt")->bold();
};

} // namespace

void rej_pok(const RegisterWork& work, const std::optional<VatRegister>& active, const HelpSlot& tev_help)
{
    RejPok(work, active, tev_help).run();
}

} // namespace qal
