/*
 * Turns a pair of text files from one folder into postings of sales and purchases in a single run.
 * The page has two sets of accounts, one for customers and one for suppliers, and show() and
 * take() carry them and the folder from and to the settings. Generating reads both files, then
 * writes their converted copies, and posts last.
 */
#include "exchange/sources/ui/document_texts_panel.h"

#include "exchange/sources/document_texts.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace qal {
namespace {

constexpr auto documents_file = "e_dokum.txt";
constexpr auto contractors_file = "e_kontr.txt";

class DocumentTextsPanel : public SourcePanel {
public:
    explicit DocumentTextsPanel(SourceWork& work) : SourcePanel("pg_typ5", "bt_gen5"), work_(work)
    {
        std::vector<ui::Items> rows{{"Dane pobierz z foldera:", folder_, "(e_dokum.txt i e_kontr.txt)"}};
        sales_.add_to(rows);
        purchases_.add_to(rows, Contractors::suppliers);
        lay_out(rows);
    }

    void show(const SourceSettings& settings) override
    {
        // The stored folders begin with type 4 at index 0, so type 5 has index 1; take() must use
        // the same one.
        folder_->set_value(settings.folders[1]);
        sales_.show(settings.type5);
        purchases_.show(settings.type5a);
    }

    void take(SourceSettings& settings) const override
    {
        settings.folders[1] = folder_->value();
        sales_.take(settings.type5);
        purchases_.take(settings.type5a);
    }

    std::optional<bool> ready() const override
    {
        // Both files must be there, since they are read together. A blank folder stands for the
        // year folder, as in generate().
        return work_.exists(folder_->value(), documents_file) && work_.exists(folder_->value(), contractors_file);
    }

    AfterConversion generate() override
    {
        const QString folder = work_.real_folder(folder_->value());
        const InputFile documents = InputFile::read(path_in(folder, documents_file));
        const InputFile contractors = InputFile::read(path_in(folder, contractors_file));
        const auto texts = read_document_texts(documents, contractors);
        // Texts that could not be read end the run here, before a copy or a posting is written.
        if (!texts) {
            refuse(texts.refusal().refusal());
            return AfterConversion::stays_open;
        }
        // Each run leaves the comma-separated copies of its two files beside them, written before anything is posted.
        for (const auto& [source, kind] : {std::pair(&documents, DocumentTextFile::documents),
                                           std::pair(&contractors, DocumentTextFile::contractors)})
            replace_file(path_in(folder, converted_copy_name(kind)), converted_copy(*source, kind));
        // Customers and suppliers go in as the three-character prefixes of their fields, so
        // anything typed after those characters has no effect on the postings.
        const DocumentTextAccounts accounts{.customers = sales_.prefix(),
                                            .suppliers = purchases_.prefix(),
                                            .sales_net = sales_.net_account(),
                                            .sales_vat = sales_.vat_account(),
                                            .purchase_net = purchases_.net_account(),
                                            .purchase_vat = purchases_.vat_account()};
        return announce(*this, convert_document_texts(work_.book, *texts, accounts, work_.folder));
    }

private:
    SourceWork& work_;
    ui::TextField* folder_ = path_field("pole_pth5");
    PanelAccounts sales_ = panel_accounts("5");
    // The suffix differs from that of the sales fields, so the two sets on this page have
    // different names.
    PanelAccounts purchases_ = panel_accounts("5a");
};

} // namespace

// The panel keeps a reference to `work`, which must outlive it.
SourcePanel* document_texts_panel(SourceWork& work)
{
    return new DocumentTextsPanel(work);
}

} // namespace qal
