/*
 * Keeps the file list, the loaded file's title and stem and the shared open algorithm in step.
 * Changing a title or a stem or deleting a file ends in ref_lista(), which reads the folder, sorts
 * a copy for the grid and hands the current row to pole_pok() to load. pole_pok() fills algorithm_
 * before it raises the loaded event, and start() raises listed after that, so the page's handlers
 * find the data in place. The folder, title and stem buttons work in two presses: the first opens
 * the field, the second stores what it holds.
 */
#include "reports/ui/algorithm_files_panel.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "shell/book.h"
#include "shell/settings/report_settings.h"

namespace qal {

namespace {

/// Opens a read-only field for typing, its button now saving what is typed; false when it was open already.
bool open_for_typing(ui::TextField* field, ui::Button* button, const QString& caption)
{
    // The field's read-only state is the one record of which press this is. False therefore tells
    // the caller to go on and save.
    if (!field->isReadOnly())
        return false;
    field->read_only(false);
    button->setText(caption);
    field->focus();
    return true;
}

} // namespace

AlgorithmFilesPanel::AlgorithmFilesPanel(OpenAlgorithm& algorithm, const AlgorithmRight& right,
                                         AlgorithmFolder& settings, const Book& book, Events events)
    : algorithm_(algorithm), right_(right), settings_(settings), book_(book), events_(std::move(events))
{
    files_->set_columns({{"Nazwa", 230, &ListedAlgorithm::nazwa}, {"Plik", 80, &ListedAlgorithm::plik}});
    files_->on_select([this](const ListedAlgorithm& listed) { pole_pok(listed.plik); });
    folder_button_->on_click([this] { change_folder(); });
    order_->on_click([this] { switch_order(); });
    title_button_->on_click([this] { change_title(); });
    stem_button_->on_click([this] { change_stem(); });
    new_file_->on_click([this] { new_file(); });
    delete_file_->on_click([this] { delete_file(); });
    folder_->set_value(settings_.alg_pth);
}

ui::Item AlgorithmFilesPanel::folder_line() const
{
    return ui::row({"Folder definicji algorytmów", ui::grow(folder_), folder_button_});
}

ui::Item AlgorithmFilesPanel::list() const
{
    return ui::column({
        ui::row({"Pliki algorytmów", ui::stretch(), order_}),
        ui::grow(files_),
        ui::row({"Nazwa raportu:", ui::grow(title_field_), title_button_}),
        ui::row({"Plik", stem_field_, stem_button_, ui::stretch(), new_file_, delete_file_}),
    });
}

void AlgorithmFilesPanel::allow_files(bool allowed)
{
    new_file_->enabled(allowed);
    delete_file_->enabled(allowed);
}

void AlgorithmFilesPanel::allow_naming(bool allowed)
{
    title_button_->enabled(allowed);
    stem_button_->enabled(allowed);
}

bool AlgorithmFilesPanel::naming() const
{
    return !title_field_->isReadOnly() || !stem_field_->isReadOnly();
}

void AlgorithmFilesPanel::start()
{
    by_title_ = true;
    ref_lista();
    // With no file to load, pole_pok() does not run, so an empty work list is put in here. It has
    // to be there before the listed event, since the page answers an empty folder by listing the
    // rows.
    const bool empty = listed_.empty();
    if (empty)
        algorithm_.rows.emplace();
    initialised_ = true;
    events_.listed(empty);
}

void AlgorithmFilesPanel::ref_lista()
{
    // The second argument is false on the very first read, because start() sets initialised_ only
    // after it. On later reads it tells whether a work list exists.
    listed_ = list_algorithms(algorithm_.folder(), initialised_ && algorithm_.rows.has_value());
    show_list();
    if (!listed_.empty())
        pole_pok(files_->current()->plik);
}

void AlgorithmFilesPanel::show_list()
{
    // The copy leaves listed_ in the order the folder gave. The sort is stable, so files whose
    // titles differ only in case keep that order among themselves.
    std::vector<ListedAlgorithm> shown = listed_;
    if (by_title_)
        std::ranges::stable_sort(shown, {}, [](const ListedAlgorithm& listed) { return listed.nazwa.toUpper(); });
    else
        std::ranges::stable_sort(shown, {}, [](const ListedAlgorithm& listed) { return listed.plik.toUpper(); });
    files_->set_rows(std::move(shown));
}

void AlgorithmFilesPanel::pole_pok(const QString& stem)
{
    if (stem.isEmpty())
        return;
    LoadedAlgorithm loaded = load_algorithm(algorithm_.folder(), stem);
    // Stem, title and parameters are replaced together, since later saves take all of them from
    // algorithm_.
    algorithm_.stem = stem;
    algorithm_.title = loaded.title;
    algorithm_.parameters = loaded.parameters;
    title_field_->set_value(algorithm_.title.opis_alg);
    stem_field_->set_value(algorithm_.stem);
    // The rows of the file shown before must not stay under this stem, where the next save would write them.
    algorithm_.rows = std::move(loaded.rows).value_or(std::vector<AlgRow>());
    // The page relists the rows in this handler, so it has to come after they are replaced. The
    // message about a missing file waits until the page has been redrawn.
    events_.loaded();
    if (!loaded.rows)
        ui::message("Brak pliku: " + algorithm_file(algorithm_.folder(), stem, ".ALG"), "Hm...", 4);
}

void AlgorithmFilesPanel::change_folder()
{
    if (open_for_typing(folder_, folder_button_, "zapisz zmianę"))
        return;
    folder_->read_only(true);
    folder_button_->setText("zmień folder");
    settings_.alg_pth = folder_->value().trimmed();
    save_settings(book_.folder(), settings_);
    // A new folder is treated like the first opening: the order goes back to titles and a file of
    // that folder is loaded.
    start();
}

void AlgorithmFilesPanel::change_title()
{
    // The right is asked on both presses, and before the field opens. The first press ends here;
    // the second finds the field open and goes on to save.
    if (right_.refused() || open_for_typing(title_field_, title_button_, "zapisz"))
        return;
    title_field_->read_only(true);
    title_button_->setText("zmień");
    // Only opis_alg changes, so the other parts of the loaded title are written back as they were.
    // The target is the loaded stem, not the text in the stem field.
    algorithm_.title.opis_alg = title_field_->value();
    write_algorithm_title(algorithm_.folder(), algorithm_.stem, algorithm_.title);
    ref_lista();
}

void AlgorithmFilesPanel::change_stem()
{
    if (right_.refused() || open_for_typing(stem_field_, stem_button_, "zapisz"))
        return;
    stem_field_->read_only(true);
    title_field_->read_only(true);
    stem_button_->setText("zmień");
    title_button_->enabled(true);
    // The typed text goes through algorithm_stem() first, and both the check for an existing file
    // and the creation use its result. An empty result creates nothing.
    const QString stem = algorithm_stem(stem_field_->value());
    const bool taken = file_exists(algorithm_file(algorithm_.folder(), stem, ".ALG"));
    if (!stem.isEmpty() && (!taken || ui::ask("Plik o takiej nazwie już istnieje, nadpisać go?!", "UWAGA !!!"))) {
        // The new file takes the title from the field and the parameters from the open algorithm.
        // After new_file() those parameters are blank; otherwise they are the loaded file's.
        // Nothing here removes the file under the former stem.
        create_algorithm(algorithm_.folder(), stem, title_field_->value(), algorithm_.parameters);
        algorithm_.rows =
            std::vector<AlgRow>{{.pozycja = 1, .nazwa = "wpisz nazwę", .status = RowStatus::active, .algorytm = "0"}};
    }
    // This runs even if the user declined to overwrite; loading the current file then puts its own
    // stem and title back over the typed ones.
    ref_lista();
}

// Nothing is written yet. Both fields are left open, so the next press of the stem button passes
// open_for_typing() and creates the file.
void AlgorithmFilesPanel::new_file()
{
    if (right_.refused())
        return;
    title_field_->set_value("wpisz tytuł raportu");
    stem_field_->set_value("NAZWA");
    algorithm_.parameters = {};
    title_field_->read_only(false);
    stem_field_->read_only(false);
    stem_button_->enabled(true);
    stem_button_->setText("zapisz");
    // The stem button stores title and stem together here, so the title's own button is off until
    // change_stem() enables it again.
    title_button_->enabled(false);
    title_field_->focus();
}

void AlgorithmFilesPanel::delete_file()
{
    if (right_.refused() || algorithm_.stem.isEmpty())
        return;
    if (!ui::ask("Czy jesteś przekonany, że chcesz to zrobić?!",
                 "Usuwanie pliku algorytmów: " + path_in(algorithm_.folder(), algorithm_.stem)))
        return;
    delete_algorithm(algorithm_.folder(), algorithm_.stem);
    ui::message("Stało się... usunięte...", "Sam tego chciałeś");
    ref_lista();
}

void AlgorithmFilesPanel::switch_order()
{
    by_title_ = !by_title_;
    show_list();
}

} // namespace qal
