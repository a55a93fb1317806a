/*
 * Gives the pages their common workings: resolving typed paths, enabling and running the button,
 * linking account fields and ending a run. A press calls generate(), whose result goes to the
 * window through `converted`. A refusal is shown on the panel and keeps the window open, while
 * postings made are announced and lead to storing and closing. Paths are resolved at each use, so
 * the settings keep them as typed.
 */
#include "exchange/sources/ui/source_panel.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace qal {

void SharedFields::share(const QString& setting, ui::MaskedField* field)
{
    // The lambda below holds a reference to this list, so fields shared later are reached too.
    // That needs a container whose elements stay in place when others are added.
    std::vector<ui::MaskedField*>& fields = fields_[setting];
    fields.push_back(field);
    // Typing alone is passed on: a value that the program shows is shown in every field already.
    field->on_typed([&fields, field] {
        for (ui::MaskedField* other : fields)
            if (other != field)
                other->set_value(field->value());
    });
}

QString SourceWork::real_folder(const QString& typed) const
{
    // Blank text means the year folder itself; other text is trimmed, so " dane " is resolved as
    // "dane".
    return typed.trimmed().isEmpty() ? year_folder : paths.resolve(typed.trimmed(), year_folder);
}

QString SourceWork::real_file(const QString& typed) const
{
    return paths.resolve(typed.trimmed(), year_folder);
}

bool SourceWork::exists(const QString& typed_folder, const QString& name) const
{
    // An empty name comes from a file list with nothing chosen and never counts as a file.
    if (name.isEmpty())
        return false;
    const QString folder = real_folder(typed_folder);
    return folder_exists(folder) && file_exists(path_in(folder, name));
}

bool SourceWork::any_matching(const QString& typed_folder, const QString& wildcard) const
{
    return !list_files(real_folder(typed_folder), wildcard).empty();
}

SourcePanel::SourcePanel(const QString& name, const QString& button_name)
    : Page(name), generate_(ui::button(button_name, "Generuj", [this] {
          // Without a listener nothing runs, since postings would be made and nobody told how the
          // run ended.
          if (generate_->isEnabled() && converted)
              converted(generate());
      }))
{
    generate_->setEnabled(false);
}

void SourcePanel::check_ready()
{
    // No answer from ready() leaves the button as it is; false disables it.
    if (const auto may_run = ready())
        generate_->setEnabled(*may_run);
}

void SourcePanel::lay_out(const std::vector<ui::Items>& rows)
{
    set_content(ui::column({ui::form(rows), ui::row({ui::stretch(), generate_button()}), ui::stretch()}));
}

AfterConversion announce(SourcePanel& panel, const Result<SourcePostings>& made, const QString& title)
{
    if (!made) {
        panel.refuse(made.refusal());
        return AfterConversion::stays_open;
    }
    ui::message(postings_made(*made), title, 4);
    return AfterConversion::stores_and_closes;
}

AfterConversion post_invoices(SourcePanel& panel, SourceWork& work, const Read<std::vector<Invoice>>& invoices,
                              const InvoiceRules& rules, const SourceFileForm& form)
{
    if (!invoices) {
        panel.refuse(invoices.refusal().refusal());
        return AfterConversion::stays_open;
    }
    return announce(panel, convert_invoices(work.book, *invoices, rules, work.folder, form));
}

SourceFileList::SourceFileList(const QString& list_name, const QString& label_name)
    : list_(ui::list(list_name)), label_(ui::label(label_name))
{
}

void SourceFileList::refresh(const QString& real_folder, const QString& wildcard)
{
    QStringList names;
    for (const FileEntry& file : list_files(real_folder, wildcard))
        names << file.name;
    list_->set_items(names);
    // Clears the choice, so a file must be picked again after a refill even if its name is still
    // listed.
    list_->set_index(-1);
    label_->setText(QString("(plików: %1 - wybierz)").arg(names.size()));
}

ui::MaskedField* contractor_field(const QString& name)
{
    return ui::masked_field(name, "999-!!!!");
}

ui::MaskedField* account_field(const QString& name)
{
    return ui::masked_field(name, "999-!!!!-!!!!!!");
}

ui::TextField* path_field(const QString& name)
{
    return ui::text_field(name, 60);
}

void PanelAccounts::show(const SourceSettings::Accounts& accounts) const
{
    contractors->set_value(accounts.odb);
    net->set_value(accounts.net);
    vat->set_value(accounts.vat);
}

void PanelAccounts::take(SourceSettings::Accounts& accounts) const
{
    // The whole field is stored, although prefix() uses only its beginning, so the rest is there
    // when the page is next shown.
    accounts.odb = contractors->value();
    accounts.net = net->value();
    accounts.vat = vat->value();
}

void PanelAccounts::share(SharedFields& shared, const QString& setting) const
{
    // Each field has a list of its own: "sales" links "sales_odb", "sales_net" and "sales_vat".
    // Pages are linked only when they pass the same name.
    shared.share(setting + "_odb", contractors);
    shared.share(setting + "_net", net);
    shared.share(setting + "_vat", vat);
}

QString PanelAccounts::prefix() const
{
    // "201-0001" gives "201"; a value shorter than three characters comes back whole.
    return contractors->value().left(3);
}

InvoiceRules PanelAccounts::rules() const
{
    return {.contractors = prefix(), .net = net_account(), .vat = vat_account()};
}

void PanelAccounts::add_to(std::vector<ui::Items>& rows, Contractors whose) const
{
    // The choice changes the captions alone; the fields and their order stay the same.
    const bool suppliers = whose == Contractors::suppliers;
    rows.push_back({suppliers ? "Dostawcy" : "Odbiorcy", contractors});
    rows.push_back({suppliers ? "Konto kosztu (netto)" : "Konto przychodu (netto)", net});
    rows.push_back({"Konto VAT", vat});
}

PanelAccounts panel_accounts(const QString& suffix)
{
    // The suffix "4" gives "pole_odb4", "pole_netto4" and "pole_vat4".
    return {contractor_field("pole_odb" + suffix), account_field("pole_netto" + suffix),
            account_field("pole_vat" + suffix)};
}

} // namespace qal
