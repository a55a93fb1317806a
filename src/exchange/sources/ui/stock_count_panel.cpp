/*
 * Turns one chosen stock-count sheet at a time into a posting file, and edits the map of markings
 * that the reading takes. Panel and editor hold the same map by reference, so what the editor
 * saves applies to the next conversion without reopening the window. The typed folder fills the
 * list and the choice in the list enables the button; the conversion then reads the sheet, writes
 * its postings and keeps the folder in the map's own settings.
 */
#include "exchange/sources/ui/stock_count_panel.h"

#include "exchange/sources/stock_count.h"
#include "platform/files/settings.h"

namespace qal {
namespace {

// Two pages of 60 make the 120 slots of the editor's arrays, and 60 / 20 gives three columns a
// page. These sizes, the page loop and the arrays have to change together.
constexpr int slots_a_page = 60;
constexpr int rows_a_column = 20;

class MarkingsEditor : public ui::Dialog {
public:
    MarkingsEditor(MarkingsMap& map, QString year_folder)
        : Dialog("iw_opc", "Konta przypisane do oznaczeń"), map_(map), year_folder_(std::move(year_folder))
    {
        ui::PageFrame* frame = ui::page_frame("pg_oznaczenia");
        for (int page = 0; page < 2; ++page)
            frame->add(QString("Strona %1").arg(page + 1),
                       new ui::Page(QString("strona_%1").arg(page + 1), slots_of(page * slots_a_page)));
        set_content(ui::column(
            {ui::grow(frame), ui::row({ui::stretch(), ui::button("bt_zap", "zapisz", [this] { save(); })})}));
    }

private:
    /// Sixty slots from `first`, twenty to a column.
    ui::Item slots_of(size_t first)
    {
        ui::Items columns;
        for (size_t column = 0; column < slots_a_page / rows_a_column; ++column) {
            std::vector<ui::Items> rows{{QString(), "Oznaczenie", "Analityka"}};
            for (size_t row = 0; row < rows_a_column; ++row) {
                // Slots run down a column before moving to the next: on the second page `first` is
                // 60, so column 1, row 4 is slot 60 + 20 + 4 = 84, which the user sees as number
                // 85.
                const size_t slot = first + column * rows_a_column + row;
                markings_[slot] = ui::text_field(QString("pole_n%1").arg(slot + 1), 20)->with(map_.iw_n[slot]);
                numbers_[slot] = ui::masked_field(QString("pole_k%1").arg(slot + 1), "999999");
                // Zero stands for no number and is shown as a blank field; `save` turns the blank
                // back into zero, because `toInt` gives 0 for an empty text.
                numbers_[slot]->set_value(map_.iw_k[slot] ? QString::number(map_.iw_k[slot]) : QString());
                rows.push_back({QString::number(slot + 1), markings_[slot], numbers_[slot]});
            }
            columns.push_back(ui::table(rows));
            columns.push_back(ui::space(24));
        }
        return ui::row(columns);
    }

    void save()
    {
        // Copies every slot back, blank ones included, so clearing a slot's fields empties its
        // entry in the map too.
        for (size_t slot = 0; slot < markings_.size(); ++slot) {
            map_.iw_n[slot] = markings_[slot]->value().trimmed();
            map_.iw_k[slot] = numbers_[slot]->value().trimmed().toInt();
        }
        save_settings(year_folder_, map_);
        accept();
    }

    MarkingsMap& map_;
    QString year_folder_;
    std::array<ui::TextField*, 120> markings_{};
    std::array<ui::MaskedField*, 120> numbers_{};
};

// Leaves `ready` at the base's empty answer, so the choice in the list, not a timer test, governs
// the button.
class StockCountPanel : public SourcePanel {
public:
    explicit StockCountPanel(SourceWork& work) : SourcePanel("pg_typ3", "bt_gen3"), work_(work)
    {
        folder_->on_typed([this] { refresh(); });
        // The button follows the choice: only a stock-count sheet can be converted.
        files_.list()->on_change(
            [this] { generate_button()->setEnabled(files_.chosen().startsWith("REM", Qt::CaseInsensitive)); });
        set_content(ui::column({
            ui::form({{"Dane pobierz z foldera:", folder_}}),
            ui::row({files_.label(), ui::stretch()}),
            ui::grow(files_.list()),
            ui::row({ui::button("bt_konta", "konta", [this] { iw_opc(work_.markings, work_.year_folder); }),
                     ui::stretch(), generate_button()}),
        }));
    }

    // The settings are ignored: this panel's folder lives in the markings map, and `generate`
    // stores it there, which is why `take` has nothing to give back.
    void show(const SourceSettings&) override
    {
        folder_->set_value(work_.markings.iw_pth);
        refresh();
    }

    void take(SourceSettings&) const override {}

    AfterConversion generate() override
    {
        // Each refresh of the list drops the choice, so the conversion tests for one itself and
        // does not rely on the button's state.
        if (files_.chosen().isEmpty()) {
            refuse(nic_z_tego("Wybierz z listy arkusz spisu."), files_.list());
            return AfterConversion::stays_open;
        }
        const auto file = read_stock_count(work_.real_folder(folder_->value()), files_.chosen(), work_.markings);
        if (!file) {
            refuse(file.refusal().refusal());
            return AfterConversion::stays_open;
        }
        const QStringList written = write_source_postings(work_.folder, {*file}, as_1250);
        // The folder is kept with the map, so that the next opening starts from it.
        if (work_.markings.iw_pth != folder_->value()) {
            // Reached only after the postings are written, so a folder whose sheet was refused is
            // not remembered.
            work_.markings.iw_pth = folder_->value();
            save_settings(work_.year_folder, work_.markings);
        }
        ui::message("Plik: " + written.value(0) + " został wygenerowany...", "Gotowe...", 4);
        return AfterConversion::stays_open;
    }

private:
    // Each question mark stands for exactly one character: rem_12345678_1_02.xls is listed,
    // rem_1234_1_02.xls is not.
    void refresh() { files_.refresh(work_.real_folder(folder_->value()), "rem_????????_?_??.xls"); }

    SourceWork& work_;
    ui::TextField* folder_ = path_field("pole_pth3");
    SourceFileList files_{"pole_lista", "lab_files"};
};

} // namespace

SourcePanel* stock_count_panel(SourceWork& work)
{
    return new StockCountPanel(work);
}

void iw_opc(MarkingsMap& map, const QString& year_folder)
{
    MarkingsEditor editor(map, year_folder);
    editor.run();
}

} // namespace qal
