/*
 * Leads a bank file from the list to the posting files: load() shows it, analyse() opens its lines
 * to review, generate() writes the postings and may delete the source. The list, the content grid
 * and the line form work on one BankStatement, so a step changes that first and then tells them to
 * show it. The enabled buttons mark the stage reached, and browsing is closed during a review so
 * that no load() replaces corrected lines.
 */
#include "exchange/bank/ui/bank_window.h"

#include "exchange/bank/bank_postings.h"
#include "exchange/bank/mt940.h"
#include "exchange/bank/ui/bank_accounts_dialog.h"
#include "exchange/bank/ui/bank_codes_dialog.h"
#include "exchange/bank/ui/bank_descriptions_dialog.h"
#include "platform/files/files.h"
#include "platform/files/reading.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"

namespace qal {

// files_ and line_ keep references to work_ and statement_, and line_ also to content_, so those
// members must be declared before the parts that use them. The callback given to files_ reaches
// content_ and line_, which don't exist yet at that point; it is first called by list() at the end
// of the constructor.
BankWindow::BankWindow(const AccountWork& work)
    : Window("bank_plik", "Obsługa plików z banku"), work_(work),
      files_(work_, statement_, [this](const QString& name) { load(name); }), content_(statement_),
      line_(work_, statement_, content_), analyse_(ui::button("bt_anal", "pokaż dane", [this] { analyse(); })),
      unlock_(ui::button("bt_blok", "odblokuj listę", [this] { unlock(); })),
      generate_(ui::button("bt_deks", "zrób dekrety", [this] { generate(); })),
      accounts_(ui::button("Command4", "lista kont bank.", [this] { open_dialog<BankAccountsDialog>(accounts_); })),
      codes_(ui::button("Command5", "typy operacji", [this] { open_dialog<BankCodesDialog>(codes_); })),
      descriptions_(ui::button("Command7", "opisy", [this] { open_dialog<BankDescriptionsDialog>(descriptions_); }))
{
    show_fields({{&BankSettings::bnk_deks, files_.postings_folder()}});
    const QColor grid_colour(work_.general.std_bcol);
    files_.back_colour(grid_colour);
    content_.back_colour(grid_colour);
    // Moving the cursor in the content grid brings the line form along.
    content_.on_change([this] { line_.show(); });

    set_content(ui::column({
        files_.settings_layout(),
        ui::grow(ui::row({files_.list_layout(), ui::grow(content_.layout())})),
        line_.original_layout(),
        line_.layout(),
        ui::row({analyse_, unlock_, generate_, ui::space(), accounts_, codes_, descriptions_, ui::stretch(),
                 ui::button("Command2", "Rezygnacja", [this] { close(); })}),
    }));
    resize(1340, 740);

    // The kind comes first, since show_settings() reads the settings that belong to it.
    statement_.kind = last_statement_kind(year_folder());
    files_.show_settings();
    line_.set_correcting(false);
    // Set before list(), whose load() enables this button for a file it can show; the other way
    // round, the first file could not be analysed.
    analyse_->enabled(false);
    unlock_->enabled(false);
    generate_->enabled(false);
    files_.list();
}

QString BankWindow::year_folder() const
{
    return work_.book.folder();
}

void BankWindow::empty_content()
{
    // The lines go before the form is shown again, so it doesn't show one of the old file.
    statement_.lines = {};
    statement_.pok_deks = false;
    content_.empty();
    analyse_->enabled(false);
    line_.show();
}

void BankWindow::load(const QString& name)
{
    // The name is kept even if it is refused below, so statement_.loaded matches the row chosen in
    // the list.
    statement_.loaded = name;
    content_.show_name(name);
    if (const auto refusal = refuse_bank_file_name(name)) {
        empty_content();
        refuse(*refusal);
        return;
    }
    const QString path = statement_.loaded_path(work_);
    const bool present = !name.isEmpty() && file_exists(path);
    if (!present && statement_.kind == StatementKind::mt940) {
        empty_content();
        // A statement is missed; a list that is not there is just empty, as below.
        if (!name.isEmpty())
            ui::message("Wciśnij Enter...", "NIE ZNALEZIONO PLIKU");
        return;
    }

    statement_.pok_deks = false;
    if (!present) {
        statement_.lines = {};
        content_.show_list_rows();
    } else if (statement_.kind == StatementKind::mt940) {
        // An MT940 file is shown as raw text and has no statement lines until analyse() reads it;
        // the other kinds are read into lines at once.
        statement_.lines = {};
        const QStringList lines = mt940_lines(InputFile::read(path));
        content_.show_file_lines({lines.begin(), lines.end()});
    } else {
        auto rows = read_bank_file(path, statement_.kind, statement_.settings);
        statement_.lines = StatementList(rows ? std::move(*rows) : std::vector<StatementLine>{});
        content_.show_list_rows();
        // A file that can't be read leaves an empty table, and the message gives the reason.
        if (!rows)
            ui::message(Refusal{rows.refusal().text(), "Nic z tego...", {}, 4});
    }
    analyse_->enabled(true);
    generate_->enabled(false);
    line_.show();
}

void BankWindow::analyse()
{
    // The folder itself is not used here, and generate() asks for it again. A refusal at this
    // point comes before the user has spent time on corrections that could not be written.
    const auto folder = bank_postings_folder(work_.paths, year_folder(), statement_.settings);
    if (!folder) {
        refuse(folder.refusal());
        return;
    }
    if (statement_.kind == StatementKind::mt940) {
        const QString path = statement_.loaded_path(work_);
        // The file is read from disk a second time and may have gone since load() showed it.
        if (!file_exists(path)) {
            ui::message("Wciśnij Enter...", "NIE ZNALEZIONO PLIKU");
            empty_content();
            return;
        }
        // A statement read only in part is money missing from the books: the file stays shown as it is.
        auto statement = read_mt940(InputFile::read(path), statement_.settings);
        if (!statement) {
            ui::message(statement.refusal().refusal());
            return;
        }
        statement_.lines = StatementList(std::move(*statement));
        content_.show_statement_lines();
    }
    // From here generate() accepts the lines; without this flag it would pass on an empty set.
    statement_.pok_deks = true;
    line_.set_correcting(true);
    analyse_->enabled(false);
    // Another file, kind or refresh would run load() and drop the corrections.
    files_.set_browsing(false);
    unlock_->enabled(true);
    generate_->enabled(true);
    content_.focus();
    line_.show();
}

void BankWindow::unlock()
{
    if (!ui::ask("Odblokowanie listy plików usunie wszystkie zmiany wprowadzone do bieżącego pliku. Na pewno tego "
                 "chcesz?",
                 "Może lepiej dokończ korekty i wygeneruj dekrety?"))
        return;
    // Nothing is discarded here: the corrected lines stay until the next load() replaces them.
    files_.set_browsing(true);
    unlock_->enabled(false);
}

void BankWindow::generate()
{
    if (!ui::ask("Jesteś pewien? Wszystko sprawdzone?", "ok, mogę wygenerować ale..."))
        return;
    const auto folder = bank_postings_folder(work_.paths, year_folder(), statement_.settings);
    if (!folder) {
        refuse(folder.refusal());
        return;
    }
    std::vector<StatementLine> shown;
    if (statement_.pok_deks)
        shown = statement_.lines.lines();
    // The files are put together in memory before the folder is written to, so a refusal here
    // leaves it as it was.
    const auto files = bank_posting_files(shown);
    if (!files) {
        refuse(files.refusal());
        return;
    }
    // A file of the same date may hold another statement, or come from another workstation.
    if (const QStringList others = files_with_other_rows(*folder, *files);
        !others.isEmpty() && !ui::ask("Te pliki zawierają już inne dekrety:\n" + others.join('\n') +
                                          "\n\nCzy mam je zastąpić dekretami tego wyciągu?",
                                      "Uwaga - pliki już istnieją", {.icon = ui::Icon::warning, .default_no = true}))
        return;
    const auto written = write_bank_postings(*folder, *files);
    if (!written) {
        refuse(written.refusal());
        return;
    }
    ui::notice("Zapisano: " + written->join(", "), 4);

    unlock_->enabled(false);
    analyse_->enabled(false);
    files_.set_browsing(true);
    if (ui::ask("Czy mam usunąć źródłowy plik tekstowy?",
                statement_.loaded + " - tego pliku raczej już nie potrzebujesz")) {
        // The path is worked out from statement_.loaded, and show_loaded_removed() finds the row
        // by the same name, so the name stays set after the deletion.
        remove_file(statement_.loaded_path(work_));
        files_.show_loaded_removed();
        // With the source gone, these postings can't be generated a second time from this window.
        generate_->enabled(false);
        files_.focus();
    } else {
        // With the source kept, the lines stay open and can be generated again. The grid is closed
        // after set_browsing(true) opened it, so choosing another file goes through unlock() and
        // its question.
        unlock_->enabled(true);
        files_.hold_list();
    }
}

template <class Dialog>
void BankWindow::open_dialog(ui::Button* button)
{
    // Off while the dialog runs, so the button can't open a second one.
    button->enabled(false);
    Dialog(year_folder(), statement_.kind).run();
    // What the dialog saved applies to the next load or analysis; the lines shown keep theirs.
    const QString path = statement_.settings.bnk_path;
    // Both folders outlive the reload of the settings: the list on screen was read from bnk_path,
    // and loaded_path() must go on leading to the file shown.
    const QString postings = statement_.settings.bnk_deks;
    statement_.settings = load_bank_settings(year_folder(), statement_.kind);
    statement_.settings.bnk_path = path;
    statement_.settings.bnk_deks = postings;
    button->enabled(true);
    button->focus();
}

} // namespace qal
