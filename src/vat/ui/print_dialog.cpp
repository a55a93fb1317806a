/*
 * Asks what to print of the VAT registers and passes the answer to drk_rejestr. The choices depend
 * on each other: one month excludes several, and printing all registers of a kind forces a single
 * month and the summary. The handlers keep the controls consistent, so that print() can read them
 * as they stand, add the NIP and the months to the typed selection, and have it checked before
 * printing.
 */
#include "vat/ui/print_dialog.h"

#include "shell/numbers.h"
#include "shell/texts.h"
#include "shell/ui/letterhead.h"
#include "vat/ui/printouts.h"
#include "vat/ui/selection_dialog.h"

namespace qal {
namespace {

class RejDruk : public SelectionDialog {
public:
    RejDruk(const Book& book, const PrintedBy& printer, const std::optional<VatRegister>& active)
        : SelectionDialog(book, printer.clock, "rej_druk", "Wydruk rejestrów VAT", active), printer_(printer)
    {
        std::vector<ui::Items> half_years(2);
        for (int month = 1; month <= 12; ++month) {
            months_.push_back(ui::check_box(QString("ch%1").arg(month), strzero(month, 2)));
            // Months 1 to 6 go to the first row and 7 to 12 to the second: (6 - 1) / 6 is 0, (7 -
            // 1) / 6 is 1.
            half_years[(month - 1) / 6].push_back(months_.back());
        }
        set_content(ui::column({
            register_line(),
            ui::row({ui::grow(ui::group("Rejestry", registers_)), ui::grow(ui::group("Postać", form_))}),
            ui::group("Okres", ui::form({{one_month_, month_, year_}, {all_months_, ui::table(half_years)}})),
            date_ranges(),
            ui::row({by_nip_, nip_}),
            buttons({}, "wydruk", [this] { print(); }),
        }));

        // Options count from 0, so this disables the third, "...".
        registers_->on_change([this] { follow_registers(); })->option(2)->setEnabled(false);
        // Each of the two boxes switches the other, so unticking one month means all months and
        // the reverse.
        one_month_->on_change([this] { pok_ch(!one_month_->value()); });
        all_months_->on_change([this] { pok_ch(all_months_->value()); });
        // Clears the number on every change. print() relies on this, as it reads the field without
        // looking at the box: unticked means an empty NIP.
        by_nip_->on_change([this] { nip_->read_only(!by_nip_->value())->set_value({}); });
        pok_ch(false);
    }

private:
    enum Form { detail, summary };

    // Called while the members are being initialised; register_ belongs to the base class and is
    // ready by then. Without an active register the caption speaks of purchases.
    QString all_of_kind() const
    {
        const bool sales = register_ && register_->kind == RegisterKind::sales;
        return sales ? "wszystkie rejestry typu: SPRZEDAŻ" : "wszystkie rejestry typu: ZAKUP";
    }

    /// Switches between one month and all of them.
    void pok_ch(bool all)
    {
        one_month_->set_value(!all);
        all_months_->set_value(all);
        month_->read_only(all);
        // For one month all twelve boxes are ticked and disabled. Switching to all months enables
        // them with those ticks, so the user starts from a full year and unticks what is not
        // wanted.
        for (ui::CheckBox* month : months_)
            month->enabled(all)->set_value(month->value() || !all);
        form_->set_value(detail);
    }

    void follow_registers()
    {
        const bool all = registers_->value() == 1;
        if (all) {
            pok_ch(false);
            // Must follow pok_ch, which puts the form back to detail.
            form_->set_value(summary);
        }
        form_->enabled(!all);
        one_month_->enabled(!all);
        all_months_->enabled(!all);
    }

    void print()
    {
        // Needed for all registers of a kind as well, since the kind is taken from the active one.
        if (!register_)
            return refuse(nic_z_tego("Nieznany typ rejestru..."));

        EntrySelection selection = typed_selection();
        selection.nip = cnv_nip(nip_->value());
        if (all_months_->value()) {
            // The single month is dropped so that the list counts. Of the list only ticked months
            // stay: month 3 is kept if months_[2] is ticked.
            selection.month.reset();
            std::erase_if(selection.months, [this](int month) { return !months_[month - 1]->value(); });
        }
        // On a selection that is not accepted the dialog stays open for another try.
        if (!accepts(selection))
            return;

        drk_rejestr(book_, printer_, *register_, selection,
                    form_->value() == summary ? RegisterPrintout::summary : RegisterPrintout::detail);
        accept();
    }

    const PrintedBy printer_;
    ui::OptionGroup* registers_ = ui::option_group("opc_co", {"aktywny rejestr", all_of_kind(), "..."});
    ui::OptionGroup* form_ = ui::option_group("opc_zb", {"szczegółowo", "tylko podsumowanie"});
    ui::CheckBox* one_month_ = ui::check_box("ch_one", "Wskazany miesiąc");
    ui::CheckBox* all_months_ = ui::check_box("ch_all", "Wszystkie miesiące");
    std::vector<ui::CheckBox*> months_;
    ui::CheckBox* by_nip_ = ui::check_box("ch_nip", "ogranicz raport do NIP-u:");
    ui::TextField* nip_ = ui::text_field("pole_nip", 20)->read_only();
};

} // namespace

void rej_druk(const Book& book, const PrintedBy& printer, const std::optional<VatRegister>& active)
{
    RejDruk(book, printer, active).run();
}

} // namespace qal
