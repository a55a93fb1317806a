/*
 * Runs the page where posting files are browsed, corrected, saved and posted. Choosing a folder
 * lists its files and opens the first, which in turn opens its first document and shows that
 * document's lines in the grid and the editor. The open file lives in file_, which is empty when
 * none is open, and document_ holds the key of the document on show. Edits go into file_ first,
 * and the grids are then filled again from it. Saving checks the file anew and switches the grids
 * to the rewritten view; posting first saves a file that differs from the disk.
 */
#include "posting/ui/posting_file_page.h"

#include "ledger/symbols.h"
#include "ledger/ui/voucher_print.h"
#include "platform/ui/application.h"
#include "platform/values/picture.h"
#include "posting/post_file.h"
#include "posting/posted_files.h"
#include "posting/ui/file_line_editor.h"
#include "posting/ui/line_split_dialog.h"
#include "posting/ui/posting_folders_dialog.h"
#include "shell/book.h"
#include "shell/program_state.h"
#include "shell/texts.h"
#include "shell/ui/letterhead.h"
#include "shell/user.h"
#include "vat/ui/new_entry.h"
#include "vat/ui/register_work.h"

namespace qal {
namespace {

constexpr QColor bad_line_colour{255, 64, 0};

const QString save_question = "Czy mam zaaktualizować plik źródłowy?";
const QString save_title = "Powinieneś zapisać zmiany";

/// "1 234 567.80"
QString turnover_text(Amount amount)
{
    return grouped(amount).replace(u',', u' ');
}

} // namespace

PostingFilePage::PostingFilePage(const StationWork& work, const StationSlots& plugs)
    : Page("pliki"), work_(work), plugs_(plugs), editor_(new FileLineEditor(work.accounts))
{
    handle_grids();
    handle_editor();
    set_content(ui::column({
        folder_bar(),
        ui::grow(ui::row({ui::grow(files_), ui::grow(documents_, 2)})),
        posting_bar(),
        ui::grow(lines_),
        line_bar(),
        editor_,
    }));
    // Both calls use the folder buttons, which folder_bar() creates while the content is built, so
    // they must come after set_content(). Folder 0 means that none is chosen.
    show_folder_buttons();
    p_deks_rob(0);
}

// Returns true when the page may be left. With may_stay false there is no cancel, and the page is
// left even if the save fails.
bool PostingFilePage::leave(bool may_stay)
{
    if (!has_pending_changes())
        return true;
    ui::Answer answer = ui::Answer::no;
    if (may_stay)
        answer = ui::ask_or_cancel(save_question, save_title);
    else if (ui::ask(save_question, save_title))
        answer = ui::Answer::yes;
    switch (answer) {
    case ui::Answer::yes:
        // A save that fails has been told; the user who may stay keeps the window and the edits to try again.
        return ui::guarded([this] { p_zap_dplik(); }) || !may_stay;
    case ui::Answer::no:
        // Closing the file drops the unsaved edits, since file_ is their only holder on this page.
        close_file();
        return true;
    case ui::Answer::cancel:
        lines_->focus();
        return false;
    }
    return false;
}

void PostingFilePage::handle_grids()
{
    files_->on_select([this](const FileEntry& entry) { choose_file(entry); });
    files_->on_right_click([this](const FileEntry& entry) { delete_file(entry); });
    documents_->on_select([this](const FileDocument& document) {
        p_czyt_dk_deks(document.key);
        pole_grid(documents_);
    });
    lines_->set_columns(file_line_columns(work_.book, FileView::as_read));
    // A line with anything in wskaznik stands out in the bad-line colour.
    lines_->row_style(
        [](const Dekret& line) { return line.wskaznik.is_empty() ? ui::colour::light_grey : bad_line_colour; });
    lines_->on_select([this](const Dekret& line) {
        editor_->show_line(line);
        pole_grid(lines_);
    });
    lines_->on_double_click([this](const Dekret&) { editor_->pick_account(); });
}

void PostingFilePage::handle_editor()
{
    // The editor hands over a changed copy, found again in the file by its recno. The rows on show
    // are then read back one by one, which keeps the same lines listed whether the grid holds one
    // document or the whole file.
    editor_->line_changed = [this](const Dekret& line) {
        file_->replace(line);
        // The change may have reached the document's other lines too.
        std::vector<Dekret> shown = lines_->rows();
        for (Dekret& row : shown)
            row = file_->line(row.recno);
        lines_->set_rows(std::move(shown), ui::Place::keep);
        pole_sum();
    };
    editor_->header_changed = [this](const DocumentKey& from, const DocumentKey& to) { change_header(from, to); };
    editor_->account_picked = [this] { lines_->focus(); };
}

ui::Item PostingFilePage::folder_bar()
{
    ui::Items buttons;
    // Folders are numbered from 1 and the arrays from 0: button 3 sits at index 2 and calls
    // p_deks_rob(3). Number 0 is left free for "no folder".
    for (int number = 1; number <= PostingFolders::capacity; ++number)
        buttons.push_back(folder_buttons_[number - 1] =
                              ui::button("btg_dek" + QString::number(number), {}, [=, this] { p_deks_rob(number); }));
    // The import button exists only when the station supplies the hook, so other code must test
    // import_ before using it. The folder is listed again after the import to show new files.
    if (plugs_.deks_rob)
        import_ = ui::button("bt_imp", "importuj dane", [this] {
            plugs_.deks_rob(folder_->value());
            p_deks_rob(pole_num_);
        });
    packages_->on_change([this] { p_deks_rob(pole_num_); });

    const ui::Item tools = ui::row(
        {ui::button("Command2", "Foldery danych", [this] { edit_folders(); }),
         plugs_.bank_plik ? ui::button("Command1", "pliki z banku", plugs_.bank_plik) : nullptr, import_, packages_});
    const auto captioned = [](const char* caption, QWidget* field) { return ui::column({caption, field}); };
    return ui::column({
        ui::row(buttons),
        ui::row({ui::column({QString(" "), tools}), captioned("Nazwa pakietu", folder_name_),
                 ui::grow(captioned("Położenie foldera z dekretami", folder_)),
                 captioned("Aktywny plik danych", file_name_)}),
    });
}

ui::Item PostingFilePage::posting_bar()
{
    for (ui::TextField* field : {file_debit_, file_credit_})
        field->setAlignment(Qt::AlignRight);
    return ui::row({post_, date_, storno_, ui::stretch(), "Plik - obroty WN", file_debit_, "obroty MA", file_credit_});
}

ui::Item PostingFilePage::line_bar()
{
    // Wraps an edit so that it runs on the current line through change_current_line(), which also
    // refreshes the grid, the editor and the sums.
    const auto changing = [this](std::function<void(const Dekret&)> change) {
        return [=, this] { change_current_line(change); };
    };
    // Adding inserts a copy of the current line right after it, to be edited from there.
    add_->on_click(changing([this](const Dekret& line) { file_->insert_after(line.recno, {line}); }));
    remove_->on_click(changing([this](const Dekret& line) { file_->remove(line.recno); }));
    split_->on_click(changing([this](const Dekret& line) { deks_kst(work_.book, work_.flags, *file_, line.recno); }));
    // file_ can be used here without a test, because pole_sum() enables the button only while the
    // document has lines.
    print_->on_click(
        [this] { print_voucher(work_.printer, make_voucher(file_->lines_of(document_), work_.user.has_user)); });
    return ui::row({add_, remove_, split_, save_, ui::space(), print_,
                    ui::button("bt_rej", "rejestr VAT", [this] { make_register_entry(); })->no_tab_stop(),
                    ui::stretch(), "Dokument - WN", debit_, ui::space(), ui::space(), "MA", credit_});
}

void PostingFilePage::show_folder_buttons()
{
    constexpr int widest = 140;
    constexpr int room = 1040;
    const auto folders = load_settings<PostingFolders>(work_.book.folder());
    // At least one button stays visible, even when the stored count is 0.
    const int count = std::clamp(folders.dks_ile, 1, PostingFolders::capacity);
    for (int index = 0; index < PostingFolders::capacity; ++index) {
        ui::Button* button = folder_buttons_[index]->shown(index < count)->tip(folders.dks_n[index]);
        // The buttons share 1040 pixels but grow no wider than 140. Up to seven get the full 140,
        // while eight would get 130 each.
        button->setFixedWidth(std::min(widest, room / count));
        // Qt reads a single "&" in a button text as a shortcut mark, so it is doubled. This
        // follows the shortening, which must measure the text as it will be drawn.
        button->setText(button->fontMetrics()
                            .elidedText(folders.dks_n[index], Qt::ElideRight, button->width() - 8)
                            .replace("&", "&&"));
    }
}

void PostingFilePage::edit_folders()
{
    deks_def(work_.book);
    show_folder_buttons();
}

// Also serves to list the current folder again after an import, a deletion, a posting or a change
// of format.
void PostingFilePage::p_deks_rob(int number)
{
    pole_num_ = number;
    for (int index = 0; index < PostingFolders::capacity; ++index)
        folder_buttons_[index]->back_colour(index + 1 == number ? ui::colour::green : QColor());
    // Nothing is saved here, so a caller that wants pending changes kept must save them
    // beforehand. The "brak danych" text has to follow, since close_file() empties the file name.
    close_file();
    files_->clear();
    file_name_->set_value("brak danych");
    storno_->set_value(false);
    pole_grid(files_);

    const auto folders = load_settings<PostingFolders>(work_.book.folder());
    folder_name_->set_value(number == 0 ? QString() : folders.dks_n[number - 1]);
    folder_->set_value(number == 0 ? QString() : folders.dks_k[number - 1]);
    if (import_)
        import_->setEnabled(!folder_->value().isEmpty());
    if (number == 0)
        return;
    files_->set_rows(list_posting_files(work_.resolve(folder_->value()), format()));
    // The first file is opened at once, so the user sees lines without another click.
    if (const auto first = files_->current())
        p_czyt_dk_plik(first->path);
}

// Pending changes of the open file are saved before another one is read, because reading replaces
// file_.
void PostingFilePage::choose_file(const FileEntry& entry)
{
    if (file_ && file_->glob_pop())
        p_zap_dplik();
    // The storno mark belongs to one file: choosing the same file again keeps it, a different one
    // clears it. The paths must be compared before the new file is read.
    if (!file_ || file_->path() != entry.path)
        storno_->set_value(false);
    pole_grid(files_);
    p_czyt_dk_plik(entry.path);
}

void PostingFilePage::delete_file(const FileEntry& entry)
{
    if (!ui::ask("Czy mam usunąć plik: " + fun_pth(folder_->value()) + entry.name, "Jesteś pewien?!",
                 {.default_no = true}))
        return;
    // The folder is listed again afterwards, which also closes the open file and opens the first
    // that remains.
    remove_file(entry.path);
    p_deks_rob(pole_num_);
}

// Puts the page into its state without a file. file_ is emptied before pole_sum(), which then sums
// no lines, disables printing and clears the save button's colour. document_ keeps its old key.
void PostingFilePage::close_file()
{
    editor_->show_line(std::nullopt);
    file_.reset();
    file_name_->set_value({});
    post_->enabled(false)->back_colour({});
    date_->setEnabled(false);
    save_->setEnabled(false);
    file_debit_->set_value({});
    file_credit_->set_value({});
    documents_->clear();
    lines_->clear();
    pole_sum();
}

void PostingFilePage::p_czyt_dk_plik(const QString& path)
{
    // This destroys the open file, so path must not refer to a string inside file_. After a
    // refused read the page stays without a file.
    close_file();
    Result<PostingFile> read = PostingFile::read(path, format());
    if (!read)
        return refuse(read.refusal());
    // The check comes before anything is shown, since the colours and error columns depend on its
    // result.
    read->check(work_.book, work_.clock.now());
    file_ = std::move(*read);

    file_name_->set_value(file_->name());
    post_->setEnabled(true);
    date_->enabled(true)->set_value(proposed_date(file_->name()));
    save_->setEnabled(true);
    show_documents(FileView::as_read);
    if (const auto first = documents_->current())
        p_czyt_dk_deks(first->key);
}

// Needs an open file. A bad account anywhere in the file turns the posting button red, but does
// not disable it.
void PostingFilePage::show_documents(FileView view)
{
    post_->back_colour(file_->has_bad_account() ? ui::colour::red : ui::colour::green);
    const Sides turnover = totals(file_->lines());
    file_debit_->set_value(turnover_text(turnover.wn));
    file_credit_->set_value(turnover_text(turnover.ma));
    documents_->set_columns(file_document_columns(view));
    // After a save the documents are grouped afresh from the lines instead of being taken as read.
    documents_->set_rows(view == FileView::as_read ? file_->documents() : documents_of(file_->lines()));
    lines_->set_columns(file_line_columns(work_.book, view));
}

void PostingFilePage::go_to_document(const DocumentKey& wanted)
{
    documents_->go_to_first([&](const FileDocument& document) { return document.key == wanted; });
    // The key is taken from the row the grid ends on, not from the wanted one, so document_
    // matches what is shown. With no documents it becomes an empty key.
    document_ = documents_->current().value_or(FileDocument()).key;
}

// Opens one document, and first saves the pending changes made in the previous one.
void PostingFilePage::p_czyt_dk_deks(const DocumentKey& document)
{
    // Noted before the save, which fills the grid again and could move the current line.
    const RecordNo p_rekord = current_line_number();
    if (file_->glob_pop())
        p_zap_dplik();
    // Must follow the save, because p_ref_dk23() fills the documents again and returns to the old
    // document_.
    go_to_document(document);
    file_->check(work_.book, document_, work_.clock.now());
    // A save leaves the grid with the shorter set of columns, so the full set is put back.
    lines_->set_columns(file_line_columns(work_.book, FileView::as_read));
    show_lines(p_rekord);

    std::vector<FileDocument> listed = documents_->rows();
    // Only this document was checked again, so only its row is exchanged, found by key. The other
    // rows and the place in the list stay as they were.
    for (const FileDocument& checked : documents_of(lines_->rows()))
        std::ranges::replace(listed, checked.key, checked, &FileDocument::key);
    documents_->set_rows(std::move(listed), ui::Place::keep);
}

// Pass the recno of the line to return to. The editor and the sums are refreshed last, as they
// follow the rows now shown.
void PostingFilePage::show_lines(RecordNo current)
{
    lines_->set_rows(file_->lines_of(document_));
    lines_->go_to_first([=](const Dekret& line) { return line.recno == current; });
    editor_->show_line(lines_->current());
    pole_sum();
}

void PostingFilePage::pole_sum()
{
    // The sums cover the current document even while the grid lists the whole file, and no lines
    // at all when no file is open.
    const std::vector<Dekret> lines = file_ ? file_->lines_of(document_) : std::vector<Dekret>();
    const Sides sums = strict_totals(lines);
    const QColor colour = sums.wn == sums.ma ? ui::colour::black : ui::colour::red;
    debit_->text_colour(colour)->setText(sums.wn.text());
    credit_->text_colour(colour)->setText(sums.ma.text());
    print_->setEnabled(!lines.empty());
    // Green tells the user that there are changes to save.
    save_->back_colour(file_ && file_->glob_pop() ? ui::colour::green : QColor());
}

// Marks the active grid in white. Adding, removing and splitting work on the current line, so they
// are enabled only while the line grid is active.
void PostingFilePage::pole_grid(const QWidget* active)
{
    for (ui::GridView* grid : std::initializer_list<ui::GridView*>{files_, documents_, lines_})
        grid->set_background(grid == active ? ui::colour::white : ui::colour::light_grey);
    for (ui::Button* button : {add_, remove_, split_})
        button->setEnabled(active == lines_);
}

void PostingFilePage::change_header(const DocumentKey& from, const DocumentKey& to)
{
    file_->rename(from, to);
    // Must precede the refresh, which looks the document up by key and would otherwise search for
    // the old header.
    document_ = to;
    p_ref_dk23();
    // Declining leaves the new header in the file held in memory.
    if (ui::ask(save_question, save_title)) {
        file_->write();
        p_ref_dk23();
    }
}

void PostingFilePage::change_current_line(const std::function<void(const Dekret&)>& change)
{
    const auto line = lines_->current();
    if (!line)
        return;
    // The row is remembered by position, not by recno, because the edit may remove the line
    // itself.
    const size_t place = lines_->current_index().value();
    // Must be worked out before the edit. If 12 of 12 lines are shown and one is added, the file
    // has 13, and a later comparison would wrongly narrow the grid to one document.
    const bool all_shown = lines_->rows().size() == file_->lines().size();
    change(*line);
    lines_->set_rows(all_shown ? file_->lines() : file_->lines_of(document_));
    lines_->go_to_index(place);
    editor_->show_line(lines_->current());
    pole_sum();
    lines_->focus();
}

// Switches posting off after a save; reading the file again through p_czyt_dk_plik() switches it
// back on.
void PostingFilePage::p_zap_dplik()
{
    file_->save();
    post_->setEnabled(false);
    p_ref_dk23();
}

// Checks the whole file again and rebuilds both grids. The current line is noted first, because
// filling the grids loses it.
void PostingFilePage::p_ref_dk23()
{
    const RecordNo p_rekord = current_line_number();
    file_->check(work_.book, work_.clock.now());
    show_documents(FileView::rewritten);
    go_to_document(document_);
    show_lines(p_rekord);
}

void PostingFilePage::save_on_request()
{
    const RecordNo p_rekord = current_line_number();
    p_zap_dplik();
    if (format() == PostingFormat::package) {
        pole_grid(files_);
        // The path is copied, since reading closes the file that owns it.
        p_czyt_dk_plik(QString(file_->path()));
    }
    // The reading above may have been refused, which leaves no file to show.
    if (file_)
        show_lines(p_rekord);
    lines_->focus();
}

// Collects the user's consent and the terms of the posting; an empty result means that a question
// was declined. The grid is switched to the lines of the whole file, since all of them are about
// to be posted.
std::optional<FilePosting> PostingFilePage::pole_test()
{
    lines_->set_rows(file_->lines());
    editor_->show_line(lines_->current());
    // One line with another date is enough to ask, and it is quoted in the question as an example.
    const auto line = file_->first_not_dated(date_->value());
    if (line && !ui::ask("Czy rzeczywiście chcesz zaksięgować dokument pod datą: " + date_->value().text(),
                         "Plik zawiera dokumenty niezgodne z datą księgowania (" + line->z_dnia.text() + "   " +
                             line->symbol + '/' + line->dokument + ')'))
        return std::nullopt;
    if (storno_->value() && !ui::ask("Czy na pewno zaksięgować wszystkie kwoty z minusem?!", "Jesteś pewien?!"))
        return std::nullopt;
    // A crash after the posting and before the file was removed leaves it in place, to be posted again unawares.
    // The storno of a posted file is what undoes it; only the same storno posted before is asked about.
    const bool storno = storno_->value();
    // The mark depends on the storno setting, so a plain posting and its storno are looked up
    // separately.
    const auto earlier = earlier_posting(work_.book, file_->mark(storno));
    const QString posted = storno ? "Plik o tej samej zawartości został już zaksięgowany z minusem "
                                  : "Plik o tej samej zawartości został już zaksięgowany ";
    if (earlier && !ui::ask(posted + earlier->date().text() + " o godz. " + earlier->time_text() +
                                ".\nCzy mimo to zaksięgować go ponownie?",
                            "Plik był już księgowany!", {.icon = ui::Icon::warning, .default_no = true}))
        return std::nullopt;
    return FilePosting{date_->value(), work_.defaults.akt_stan, storno, earlier};
}

void PostingFilePage::post()
{
    // Saving first makes the file on disk match what is posted.
    if (file_->differs_from_disk())
        p_zap_dplik();
    post_->setEnabled(false);
    const auto how = pole_test();
    if (!how)
        return;

    // The wait line lives only inside this lambda, so it is gone before the next question or
    // message appears.
    const auto refusal = [&] {
        const ui::WaitLine wait("Trwa księgowanie automatyczne - czekaj...");
        return post_file(work_.book, work_.fiscal_year, work_.user, work_.clock, *file_, *how);
    }();
    // An empty refusal means success. Whether or not the source file is removed, the folder is
    // listed again and the posted file is closed.
    if (!refusal) {
        if (ui::ask("Czy usunąć plik źródłowy?", "Dane zostały zaksięgowane", {.default_no = true}))
            remove_file(file_->path());
        return p_deks_rob(pole_num_);
    }
    if (refusal->faulty)
        post_->back_colour(ui::colour::red);
    refuse(*refusal);
    // After a refusal the user may try again, but the storno has to be ticked anew.
    post_->setEnabled(true);
    storno_->set_value(false);
}

// Works without a current line too, starting from blank values. A symbol that is unknown or has no
// register kind leaves the choice of kind open.
void PostingFilePage::make_register_entry()
{
    const Dekret line = lines_->current().value_or(Dekret());
    const auto symbol = find_symbol(work_.book, line.symbol);
    const auto kind = symbol ? parse_register_kind(symbol->typ_rej) : std::nullopt;
    new_rej(work_.registers, {.kind = kind,
                              .only_this_kind = kind.has_value(),
                              .rejestr = lowest_register(work_.book, kind),
                              .konto = line.konto,
                              .dokument = line.dokument,
                              .data = line.z_dnia,
                              .register_date = date_->value(),
                              .gross = line.kwota,
                              .time_rej = work_.clock.now(),
                              .tev_help = plugs_.tev_help});
}

// The same choice governs which files are listed and how they are read, so a change of it has to
// list the folder again.
PostingFormat PostingFilePage::format() const
{
    return packages_->value() ? PostingFormat::package : PostingFormat::table;
}

RecordNo PostingFilePage::current_line_number() const
{
    const auto line = lines_->current();
    // 0 stands for no current line.
    return line ? line->recno : 0;
}

} // namespace qal
