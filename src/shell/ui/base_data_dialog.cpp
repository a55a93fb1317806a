/*
 * Offers to fill an empty book with base data from another book, chosen by year or by folder. The
 * constructor proposes the year before the target's; the grid or the folder field can change the
 * source. import_data then runs copy_data and acts on its result: a refusal leaves the dialog open
 * for another try, and anything else closes it.
 */
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/book_folder.h"
#include "shell/context.h"
#include "shell/new_year.h"
#include "shell/ui/maintenance.h"

namespace qal {
namespace {

class ImpWqal : public ui::Dialog {
public:
    /// The data go into the empty book of `target`, from another year's book of `root` or a folder typed.
    ImpWqal(const BookFolder& target, const WorkingRoot& root)
        : Dialog("imp_wqal", "Import danych bazowych"), target_(target), root_(root)
    {
        remove_close_box();
        // The year is read from the last four characters of the book's folder: one ending in 2024
        // gives 2024, and 2023 is proposed as the source.
        const int year = leading_int(target.book.folder().right(4));
        set_content(ui::column({
            "Wskazana księga jest zupełnie pusta. Czy może chciałbyś zaimportować do niej jakieś dane?",
            "(jeśli nie, to musisz przynajmniej założyć jakieś hasła...)",
            ui::row({ui::group("Tak, chcę zaimportować:",
                               ui::column({users_, symbols_, rates_, categories_, chart_, folders_, sounds_})),
                     ui::column({"Dostępne lata księgi do importu", ui::grow(years_)}),
                     ui::column(
                         {ui::form({{"Eksport z księgi roku", source_year_},
                                    {"Import do księgi roku:", ui::label("l_new", QString::number(year))->bold()}})})}),
            by_hand_->on_change([this] { show_source(); }),
            ui::row({folder_->stretchy(), browse_}),
            ui::row({ui::stretch(), ui::button("bt_ok", "Importuj wskazane dane", [this] { import_data(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        source_year_->setNum(year - 1);
        years_->setFixedWidth(170);
        // The chosen year is kept in the label, and copy_data reads it back from there. The label
        // is filled before the grid, so the proposal stands even when that year is not in the
        // list.
        years_->on_select([this](const int& chosen) { source_year_->setNum(chosen); });
        years_->set_rows(root.tb_lata);
        years_->go_to_first([&](const int& listed) { return listed == year - 1; });
        show_source();
    }

private:
    void show_source()
    {
        folder_->enabled(by_hand_->value());
        browse_->enabled(by_hand_->value());
    }

    void browse()
    {
        if (const auto chosen = ui::pick_folder(windowTitle(), root_.p_main))
            folder_->set_value(*chosen);
    }

    Result<QStringList> copy_data()
    {
        // The wait line lasts until this function returns, so it is gone before import_data shows
        // a message.
        const ui::WaitLine wait("Import danych, czekaj...");
        const QString source =
            by_hand_->value() ? target_.resolve(folder_->value()) : root_.year_folder(source_year_->text().toInt());
        // The choices are passed by position, so their order must match what import_base_data
        // expects; two swapped boxes would still compile and import the wrong data.
        return import_base_data(target_.book, source,
                                {users_->value(), symbols_->value(), rates_->value(), categories_->value(),
                                 chart_->value(), folders_->value(), sounds_->value()});
    }

    void import_data()
    {
        const auto missing = copy_data();
        if (!missing)
            return refuse(missing.refusal(), years_);
        // Tables missing from the source are no failure: the rest is already imported, so the user
        // is told and the dialog closes as after a full import.
        if (!missing->isEmpty())
            ui::message("W księdze źródłowej brak tabel: " + missing->join(", ") + ". Pozostałe dane zaimportowano.",
                        "Są problemy...", 0, ui::Icon::warning);
        accept();
    }

    // The target is held as a copy, while root_ is borrowed and must outlive the dialog.
    const BookFolder target_;
    const WorkingRoot& root_;
    ui::CheckBox* users_ = ui::check_box("ch_hasla", "loginy i hasła użytkowników", true);
    ui::CheckBox* symbols_ = ui::check_box("ch_symbole", "symbole dokumentów", true);
    ui::CheckBox* rates_ = ui::check_box("ch_tabela", "tabelę kursów", true);
    ui::CheckBox* categories_ = ui::check_box("ch_dek", "kategorie dekretów", true);
    ui::CheckBox* chart_ = ui::check_box("ch_konta", "plan kont", true);
    ui::CheckBox* folders_ = ui::check_box("ch_fol", "foldery plików z dekretami", true);
    ui::CheckBox* sounds_ = ui::check_box("ch_sn", "pliki dźwiękowe", true);
    ui::Grid<int>* years_ = ui::grid<int>("grid1", {{"Rok", 140, [](const int& year) { return year; }}});
    ui::Label* source_year_ = ui::label("l_old")->bold();
    ui::CheckBox* by_hand_ = ui::check_box("ch_in", "chcę wskazać ręcznie folder z danymi innego WIN_QAL");
    ui::TextField* folder_ = ui::text_field("pole_pth", 250);
    ui::Button* browse_ = ui::button("bts", "Przeglądaj...", [this] { browse(); });
};

} // namespace

void imp_wqal(Context& context)
{
    ImpWqal({context.book(), context.paths}, context.root).run();
}

} // namespace qal
