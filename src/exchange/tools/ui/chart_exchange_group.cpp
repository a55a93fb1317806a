/*
 * Builds the options group with four tools that write the chart of accounts and the category list
 * to exchange files and read them back. A tool is a number from 0 to 3 that picks its folder field
 * and its mask field from two parallel arrays. Its button passes the resolved folder and the mask
 * to run(), which shows a waiting text and turns a refusal or an Error into a message. After a
 * success the typed folder goes into the contractor export settings, from which load() fills all
 * four folder fields.
 */
#include "exchange/tools/ui/chart_exchange_group.h"

#include "exchange/tools/chart_exchange.h"
#include "ledger/ui/main_window.h"
#include "platform/ui/kit.h"
#include "platform/ui/waiting.h"
#include "platform/values/error.h"
#include "shell/account_mask.h"
#include "shell/book_folder.h"
#include "shell/context.h"
#include "shell/settings/root_settings.h"

namespace qal {
namespace {

constexpr auto account_mask = "!!!-!!!!-!!!!!!";

class ChartExchangeGroup : public OptionsGroup {
public:
    /// The tools' folder is kept in the contractor export's settings, in the book's folder.
    ChartExchangeGroup(const BookFolder& book_folder, ContractorExport& contractor_export)
        : OptionsGroup("grp_plan"), book_folder_(book_folder), contractor_export_(contractor_export)
    {
        // masks_ and folders_ are filled by their member initializers, which run before this body,
        // so the pointers can be used here and in the lambda below.
        for (ui::MaskedField* mask : masks_)
            mask->set_value(no_mask);
        const auto line = [this](int tool, const QString& caption, const QString& label, ui::Button* button) {
            return ui::Items{caption, label, ui::grow(folders_[size_t(tool)]), "tylko konta:", masks_[size_t(tool)],
                             button};
        };
        // The numbers given to line() have to agree with those in the button handlers: row 2 shows
        // folders_[2], and import_chart_files() reads folder 2 and mask 2.
        set_group("Plan kont i kategorie",
                  ui::table({
                      line(0, "Generowanie planu kont", "plan kont wyślij do katalogu",
                           ui::button("bt_plan", "Generuj", [this] { export_chart_files(); })),
                      line(1, "Generowanie listy kategorii", "aktualną listę kategorii wyślij do katalogu",
                           ui::button("Command1", "Generuj", [this] { export_category_file(); })),
                      line(2, "Pobierz plan kont", "plan kont pobierz z katalogu",
                           ui::button("Command4", "Pobierz", [this] { import_chart_files(); })),
                      line(3, "Pobierz listę kategorii", "definicję katgegorii pobierz z katalogu",
                           ui::button("Command5", "Pobierz", [this] { import_category_file(); })),
                  }));
    }

    void load() override
    {
        // One stored folder serves the four tools, so a folder typed but not yet used is replaced
        // at the next load().
        const ContractorExport& family = book_folder_.restore(contractor_export_);
        for (ui::TextField* folder : folders_)
            folder->set_value(family.knt_pth);
    }

private:
    QString folder(int tool) const { return folders_[size_t(tool)]->value().trimmed(); }
    QString mask(int tool) const { return masks_[size_t(tool)]->value().trimmed(); }
    // The tools get the resolved folder, while store_folder() keeps the text as it was typed.
    QString real(int tool) const { return book_folder_.resolve(folder(tool)); }

    /// Keeps the folder that a tool used, for all of them.
    void store_folder(int tool)
    {
        // The family is restored before the change, so that the save writes its other settings as
        // restored, with knt_pth alone replaced.
        ContractorExport& family = book_folder_.restore(contractor_export_);
        family.knt_pth = folder(tool);
        book_folder_.save(family);
    }

    /// Runs a tool; a file that cannot be written or read is reported with its path.
    template <class Work>
    bool run(const QString& waiting, Work work)
    {
        // A refusal is returned by the tool and an Error is thrown; both end as false once the
        // user has been told, so the callers need no handling of their own.
        try {
            const Result<> done = ui::waiting(waiting, work);
            if (!done) {
                refuse(done.refusal());
                return false;
            }
            return true;
        } catch (const Error& error) {
            ui::message(error.text(), "Nic z tego...", 0, ui::Icon::warning);
            return false;
        }
    }

    void export_chart_files()
    {
        if (!run("Generowanie planu kont, czekaj...",
                 [&] { return export_chart(book_folder_.book, real(0), mask(0)); }))
            return;
        // Reached after a success, so a folder that failed does not become the one offered next
        // time.
        store_folder(0);
        ui::message("Pliki zostały wygenerowane...", "Gotowe...", 4);
    }

    void export_category_file()
    {
        if (!run("Generowanie listy kategorii, czekaj...",
                 [&] { return export_categories(book_folder_.book, real(1), mask(1)); }))
            return;
        store_folder(1);
        ui::message("Plik został wygenerowany...", "Gotowe...", 4);
    }

    void import_chart_files()
    {
        if (!run("Wczytywanie planu kont, czekaj...",
                 [&] { return import_chart_part(book_folder_.book, real(2), mask(2)); }))
            return;
        store_folder(2);
        ui::message("Konta zostały wczytane...", "GOTOWE");
    }

    void import_category_file()
    {
        if (!run("Wczytywanie listy kategorii, czekaj...",
                 [&] { return import_categories(book_folder_.book, real(3), mask(3)); }))
            return;
        store_folder(3);
        ui::message("Definicja została wczytana...", "Gotowe...", 4);
    }

    const BookFolder book_folder_;
    ContractorExport& contractor_export_;
    std::array<ui::TextField*, 4> folders_{
        ui::text_field("pole_pth2", 200)->stretchy(), ui::text_field("pole_pth3", 200)->stretchy(),
        ui::text_field("pole_pth4", 200)->stretchy(), ui::text_field("pole_pth5", 200)->stretchy()};
    std::array<ui::MaskedField*, 4> masks_{
        ui::masked_field("pole_konto2", account_mask), ui::masked_field("pole_konto3", account_mask),
        ui::masked_field("pole_konto4", account_mask), ui::masked_field("pole_konto5", account_mask)};
};

} // namespace

OptionsGroup* chart_exchange_group(MainWindow& window)
{
    Context& context = window.context();
    // The group keeps a reference to the settings in the context, so the context has to outlive
    // it.
    return new ChartExchangeGroup({context.book(), context.paths}, context.root_settings.contractor_export);
}

} // namespace qal
