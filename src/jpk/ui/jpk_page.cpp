/*
 * Shows and stores the tax data of the served company and generates audit files from it. Handlers
 * keep the dependent fields in step with the chosen kind, year, month and taxpayer status.
 * Generating first stores the page, then plans a job from the request and the stored settings,
 * writes the file and, if the job wants a return, hands the file to the companion program.
 */
#include "jpk/ui/jpk_page.h"

#include "jpk/audit_file.h"
#include "jpk/header.h"
#include "jpk/return_exchange.h"
#include "platform/files/paths.h"
#include "platform/values/clock.h"
#include "shell/book.h"

namespace qal {

namespace {

// These are positions in the option group status_, so they must follow the order of its two
// labels.
constexpr int firm_option = 0;
constexpr int person_option = 1;

} // namespace

JpkPage::JpkPage(Book& book, const Clock& clock, const Companions& companions, const Paths& paths,
                 const EditedCompany& company)
    : Page("pg_jpk"), book_(book), clock_(clock), companions_(companions), paths_(paths), company_(company)
{
    // -1 stands for no kind chosen. It is set before the handler is attached, because kind_changed
    // needs a kind.
    kind_->set_value(-1);
    kind_->on_change([this] { kind_changed(); });
    year_->with(book_.active_month().year)->on_typed([this] { year_changed(); });
    month_->with(book_.active_month().month)->on_typed([this] { month_changed(); });
    result_->setTabStopDistance(ui::text_width(result_, 2));
    status_->on_change([this] { status_changed(); });
    companion_folder_->on_typed([this] { show_companion_state(); });
    show_fields({{&JpkRequest::kind, kind_}, {&JpkRequest::month, month_}, {&JpkRequest::purpose, purpose_}});

    set_content(ui::column({
        ui::row({ui::grow(company_group()), ui::grow(request_group())}),
        ui::grow(
            ui::row({ui::grow(ui::group("Wynik", ui::grow(ui::row({ui::grow(result_, 3), ui::grow(summary_, 2)}))))})),
    }));
    // The end of the period, the purpose and the return box depend on the values set above, so
    // both handlers run once by hand.
    year_changed();
    month_changed();
}

// Refills the fields from the company's settings, so typed text that pole_save has not stored is
// replaced. The companion's state is checked last because its folder field is one of those
// refilled in the loop.
void JpkPage::activated()
{
    const ServedCompany& company = company_.company;
    for (size_t line = 0; line < name_lines_.size(); ++line)
        name_lines_[line]->set_value(company.foa_adr[line]);
    for (const Setting& setting : settings_)
        setting.field->set_value(company.*setting.value);
    status_->set_value(TaxpayerKind(company.foa_podmiot).is_person() ? person_option : firm_option);
    status_changed();
    show_companion_state();
}

// Creates a field and enters it in settings_, the list that activated() loads from and pole_save()
// stores to. A field made here therefore needs no loading or storing code of its own.
ui::TextField* JpkPage::setting(const QString& name, int width, QString ServedCompany::*value)
{
    settings_.push_back({ui::text_field(name, width)->stretchy(), value});
    show_fields({{value, settings_.back().field}});
    return settings_.back().field;
}

ui::Item JpkPage::company_group()
{
    using C = ServedCompany;
    for (size_t line = 0; line < name_lines_.size(); ++line)
        name_lines_[line] = ui::text_field(QString("p_adr%1").arg(line + 1), 60)->read_only()->stretchy();
    // The personal data sits in a panel of its own, so that status_changed can show or hide it as
    // a whole.
    person_ = ui::panel("osoba", ui::row({"Imię i nazwisko", setting("p_imie", 30, &C::foa_imie),
                                          setting("p_nazwisko", 81, &C::foa_nazwisko), "Data ur.",
                                          setting("p_data_ur", 10, &C::foa_data_ur)->chars_wide(10)}));

    return ui::group(
        "Cechy nagłówka",
        ui::table({
            {"Nazwa firmy", ui::span(name_lines_[0], 3)},
            {{}, name_lines_[1], ui::span(name_lines_[2], 2)},
            {"Numer NIP", setting("p_nip", 20, &C::foa_nip), "Regon", setting("p_regon", 20, &C::foa_regon)},
            {"Kod urz.skarbow.", setting("p_urzad", 4, &C::foa_urzad), "Województwo",
             setting("p_wojew", 36, &C::foa_wojew)},
            {"Powiat", setting("p_powiat", 36, &C::foa_powiat), "Gmina", setting("p_gmina", 36, &C::foa_gmina)},
            {"Ulica", setting("p_ulica", 65, &C::foa_ulica), "Numer domu",
             ui::row({setting("p_dom", 9, &C::foa_dom), "Lokal", setting("p_lokal", 10, &C::foa_lokal)})},
            {"Miejscowość", setting("p_miasto", 56, &C::foa_miasto), "Kod pocztowy",
             setting("p_kod_pocz", 8, &C::foa_kod_pocz)},
            {"Poczta", setting("p_poczta", 56, &C::foa_poczta), "Telefon", setting("p_telefon", 30, &C::foa_telefon)},
            {"Adres email", ui::span(setting("p_email", 120, &C::foa_email), 3)},
            {"Status podmiotu", ui::span(status_, 3)},
            {ui::span(person_, 4)},
        }));
}

ui::Item JpkPage::request_group()
{
    // generate() only returns its refusal; this wrapper is what shows it to the user.
    const auto generate_or_refuse = [this] {
        if (const auto done = generate(); !done)
            refuse(done.refusal());
    };
    return ui::group("Plik JPK",
                     ui::column({
                         ui::row({kind_, ui::stretch(), ui::column({"od 2022 wersja 7.xx"})}),
                         ui::form({
                             {"Za okres", ui::row({year_, month_, "do", last_year_, last_month_})},
                             {"Cel złożenia", ui::row({purpose_, with_return_, sales_, purchases_})},
                             {"Lista rejestrów do JPK", setting("p_lista", 200, &ServedCompany::foa_lista)},
                             {"Zapisz w folderze", setting("p_pth", 200, &ServedCompany::foa_folder)},
                             {"Ścieżka do QV_JPK", ui::row({companion_folder_, companion_state_})},
                         }),
                         ui::stretch(),
                         ui::row({ui::stretch(), ui::button("bt_gen", "Generuj JPK", generate_or_refuse)->bold(),
                                  ui::button("bt_save", "Zapamiętaj dane", [this] { pole_save(); })}),
                     }));
}

std::optional<JpkKind> JpkPage::kind() const
{
    // The position of the option is cast straight to JpkKind, so the labels of kind_ must stay in
    // the order of the enumerators.
    return kind_->value() < 0 ? std::nullopt : std::optional(JpkKind(kind_->value()));
}

void JpkPage::kind_changed()
{
    sales_->shown(kind() != JpkKind::kr);
    purchases_->shown(kind() != JpkKind::kr);
    // value() throws when no kind is chosen, so this handler may run only after an option was
    // picked.
    purpose_->set_value(first_purpose(kind().value()));
    month_changed();
}

void JpkPage::year_changed()
{
    // The request covers a single month, so the end of the period just repeats its start.
    last_year_->set_value(year_->value());
    // Only the vat kind has a purpose that depends on the year, and no choice yet is treated like
    // it. For other kinds the purpose stays as it is.
    if (kind().value_or(JpkKind::vat) == JpkKind::vat)
        purpose_->set_value(first_vat_purpose(year_->value()));
}

void JpkPage::month_changed()
{
    last_month_->set_value(month_->value());
    // Without a kind the box is cleared. A tick that the user set by hand is overwritten whenever
    // the month or the kind changes.
    with_return_->set_value(kind() && return_is_due(*kind(), month_->value()));
}

void JpkPage::status_changed()
{
    person_->setVisible(status_->value() == person_option);
}

void JpkPage::show_companion_state()
{
    // This is the lookup that exchange_return makes, with the same base folder, so the label
    // foretells whether the program will be found.
    const bool found = bool(find_qv_jpk(companions_, companion_folder_->value(), paths_, book_.folder()));
    companion_state_->text_colour(found ? ui::colour::black : ui::colour::red)->setText(found ? "ok" : "err.");
}

void JpkPage::pole_save()
{
    ServedCompany& company = company_.company;
    // The name lines are read-only on the page, so they are trimmed in the settings and not read
    // back from their fields.
    for (QString& line : company.foa_adr)
        line = line.trimmed();
    for (const Setting& setting : settings_)
        company.*setting.value = setting.field->value().trimmed();
    company.foa_podmiot =
        TaxpayerKind(status_->value() == person_option ? TaxpayerKind::person : TaxpayerKind::firm).text();
    // This has to follow the loop, which has just put the typed text of the date into the
    // settings.
    company.foa_data_ur = birth_date(company.foa_data_ur);
    company_.save();
}

Result<> JpkPage::generate()
{
    // plan_jpk works from the company's settings and not from the fields, so they are stored
    // first. They stay stored even if the generation is refused further on.
    pole_save();
    document_.show({});
    if (!kind())
        return nic_z_tego("Musisz wskazać rodzaj pliku JPK, który chcesz wygenerować...", &JpkRequest::kind);

    const JpkRequest request{
        *kind(), month(), purpose_->value(), sales_->value(), purchases_->value(), with_return_->value()};
    const auto job = plan_jpk(request, company_.company, clock_.now());
    if (!job)
        return job.refusal();

    const ui::WaitLine wait("c z e k a j...");
    summary_->set_value({});
    const auto file = write_audit_file(book_, *job, paths_.resolve(job->company.foa_folder, book_.folder()));
    if (!file)
        return file.refusal();
    document_.show_file(file->path);
    const auto show_written = [&](const QStringList& written) {
        summary_->set_value(file->summary + "\nZapisane pliki:\n" + written.join('\n'));
    };
    // Shown before the return is attempted, so that the files already written stay listed if the
    // exchange is refused.
    show_written(file->written);
    // The placeholder goes into the settings in memory only; the field shows it once activated()
    // refills the page.
    if (is_v7(job->kind) && company_.company.foa_email.isEmpty())
        company_.company.foa_email = placeholder_email;
    if (!job->wants_return())
        return {};

    const auto handed = exchange_return(book_, *job, file->path, companions_, paths_);
    if (!handed)
        return handed.refusal();
    // Replaces the first list with one that also has the files of the exchange.
    show_written(file->written + *handed);
    return {};
}

} // namespace qal
