#include "reports/ui/algorithms_page.h"

#include "reports/algorithm_files.h"
#include "reports/ui/algorithm_layouts.h"
#include "shell/ui/letterhead.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>

namespace qal {

AlgorithmsPage::AlgorithmsPage(const AlgorithmWork& work)
    : Page("algorytmy"), printer_(work.printer),
      algorithm_(work.paths, work.book, work.folder, [this](AlgorithmView view) { set_view(view); }),
      right_(work.user, [this] { apply_rights(); }),
      files_(algorithm_, right_, work.folder, work.book,
             {.loaded = [this] { file_loaded(); }, .listed = [this](bool empty) { folder_listed(empty); }}),
      rows_(algorithm_, right_, *this), parameters_(algorithm_),
      evaluation_(work, algorithm_, *rows_.sheet(), parameters_)
{
    print_->on_click([this] { print(); });
    clipboard_->on_click([this] { copy_to_clipboard(); });
    filter_->tip("prawy klawisz - zapamiętane wyniki")
        ->on_click([this] { switch_active_filter(); })
        ->on_right_click([this] { evaluation_.switch_stored_view(); });

    const ui::Item grids =
        ui::column({ui::grow(rows_.sheet()), ui::grow(parameters_.grid()), ui::grow(evaluation_.stored())});
    set_content(ui::column({
        files_.folder_line(),
        ui::grow(
            ui::row({ui::grow(ui::column({ui::grow(files_.list()), evaluation_.layout()}), 1),
                     ui::grow(ui::column({ui::grow(grids), rows_.editor(),
                                          ui::row({parameters_.button(), print_, clipboard_, filter_, ui::stretch()})}),
                              3)})),
    }));
    ui::on(this, ui::Gesture::hover, [this] { apply_rights(); });

    // The page is made once for the open book: it reads the folder and loads the first file.
    files_.start();
    const bool editor = right_.granted();
    files_.allow_naming(editor);
    clipboard_->enabled(editor);
}

void AlgorithmsPage::apply_rights()
{
    const bool editor = right_.granted();
    rows_.show_buttons(editor);
    files_.allow_files(editor);
    // While a title or a stem is being typed, the buttons stay as the typing left them.
    if (!editor || !files_.naming()) {
        files_.allow_naming(editor);
        clipboard_->enabled(editor);
    }
}

void AlgorithmsPage::activated()
{
    evaluation_.set_up_months();
    apply_rights();
    // Another user may log in while the page stays in sight; the window comes back to the front after the login.
    if (!watching_window_) {
        window()->installEventFilter(this);
        watching_window_ = true;
    }
}

bool AlgorithmsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        apply_rights();
    return Page::eventFilter(watched, event);
}

void AlgorithmsPage::set_view(AlgorithmView view)
{
    algorithm_.view = view;
    rows_.show_sheet(view);
    parameters_.show(view);
    evaluation_.show(view);
    // Over the results the editor stays as it was; in the other views it comes or goes, and with it the buttons that
    // change rows.
    if (view != AlgorithmView::results) {
        rows_.show_editor(view == AlgorithmView::definitions);
        apply_rights();
    }
    if (view == AlgorithmView::definitions)
        rows_.list_definitions();
}

void AlgorithmsPage::file_loaded()
{
    rows_.clear_editor();
    evaluation_.forget();
    parameters_.forget();
    set_view(AlgorithmView::definitions);
    rows_.enable_row_buttons(false);
}

void AlgorithmsPage::folder_listed(bool empty)
{
    if (empty)
        rows_.ref_grid();
    rows_.enable_row_buttons(false);
    parameters_.reset_caption();
    rows_.show_editor(true);
    apply_rights();
}

void AlgorithmsPage::switch_active_filter()
{
    // Leaving the parameter editor by this button drops what it held unsaved.
    parameters_.drop_edits();
    algorithm_.active_only = !algorithm_.active_only;
    set_view(AlgorithmView::definitions);
}

void AlgorithmsPage::copy_to_clipboard()
{
    if (right_.refused() || !algorithm_.rows)
        return;
    QGuiApplication::clipboard()->setText(clipboard_text(algorithm_.shown_rows()));
    ui::message("Skopiowane do schowka, możesz wkleić do QV_QAL", "Gotowe...");
}

void AlgorithmsPage::print()
{
    if (!algorithm_.rows || algorithm_.stem.isEmpty()) {
        ui::message("Wskaż algorytm do wydruku...", "Nic z tego...", 4);
        return;
    }
    const PrintedAlgorithm printed{algorithm_.stem, algorithm_.title.opis_alg};
    if (algorithm_.view == AlgorithmView::parameters) {
        print::to_printer(drk_alg_par(letterhead(printer_), printed, parameters_.named()));
    } else if (algorithm_.view == AlgorithmView::definitions) {
        print::to_printer(drk_alg_def(letterhead(printer_), printed, algorithm_.shown_rows()));
        rows_.sheet()->go_to_index(0);
    } else if (algorithm_.view == AlgorithmView::results) {
        evaluation_.print_results(printed);
    }
}

} // namespace qal
