/*
 * Lists the files received from a bank, shows the chosen one, lets the user correct its lines and
 * writes posting files from them. Control runs from list_files() to load(), then analyse(), the
 * corrections and generate(). The parsed lines live in lines_, and the grid rows hold only indexes
 * into it, so a correction changes lines_ and then refreshes the grid. The flag pok_deks_ tells
 * whether those lines are open to correction, and the file list is locked while they are being
 * worked on.
 */
#include "exchange/ui/bank_window.h"

#include "exchange/bank/bank_postings.h"
#include "exchange/bank/mt940.h"
#include "ledger/ui/pickers.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "posting/ui/entry_picker.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"
#include "shell/tables/chart.h"

namespace qal {
namespace {

constexpr auto account_mask = "999-!!!!-!!!!!!";
const QColor light_blue{204, 232, 255};
const QColor light_yellow{255, 255, 204};

// Looks the account up in the chart of the given book; an account without a row there gets a fixed
// text instead of an empty label.
QString chart_name(const Book& book, const Account& account)
{
    const auto row = book.rows(konta).key(account).first();
    return row ? row->opis : QString("niezdefiniowane");
}

ui::TextField* shown_text(const QString& name, int width)
{
    return ui::text_field(name, width)->read_only();
}

ui::AmountField* shown_amount(const QString& name)
{
    return ui::amount_field(name, "-999999999.99")->read_only();
}

} // namespace

// Creates the controls, wires their events, lays them out and then loads the first state. The
// order of the closing steps matters: the kind picks the settings, and the settings say which
// folder to list.
BankWindow::BankWindow(const AccountWork& work)
    : Window("bank_plik", "Obsługa plików z banku"), work_(work),
      kind_choice_(ui::option_group("opc_tpplk", {"MT940", "Typ - 2", "Typ - 3"}, Qt::Horizontal)),
      folder_(shown_text("pole_folder", 200)), postings_folder_(shown_text("pole_folder2", 200)),
      change_(ui::button("bt_fol", "zmień", [this] { change_folders(); })),
      save_(ui::button("bt_zap", "zapisz", [this] { save_folders(); })),
      files_grid_(
          ui::grid<FileEntry>("Grid1",
                              {
                                  {"Nazwa pliku", 150, &FileEntry::name},
                                  {"Rozmiar", 70, &FileEntry::size},
                                  {"Data utworz.", 75, [](const FileEntry& file) { return file.modified.date(); }},
                                  {"Godz.utworz.", 65, [](const FileEntry& file) { return file.modified.time_text(); }},
                              })),
      refresh_(ui::button("bt_fresh", "odśwież", [this] { list_files(BankListing::refreshed); })),
      file_name_(ui::label("lab_nazwa")), content_(ui::grid<ContentRow>("Grid2")),
      analyse_(ui::button("bt_anal", "pokaż dane", [this] { analyse(); })),
      unlock_(ui::button("bt_blok", "odblokuj listę", [this] { unlock(); })),
      generate_(ui::button("bt_deks", "zrób dekrety", [this] { generate(); })),
      accounts_(ui::button("Command4", "lista kont bank.", [this] { open_dialog(accounts_, BankTable::accounts); })),
      codes_(ui::button("Command5", "typy operacji", [this] { open_dialog(codes_, BankTable::codes); })),
      descriptions_(ui::button("Command7", "opisy", [this] { open_dialog(descriptions_, BankTable::descriptions); })),
      original_{shown_text("pole_org1", 250), shown_text("pole_org2", 250), shown_text("pole_org3", 250)},
      opis_1_(ui::text_field("pole_opis_1", 50)), opis_2_(ui::text_field("pole_opis_2", 50)),
      symbol_(shown_text("pole_sym", 2)), numer_(ui::text_field("pole_dok", 20)),
      data_(ui::date_field("pole_dat")->read_only()), bank_(shown_text("pole_bank", 26)),
      konto_b_(shown_text("pole_konto_b", 15)), str_b_(shown_text("pole_str_b", 2)), konto_b_name_(ui::label("lab_b")),
      konto_(ui::masked_field("pole_konto", account_mask)), str_k_(shown_text("pole_str_k", 2)),
      konto_name_(ui::label("lab_k")), pick_account_(ui::button("bt_knt", "?", [this] { pick_account(); })->compact()),
      kwota_(shown_amount("pole_kwota")), symbol_k_(ui::text_field("pole_sym_kor", 2)->upper_case()),
      dokument_k_(ui::text_field("pole_dok_kor", 30)), z_dnia_k_(ui::date_field("pole_dat_kor")),
      pick_entry_(ui::button("bt_zaps", "?", [this] { pick_entry(); })->compact()),
      numer_w_(shown_text("pole_numw", 20)), data_w_(ui::date_field("pole_datw")->read_only()),
      saldo_p_(shown_amount("pole_salp")), inflows_(shown_amount("pole_in")), outflows_(shown_amount("pole_out")),
      saldo_k_(shown_amount("pole_salk")), difference_(ui::label("lab_dif"))
{
    show_fields({{&BankSettings::bnk_deks, postings_folder_}});
    const QColor grid_colour(work_.general.std_bcol);
    // Selecting a file loads it at once, with no separate open button.
    files_grid_->back_colour(grid_colour)->on_select([this](const FileEntry& file) { load(file.name); });
    content_->back_colour(grid_colour)->on_change([this] { show_line(); });
    kind_choice_->on_change([this] { change_kind(); });
    // Corrections have no save button: leaving a field stores all the correctable fields of the
    // current line together.
    for (ui::TextField* field : {opis_1_, opis_2_, symbol_k_, dokument_k_})
        field->on_leave([this] { store_correction(); });
    z_dnia_k_->on_leave([this] { store_correction(); });
    // Enter in the account field also returns to the grid, so that lines can be worked through
    // from the keyboard.
    konto_->on_leave([this] { store_correction(); })->on_enter([this] {
        store_correction();
        content_->focus();
    });
    // The number has a handler of its own because it goes through renumber() and not through a
    // line correction.
    numer_->on_leave([this] { store_number(); });
    for (ui::AmountField* amount : {kwota_, saldo_p_, inflows_, outflows_, saldo_k_})
        amount->chars_wide(13);
    folder_->stretchy();
    postings_folder_->stretchy();
    for (ui::TextField* text : original_)
        text->stretchy();
    difference_->text_colour(ui::colour::red);

    set_content(ui::column({
        ui::row({ui::group("Standard plików", kind_choice_), ui::space(),
                 ui::grow(ui::form({
                     {"Położenie foldera z plikami z banku", folder_, change_},
                     {"Dekrety zapisz w folderze", postings_folder_, save_},
                 }))}),
        ui::grow(ui::row({
            ui::group("Lista plików", ui::column({ui::grow(files_grid_), ui::row({refresh_, ui::stretch()})})),
            ui::grow(ui::group("Zawartość pliku", ui::column({file_name_, ui::grow(content_)}))),
        })),
        ui::group("Opis oryginalny:", ui::column({original_[0], original_[1], original_[2]})),
        ui::row({
            ui::grow(ui::form({
                {"Propozycja opisu dla QAL", opis_1_},
                {"", opis_2_},
                {"Dok:", ui::row({symbol_, numer_, "Data dok.", data_, "Konto bank", bank_})},
                {"", ui::row({konto_b_, str_b_, konto_b_name_, ui::stretch()})},
                {"Konto księg:", ui::row({konto_, pick_account_, str_k_, konto_name_, ui::stretch()})},
                {"Kwota:", ui::row({kwota_, ui::stretch()})},
                {"Dokument korespondujący: - transakcja",
                 ui::row({symbol_k_, "Dok:", dokument_k_, "Data dok.", z_dnia_k_, pick_entry_, ui::stretch()})},
            })),
            ui::space(),
            ui::form({
                {"Numer wyciągu:", numer_w_},
                {"Data wyciągu:", data_w_},
                {"Saldo pocz.", saldo_p_},
                {"Wpływy:", inflows_},
                {"Wypłaty:", outflows_},
                {"Saldo:", saldo_k_},
                {"", difference_},
            }),
        }),
        ui::row({analyse_, unlock_, generate_, ui::space(), accounts_, codes_, descriptions_, ui::stretch(),
                 ui::button("Command2", "Rezygnacja", [this] { close(); })}),
    }));
    resize(1340, 740);

    kind_ = last_statement_kind(year_folder());
    show_settings();
    set_correcting(false);
    // The buttons are switched off before the files are listed, because list_files() loads the
    // first file and that may switch analyse_ on again.
    save_->enabled(false);
    analyse_->enabled(false);
    unlock_->enabled(false);
    generate_->enabled(false);
    list_files();
}

QString BankWindow::year_folder() const
{
    return work_.book.folder();
}

// Takes the folder from settings_, not from the field on screen, so a path being typed has no
// effect until it is saved.
QString BankWindow::bank_folder() const
{
    return work_.resolve(settings_.bnk_path.trimmed());
}

// Depends on loaded_, which load() sets before it asks for the path.
QString BankWindow::current_path() const
{
    return path_in(bank_folder(), loaded_);
}

// Reads the settings of the current kind afresh, replacing whatever settings_ held.
void BankWindow::show_settings()
{
    settings_ = load_bank_settings(year_folder(), kind_);
    // Kinds count from 1 and options from 0, so kind 1 selects option 0. change_kind() adds the 1
    // back.
    kind_choice_->set_value(int(kind_) - 1);
    folder_->set_value(settings_.bnk_path);
    postings_folder_->set_value(settings_.bnk_deks);
}

// Each kind has its own settings, folders included, so these are loaded before the files are
// listed again.
void BankWindow::change_kind()
{
    kind_ = StatementKind(kind_choice_->value() + 1);
    remember_statement_kind(year_folder(), kind_);
    show_settings();
    list_files();
}

// Opens both folder fields for editing and offers a folder picker. If the picker is cancelled the
// fields stay open for typing, and nothing reaches settings_ before save_folders().
void BankWindow::change_folders()
{
    save_->enabled(true);
    folder_->read_only(false);
    postings_folder_->read_only(false);
    if (const auto chosen = ui::pick_folder("Wskaż folder z danymi", bank_folder())) {
        folder_->set_value(*chosen);
        // The chosen folder goes into both fields as a starting point; the focus then moves to the
        // second one, where another folder can be typed.
        postings_folder_->set_value(*chosen);
    }
    postings_folder_->focus();
}

void BankWindow::save_folders()
{
    // settings_ has to take the new folders first, since both the saving and the listing below
    // read them from there.
    settings_.bnk_path = folder_->value();
    settings_.bnk_deks = postings_folder_->value();
    save_bank_settings(year_folder(), kind_, settings_);
    save_->enabled(false);
    folder_->read_only();
    postings_folder_->read_only();
    list_files();
}

// Fills the file grid and loads the first file. A blank path gives an empty list without looking
// at the disk, and an empty list is passed on as an empty name, which clears the content or shows
// an empty list according to the kind.
void BankWindow::list_files(BankListing listing)
{
    files_ = settings_.bnk_path.trimmed().isEmpty() ? std::vector<FileEntry>{}
                                                    : list_bank_files(bank_folder(), kind_, listing);
    files_grid_->set_rows(files_);
    load(files_.empty() ? QString() : files_.front().name);
}

// Returns the content part to its blank state. The flag is cleared before show_line() runs, so
// that the detail fields are emptied too.
void BankWindow::empty_content()
{
    lines_ = {};
    pok_deks_ = false;
    content_->set_columns({});
    content_->clear();
    analyse_->enabled(false);
    show_line();
}

// Shows the named file. A refused name or a missing MT940 file leaves the content blank, while a
// missing file of the other kinds counts as a list without rows. Whatever is shown, its lines
// cannot be corrected until analyse() has run.
void BankWindow::load(const QString& name)
{
    loaded_ = name;
    file_name_->setText(name);
    if (const auto refusal = refuse_bank_file_name(name)) {
        empty_content();
        refuse(*refusal);
        return;
    }
    // An empty name counts as not present without a check on the disk, where the path would lead
    // to no particular file.
    const bool present = !name.isEmpty() && file_exists(current_path());
    if (!present && kind_ == StatementKind::mt940) {
        empty_content();
        // A statement is missed; a list that is not there is just empty, as below.
        if (!name.isEmpty())
            ui::message("Wciśnij Enter...", "NIE ZNALEZIONO PLIKU");
        return;
    }

    // Cleared before the content is replaced, so that no correction can reach lines that are only
    // being viewed.
    pok_deks_ = false;
    if (!present) {
        lines_ = {};
        show_list_rows();
    } else if (kind_ == StatementKind::mt940) {
        // An MT940 file is shown here as plain text; lines_ stays empty until analyse() parses it.
        lines_ = {};
        const QStringList lines = mt940_lines(InputFile::read(current_path()));
        show_file_lines({lines.begin(), lines.end()});
    } else {
        // The other kinds are parsed at once, because their grid shows parsed fields. A failed
        // read shows an empty list first and then the reason.
        auto rows = read_bank_file(kind_, current_path(), settings_);
        lines_ = StatementList(rows ? std::move(*rows) : std::vector<StatementLine>{});
        show_list_rows();
        // Only the contents of rows were moved out above, so it still tells success from refusal
        // here.
        if (!rows)
            ui::message(Refusal{rows.refusal().text(), "Nic z tego...", {}, 4});
    }
    analyse_->enabled(true);
    // Generating needs analysed lines, so each newly loaded file switches it off again.
    generate_->enabled(false);
    show_line();
}

// These rows carry their own text and do not depend on lines_.
void BankWindow::show_file_lines(const std::vector<QString>& lines)
{
    content_->clear();
    content_->set_columns({{"Linia pliku", 1600, &ContentRow::linia}});
    // Replaces the style set for an analysed statement, which would look the rows up in lines_,
    // empty at this point.
    content_->row_style([](const ContentRow&) { return ui::CellStyle{}; });
    std::vector<ContentRow> rows;
    rows.reserve(lines.size());
    // The index is the number of rows added so far, so the first line gets 0 and the second 1.
    for (const QString& line : lines)
        rows.push_back({rows.size(), line});
    content_->set_rows(std::move(rows));
}

// Shows the lines of a list file. lines_ must be set beforehand, as every cell is read from it.
void BankWindow::show_list_rows()
{
    // The rows go first, so that no column is asked about a row of the file shown before.
    content_->clear();
    // Turns a function of a statement line into one of a grid row. It reads lines_ at the time of
    // the call, which is why refresh() is enough to show a correction.
    const auto cell = [this](auto field) {
        return [this, field](const ContentRow& row) { return field(lines_.line(row.index)); };
    };
    content_->set_columns({
        {"Rejestr", 60, cell([](const StatementLine& line) { return line.list.rejestr; })},
        {"", 20, cell([](const StatementLine& line) { return line.list.dummy; })},
        {"Arkusz", 70, cell([](const StatementLine& line) { return line.list.arkusz; })},
        {"Lp", 40, cell([](const StatementLine& line) { return line.list.lp; })},
        {"Knt.WN", 110, cell([](const StatementLine& line) { return line.konto_b.text(); })},
        {"Knt.MA", 110, cell([](const StatementLine& line) { return line.konto.text(); })},
        {"Kwota", 90, cell([](const StatementLine& line) { return Number(line.kwota); })},
        {"Num.", 60, cell([](const StatementLine& line) { return line.list.nrwl; })},
        {"Komentarz", 160, cell([](const StatementLine& line) { return line.linia3; })},
        {"Opis - 1", 130, cell([](const StatementLine& line) { return line.opis_1; })},
        {"Opis - 2", 130, cell([](const StatementLine& line) { return line.opis_2; })},
    });
    // Drops the two-colour style that a statement analysed earlier may have left on the grid.
    content_->row_style([](const ContentRow&) { return ui::CellStyle{}; });
    std::vector<ContentRow> rows;
    for (size_t index = 0; index < lines_.lines().size(); ++index)
        rows.push_back({index, {}});
    content_->set_rows(std::move(rows));
}

// Shows the parsed lines of an MT940 statement in place of its raw text. As with the lists, the
// rows are only indexes, so lines_ must be filled first.
void BankWindow::show_statement_lines()
{
    // The rows go first, so that no column is asked about a row of the file shown before.
    content_->clear();
    const auto cell = [this](auto field) {
        return [this, field](const ContentRow& row) { return field(lines_.line(row.index)); };
    };
    content_->set_columns({
        {"Opis-1", 210, cell([](const StatementLine& line) { return line.opis_1; })},
        {"Opis-2", 140, cell([](const StatementLine& line) { return line.opis_2; })},
        {"Konto bankowe", 190, cell([](const StatementLine& line) { return line.bank; })},
        {"Wyciąg", 95, cell([](const StatementLine& line) { return line.numer; })},
        {"z dnia", 75, cell([](const StatementLine& line) { return line.data; })},
        {"Kwota", 90, cell([](const StatementLine& line) { return Number(line.kwota); })},
        {"Strona", 50, cell([](const StatementLine& line) { return line.str_b.text(); })},
    });
    // Neighbouring statements take the two colours in turn, so that one can be told from the next.
    content_->row_style([this](const ContentRow& row) -> ui::CellStyle {
        // The colour follows the statement's pozycja and not the row: lines with pozycja 1 are all
        // yellow, those with 2 all blue.
        return lines_.line(row.index).pozycja % 2 == 0 ? light_blue : light_yellow;
    });
    std::vector<ContentRow> rows;
    for (size_t index = 0; index < lines_.lines().size(); ++index)
        rows.push_back({index, {}});
    content_->set_rows(std::move(rows));
}

// Opens the loaded file for correction. MT940 text is parsed here, while the other kinds were
// parsed by load() and only need unlocking. Any early return leaves pok_deks_ unset.
void BankWindow::analyse()
{
    // The folder for the postings is settled first, so that a problem with it shows up before the
    // user has spent time on corrections.
    const auto folder = bank_postings_folder(work_.paths, year_folder(), settings_);
    if (!folder) {
        refuse(folder.refusal());
        return;
    }
    if (kind_ == StatementKind::mt940) {
        // The file was there when it was loaded but may have been moved or deleted since.
        if (!file_exists(current_path())) {
            ui::message("Wciśnij Enter...", "NIE ZNALEZIONO PLIKU");
            empty_content();
            return;
        }
        // A statement read only in part is money missing from the books: the file stays shown as it is.
        auto statement = read_mt940(InputFile::read(current_path()), settings_);
        if (!statement) {
            ui::message(statement.refusal().refusal());
            return;
        }
        lines_ = StatementList(std::move(*statement));
        show_statement_lines();
    }
    // Has to be set before show_line() below, which would otherwise find no current line and show
    // blank fields.
    pok_deks_ = true;
    set_correcting(true);
    analyse_->enabled(false);
    // Another file or kind chosen now would replace lines_ and lose the corrections, so browsing
    // stays locked until unlock() or generate().
    set_browsing(false);
    unlock_->enabled(true);
    generate_->enabled(true);
    content_->focus();
    show_line();
}

// Gives the file list back after a confirmation. lines_ is not touched here; it is the next load
// that replaces it.
void BankWindow::unlock()
{
    if (!ui::ask("Odblokowanie listy plików usunie wszystkie zmiany wprowadzone do bieżącego pliku. Na pewno tego "
                 "chcesz?",
                 "Może lepiej dokończ korekty i wygeneruj dekrety?"))
        return;
    set_browsing(true);
    unlock_->enabled(false);
}

// Writes the posting files from the corrected lines, then offers to delete the source file. Each
// refusal or negative answer before the writing returns with the lines and the locks as they were.
void BankWindow::generate()
{
    if (!ui::ask("Jesteś pewien? Wszystko sprawdzone?", "ok, mogę wygenerować ale..."))
        return;
    // Looked up again and not kept from analyse(), so that it follows the settings as they are
    // now.
    const auto folder = bank_postings_folder(work_.paths, year_folder(), settings_);
    if (!folder) {
        refuse(folder.refusal());
        return;
    }
    // Stays empty unless the lines were analysed, so rows that are only being viewed never turn
    // into postings.
    std::vector<StatementLine> shown;
    if (pok_deks_)
        shown = lines_.lines();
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
    set_browsing(true);
    // Asked only after the postings have been written, since the source file is what they could be
    // made from again.
    if (ui::ask("Czy mam usunąć źródłowy plik tekstowy?", loaded_ + " - tego pliku raczej już nie potrzebujesz")) {
        remove_file(current_path());
        // The deleted file stays in the list with size 0 instead of vanishing, so the user still
        // sees which one was processed.
        for (FileEntry& file : files_)
            if (file.name == loaded_)
                file.size = 0;
        // The position is taken before the rows are replaced and restored afterwards, if there was
        // one.
        const auto place = files_grid_->current_index();
        files_grid_->set_rows(files_, ui::Place::keep);
        if (place)
            files_grid_->go_to_index(*place);
        // With the source file gone, this set of postings is finished and cannot be generated a
        // second time.
        generate_->enabled(false);
        files_grid_->focus();
    } else {
        // With the source file kept, the lines stay open and can be generated again; the file list
        // is locked until the user unlocks it.
        unlock_->enabled(true);
        files_grid_->enabled(false);
    }
}

// Runs the dialog for one table with its button switched off meanwhile, then takes over what was
// saved.
void BankWindow::open_dialog(ui::Button* button, BankTable table)
{
    button->enabled(false);
    edit_bank_table(year_folder(), kind_, table);
    // What the dialog saved applies to the next load or analysis; the lines shown keep theirs.
    const QString path = settings_.bnk_path;
    const QString postings = settings_.bnk_deks;
    settings_ = load_bank_settings(year_folder(), kind_);
    // The reload replaced all the settings, so the two folders are put back. current_path() then
    // still points to the folder from which the loaded file was listed.
    settings_.bnk_path = path;
    settings_.bnk_deks = postings;
    button->enabled(true);
    button->focus();
}

// The one gate for corrections: no value before the analysis, without a selected row, or when the
// row lies beyond the end of lines_. Every handler that changes a line asks here first.
std::optional<size_t> BankWindow::current_index() const
{
    if (!pok_deks_)
        return std::nullopt;
    const auto row = content_->current();
    if (!row || row->index >= lines_.lines().size())
        return std::nullopt;
    return row->index;
}

// Points into lines_, so the result must not be kept across a change to it.
const StatementLine* BankWindow::current_line() const
{
    const auto index = current_index();
    return index ? &lines_.line(*index) : nullptr;
}

// Fills all the detail fields from the current line. Without one, a default line supplies the
// blanks, so nothing of the line shown before stays on screen.
void BankWindow::show_line()
{
    const StatementLine* line = current_line();
    const StatementLine none;
    const StatementLine& shown = line ? *line : none;
    original_[0]->set_value(shown.linia1);
    original_[1]->set_value(shown.linia2);
    original_[2]->set_value(shown.linia3);
    opis_1_->set_value(shown.opis_1);
    opis_2_->set_value(shown.opis_2);
    symbol_->set_value(shown.symbol);
    numer_->set_value(shown.numer);
    data_->set_value(shown.data);
    bank_->set_value(shown.bank);
    konto_b_->set_value(shown.konto_b.text());
    // Red marks a line whose bank account has no ledger account assigned; with no line at all the
    // colour stays black.
    konto_b_->text_colour(line && shown.konto_b.is_none() ? ui::colour::red : ui::colour::black);
    // The sides and account names come only from a real line, so that the default line's values do
    // not look like data.
    str_b_->set_value(line ? shown.str_b.text() : QString());
    konto_->set_value(shown.konto.text());
    str_k_->set_value(line ? shown.str_k.text() : QString());
    kwota_->set_value(shown.kwota);
    symbol_k_->set_value(shown.symbol_k);
    dokument_k_->set_value(shown.dokument_k);
    z_dnia_k_->set_value(shown.z_dnia_k);
    numer_w_->set_value(shown.numer);
    data_w_->set_value(shown.data);
    saldo_p_->set_value(shown.saldo_p);
    inflows_->set_value(shown.obr_wn);
    outflows_->set_value(shown.obr_ma);
    saldo_k_->set_value(shown.saldo_k);
    // A difference other than zero turns the closing balance red and is printed beneath it; a zero
    // difference leaves the label empty.
    const Amount difference = shown.difference();
    saldo_k_->text_colour(line && difference != Amount() ? ui::colour::red : ui::colour::black);
    difference_->setText(line && difference != Amount() ? difference.text() : QString());
    konto_b_name_->setText(line ? chart_name(work_.book, shown.konto_b) : QString());
    konto_name_->setText(line ? chart_name(work_.book, shown.konto) : QString());
}

// Sends all six correctable fields at once, changed or not. The fields are then filled again from
// lines_, so the screen shows what was actually stored.
void BankWindow::store_correction()
{
    const auto index = current_index();
    if (!index)
        return;
    lines_.correct(*index, {.opis_1 = opis_1_->value(),
                            .opis_2 = opis_2_->value(),
                            .konto = Account(konto_->value()),
                            .symbol_k = symbol_k_->value(),
                            .dokument_k = dokument_k_->value(),
                            .z_dnia_k = z_dnia_k_->value()});
    content_->refresh();
    show_line();
}

// The grid is refreshed only if renumber() reports success, but the fields are always filled
// again, so that the number on screen matches the stored one.
void BankWindow::store_number()
{
    const auto index = current_index();
    if (!index)
        return;
    if (lines_.renumber(*index, numer_->value()))
        content_->refresh();
    show_line();
}

// Starts the search from the account now in the field and the line's amount. Cancelling, or
// picking an empty account, changes nothing in the line.
void BankWindow::pick_account()
{
    const auto index = current_index();
    if (!index)
        return;
    const StatementLine& line = lines_.line(*index);
    if (const auto picked = get_kntb(work_, Account(konto_->value()), line.kwota);
        picked && !picked->account.is_none()) {
        // The descriptions and the related document are taken from the stored line, because a
        // correction always replaces all six values.
        LineCorrection correction{line.opis_1,   line.opis_2,     picked->account,
                                  line.symbol_k, line.dokument_k, line.z_dnia_k};
        // A pick that carries a document key also fills in the related document, so the user need
        // not look it up separately.
        if (picked->key)
            correction = {
                line.opis_1,          line.opis_2, picked->account, picked->key->symbol_k, picked->key->dokument_k,
                picked->key->z_dnia_k};
        lines_.correct(*index, correction);
        content_->refresh();
        content_->focus();
    }
    show_line();
}

// Picks an entry of the account in the field, on the line's str_k side, as the related document.
// Only its symbol, number and date are taken over; the descriptions and the account stay as
// stored.
void BankWindow::pick_entry()
{
    const auto index = current_index();
    if (!index)
        return;
    const StatementLine& line = lines_.line(*index);
    if (const auto picked = get_zapisy(work_.book, Account(konto_->value()), line.str_k, pick_entry_)) {
        const SettlementKey& key = picked->chosen.key;
        lines_.correct(*index, {line.opis_1, line.opis_2, line.konto, key.symbol, key.dokument, key.z_dnia});
        content_->refresh();
    }
    content_->focus();
    show_line();
}

// Covers whatever could replace the loaded file: the file list, the kind, the refresh and the
// folder change.
void BankWindow::set_browsing(bool on)
{
    files_grid_->enabled(on);
    kind_choice_->enabled(on);
    refresh_->enabled(on);
    change_->enabled(on);
}

// Switched off by the constructor and on by the first analysis. After that the fields stay open
// even when a new file is loaded, and it is current_index() that keeps their values from being
// stored before the next analysis.
void BankWindow::set_correcting(bool on)
{
    for (ui::TextField* field : {opis_1_, opis_2_, numer_, symbol_k_, dokument_k_})
        field->read_only(!on);
    z_dnia_k_->read_only(!on);
    konto_->read_only(!on);
    pick_account_->enabled(on);
    pick_entry_->enabled(on);
}

} // namespace qal
