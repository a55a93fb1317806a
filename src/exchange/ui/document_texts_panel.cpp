/*
 * Shows a panel that converts two text files of one folder into postings of the book. Settings
 * come in through show and go back through take, which must use the same slots: folders[1], type5
 * for sales and type5a for purchases. On generate both files are read first and converted second;
 * either step can refuse, and the panel then stays open.
 */
#include "exchange/ui/document_texts_panel.h"

#include "exchange/sources/document_texts.h"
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
        for (ui::Items& row : sales_.rows())
            rows.push_back(std::move(row));
        for (ui::Items& row : purchases_.rows("Dostawcy"))
            rows.push_back(std::move(row));
        // The index counts rows across both groups: the folder is row 0, then come the sales rows,
        // then the purchase rows. With three sales rows the purchases start at 4, so 5 is their
        // second. A row added or moved ahead of it would put this label on another field.
        rows[5][0] = "Konto kosztu (netto)";
        set_content(ui::column({ui::form(rows), ui::row({ui::stretch(), generate_button()}), ui::stretch()}));
    }

    void show(const SourceSettings& settings) override
    {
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

    // Always holds an answer here, and it is true only when both files are found in the folder as
    // typed.
    std::optional<bool> ready() const override
    {
        return work_.exists(folder_->value(), documents_file) && work_.exists(folder_->value(), contractors_file);
    }

    AfterConversion generate() override
    {
        const QString folder = work_.real_folder(folder_->value());
        const auto texts = read_document_texts(InputFile::read(path_in(folder, documents_file)),
                                               InputFile::read(path_in(folder, contractors_file)));
        if (!texts) {
            refuse(texts.refusal().refusal());
            return AfterConversion::stays_open;
        }
        // The accounts are read from the fields as they stand now, so edits not yet taken into the
        // settings count.
        const DocumentTextAccounts accounts{.customers = sales_.prefix(),
                                            .suppliers = purchases_.prefix(),
                                            .sales_net = Account(sales_.net->value()),
                                            .sales_vat = Account(sales_.vat->value()),
                                            .purchase_net = Account(purchases_.net->value()),
                                            .purchase_vat = Account(purchases_.vat->value())};
        const auto made = convert_document_texts(work_.book, *texts, accounts, work_.folder);
        if (!made) {
            refuse(made.refusal());
            return AfterConversion::stays_open;
        }
        ui::message(postings_made(*made), "Gotowe...", 4);
        return AfterConversion::stores_and_closes;
    }

private:
    // Held by reference, so it must outlive the panel.
    SourceWork& work_;
    ui::TextField* folder_ = path_field("pole_pth5");
    PanelAccounts sales_ = panel_accounts("5");
    PanelAccounts purchases_ = panel_accounts("5a");
};

} // namespace

SourcePanel* document_texts_panel(SourceWork& work)
{
    return new DocumentTextsPanel(work);
}

} // namespace qal
