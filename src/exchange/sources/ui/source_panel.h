#pragma once

#include "exchange/sources/invoice_postings.h"
#include "platform/ui/kit.h"
#include "shell/settings/exchange_settings.h"

#include <functional>
#include <map>
#include <optional>

// A source type is one panel of the converter window: a page of its own, captioned "Typ - N", with its fields, its
// "Generuj" and, for most, a test that the window's timer runs to enable that button. Adding a type is a panel class
// and one line in `source_types()`; a type that converts a file chosen from a list with one set of accounts is only
// that line, `listed_invoices(...)` of "exchange/sources/ui/listed_invoice_panel.h". A panel of its own:
//
//     class TabListPanel : public SourcePanel {
//     public:
//         explicit TabListPanel(SourceWork& work) : SourcePanel("pg_typ4", "bt_gen4"), work_(work) { ... }
//         void show(const SourceSettings& settings) override { folder_->set_value(settings.folders[0]); ... }
//         void take(SourceSettings& settings) const override { settings.folders[0] = folder_->value(); ... }
//         std::optional<bool> ready() const override { return work_.exists(folder_->value(), files_->chosen()); }
//         AfterConversion generate() override { ...; return AfterConversion::stores_and_closes; }
//     };

namespace qal {

class Book;
class Clock;
class Companions;
struct GeneralSettings;
class Paths;
struct User;

/// Fields that several panels show of one setting, such as the sales accounts that the XML invoices share with the
/// invoice sheet: what the user types into one shows in the others.
class SharedFields {
public:
    /// Joins the field to the others of that setting.
    void share(const QString& setting, ui::MaskedField* field);

private:
    std::map<QString, std::vector<ui::MaskedField*>> fields_;
};

/// What the panels work with: the book, who works in it, the clock and where the year's files lie.
struct SourceWork {
    Book& book;
    const User& user;
    const Clock& clock;
    const Paths& paths;
    const Companions& companions;
    const GeneralSettings& general; ///< where the companions lie and answer
    QString year_folder;
    MarkingsMap& markings; ///< the process-wide map, which its editor changes
    QString folder;        ///< `pole_folder`: the real folder of the posting files
    Date od, do_;          ///< `pole_od` and `pole_do`: the period of the sources that take one
    SharedFields shared{};

    /// The real path of a folder typed in a panel; an empty one is the year folder.
    QString real_folder(const QString& typed) const;
    /// The real path of a typed file name; a relative one lies in the year folder.
    QString real_file(const QString& typed) const;
    /// Whether the file of that name lies in the typed folder; false when either is missing.
    bool exists(const QString& typed_folder, const QString& name) const;
    /// Whether a file matching the wildcard lies in the typed folder.
    bool any_matching(const QString& typed_folder, const QString& wildcard) const;
};

/// Whether the window stores its settings and closes after a conversion.
enum class AfterConversion {
    stays_open,        ///< refused, or a type that may run again
    stores_and_closes, ///< the closing message has been shown
};

/// One type's page of the converter window.
class SourcePanel : public ui::Page {
public:
    /// The panel's "Generuj" is disabled until the timer's test or the panel enables it.
    SourcePanel(const QString& name, const QString& button_name);

    /// Shows the members of the settings in the panel's fields.
    virtual void show(const SourceSettings& settings) = 0;
    /// Puts the fields back into their members, before the window stores them.
    virtual void take(SourceSettings& settings) const = 0;
    /// The timer's test: whether "Generuj" may run now. Nothing for a panel without a timer.
    virtual std::optional<bool> ready() const { return std::nullopt; }
    /// Runs the conversion.
    virtual AfterConversion generate() = 0;

    /// "Generuj", for the panel's layout.
    ui::Button* generate_button() const { return generate_; }
    /// Runs the timer's test once and enables or disables "Generuj" by it.
    void check_ready();
    /// What the window does when the conversion ends; set by the window.
    std::function<void(AfterConversion)> converted;

protected:
    /// The rows as a form, then "Generuj".
    void lay_out(const std::vector<ui::Items>& rows);

private:
    ui::Button* generate_;
};

/// The end of a run: the closing message under `title` when it wrote its files, and the window stores its settings
/// and closes; otherwise why it wrote none, and the window stays open.
AfterConversion announce(SourcePanel& panel, const Result<SourcePostings>& made, const QString& title = "Gotowe...");

/// Posts the invoices that a reader gave and announces the run; or shows why the file was not read, and the window
/// stays open.
AfterConversion post_invoices(SourcePanel& panel, SourceWork& work, const Read<std::vector<Invoice>>& invoices,
                              const InvoiceRules& rules, const SourceFileForm& form);

/// A panel's list of the files in its folder that match its wildcards, and its label.
class SourceFileList {
public:
    /// `list_name` and `label_name`: "pole_lista4" and "lab_files4".
    SourceFileList(const QString& list_name, const QString& label_name);

    /// Lists the matching files of the folder again, in order of name; nothing is chosen afterwards.
    void refresh(const QString& real_folder, const QString& wildcard);
    /// The chosen name, or an empty text.
    QString chosen() const { return list_->currentRow() < 0 ? QString() : list_->value(); }

    ui::List* list() const { return list_; }
    ui::Label* label() const { return label_; }

private:
    ui::List* list_;
    ui::Label* label_;
};

/// A contractor field, "Odbiorcy" or "Dostawcy": the synthetic account and the first analytic segment.
ui::MaskedField* contractor_field(const QString& name);
/// A whole account of 15 characters.
ui::MaskedField* account_field(const QString& name);
/// A typed folder or file name.
ui::TextField* path_field(const QString& name);

/// Whose invoices a panel's accounts post, which names the contractor and net fields.
enum class Contractors {
    customers, ///< "Odbiorcy" and "Konto przychodu (netto)"
    suppliers, ///< "Dostawcy" and "Konto kosztu (netto)"
};

/// The three accounts of a panel from their fields: the contractor prefix and the revenue and VAT accounts.
struct PanelAccounts {
    ui::MaskedField* contractors;
    ui::MaskedField* net;
    ui::MaskedField* vat;

    void show(const SourceSettings::Accounts& accounts) const;
    void take(SourceSettings::Accounts& accounts) const;
    /// Shows the fields of the setting in all panels that share them.
    void share(SharedFields& shared, const QString& setting) const;
    /// The first three characters of the contractor field.
    QString prefix() const;
    Account net_account() const { return Account(net->value()); }
    Account vat_account() const { return Account(vat->value()); }
    /// The accounts as posting rules: the contractor prefix, the net and the VAT account.
    InvoiceRules rules() const;
    /// The fields, captioned, as rows of a form after `rows`.
    void add_to(std::vector<ui::Items>& rows, Contractors contractors = Contractors::customers) const;
};
PanelAccounts panel_accounts(const QString& suffix);

} // namespace qal
