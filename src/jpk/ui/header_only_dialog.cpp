/*
 * Builds a dialog that writes a header-only audit file for one company and one month. Typing a
 * month or year renews the range of days and the announced file name. Generating passes the
 * company, the month, the current time and the resolved folder to write_header_only_file, then
 * shows either the text of the file or the refusal.
 */
#include "jpk/ui/header_only_dialog.h"

#include "jpk/header_only_file.h"
#include "platform/files/paths.h"
#include "platform/values/clock.h"
#include "shell/book.h"
#include "shell/company.h"
#include "shell/numbers.h"

#include <QFileInfo>

namespace qal {

RejJpk::RejJpk(const Book& book, const Clock& clock, const Paths& paths, const ServedCompany& company)
    : Dialog("rej_jpk", "Generator JPK_VAT"), book_(book), clock_(clock), paths_(paths), company_(company)
{
    month_->with(book_.active_month().month)->on_typed([this] { month_changed(); });
    year_->with(book_.active_month().year)->on_typed([this] { month_changed(); });
    restricted_->on_change([this] { restriction_changed(); });
    folder_->set_value(company_.foa_folder);
    show_fields({{&Month::month, month_}, {&Month::year, year_}, {&ServedCompany::foa_folder, folder_}});
    result_->setMinimumWidth(ui::text_width(result_, 100));

    // These totals stand at zero and are read-only, as the file has no rows to add up.
    const auto total = [](const QString& name) { return ui::amount_field(name)->with(Amount())->read_only(); };
    set_content(ui::column({
        ui::form({
            {"Zakres dat dokumentów źródłowych",
             ui::row({ui::date_field("pole_od"), ui::date_field("pole_do", clock_.today())})},
            {"Zakres daty wpływu lub daty sprzedaży", ui::row({first_day_, last_day_})},
            {"Miesiąc rejestrów", ui::row({month_, year_})},
            {restricted_, nip_},
            {file_, folder_},
            {"Sprzedaż netto / vat", ui::row({total("pole_sn"), total("pole_sv")})},
            {"Zakupy netto / vat", ui::row({total("pole_zn"), total("pole_zv")})},
        }),
        ui::grow(result_),
        ui::row({ui::stretch(), ui::button("bt_dr", "Generuj", [this] { generate(); }),
                 ui::button("bt_esc", "Rezygnacja", [this] { reject(); })}),
    }));
    // The fields got their month and year above without any typing, so the days and the file name
    // are filled in here once.
    month_changed();
}

void RejJpk::month_changed()
{
    first_day_->set_value(month().first_day());
    last_day_->set_value(period_end(month(), clock_.today()));
    // The name has two digits each for year and month: March 2022 gives "JPKV2203.xml".
    file_->setText("Zapisz plik: JPKV" + strzero(month().year % 100, 2) + strzero(month().month, 2) +
                   ".xml w katalogu ");
}

void RejJpk::restriction_changed()
{
    // The number can be edited only while the box is ticked; unticking also empties it, so no old
    // number stays in view.
    nip_->read_only(!restricted_->value());
    if (!restricted_->value())
        nip_->set_value({});
}

void RejJpk::generate()
{
    const auto file =
        write_header_only_file(company_, month(), clock_.now(), paths_.resolve(folder_->value(), book_.folder()));
    if (!file)
        return refuse(file.refusal());
    result_->set_value(file->text);
    // The label now gives the name of the file really written instead of the one announced.
    file_->setText("Zapisz " + QFileInfo(file->path).fileName());
}

} // namespace qal
