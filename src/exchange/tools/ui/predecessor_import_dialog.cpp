/*
 * Runs a dialog that imports a year of data from a DOS folder into the book of a chosen year,
 * replacing what the book holds. A change of year refreshes the target and brings up the folder of
 * the last import, and a change of source looks for its journal file. import() checks the input,
 * opens the target exclusively, asks for consent and, where the book has users, for an
 * administrator's login, then imports, closes the book and remembers the folder. During the import
 * the source field doubles as a progress display, so its text is put aside and restored on
 * failure.
 */
#include "exchange/tools/ui/predecessor_import_dialog.h"

#include "exchange/tools/predecessor_import.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "platform/ui/kit.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/context.h"
#include "shell/tables/journal.h"
#include "shell/tables/users.h"
#include "shell/texts.h"
#include "shell/ui/login_dialog.h"

#include <QScopeGuard>
#include <algorithm>
#include <initializer_list>
#include <optional>

namespace qal {
namespace {

constexpr auto question = "Czy na pewno chcesz kontynuować?";
constexpr auto source_caption = "Ścieżka do katalogu z systemem QAL w wersji dos, który chcesz wczytać do WIN_QAL";
constexpr auto no_book = "w WIN_QAL nie założono księgi dla tego roku...";

bool has_users(const Book& book)
{
    // A row with a blank code does not count as a user, so a book with nothing but such rows is
    // replaced without a login.
    return std::ranges::any_of(book.rows(KODY).all(), [](const Kod& user) { return !is_blank(user.kod); });
}

class ImpQal : public ui::Dialog {
public:
    /// The years of `root` are the targets; the clock and the paths serve the login to a target's book.
    ImpQal(const WorkingRoot& root, const Paths& paths, const Clock& clock)
        : Dialog("imp_qal", "IMPORT DANYCH Z QAL W WERSJI DOS"), root_(root), paths_(paths), clock_(clock)
    {
        remove_close_box();
        // Pairs the parts that a refusal can name with their fields, as the refusal of a busy book
        // in import() names the year.
        show_fields({{PredecessorImportPart::source, source_}, {PredecessorImportPart::year, year_}});
        source_->on_typed([this] { p_source_changed(); });
        year_->on_change([this] { p_year_changed(); });
        set_content(ui::column({
            ui::label("Label1", "Opcja pozwala na pobranie danych archiwalnych z")->bold(),
            ui::label("Label8", "systemu QAL w wersji DOS")->bold(),
            ui::separator(),
            source_caption_,
            ui::row({ui::grow(source_), find_}),
            ui::form({{"Wybrany rok księgi w WIN_QAL to:", year_}}),
            "Ścieżka do aktywnego katalogu z systemem  WIN_QAL  (do którego wczytają się dane)",
            target_,
            ui::group("Podczas importu zostanie dokonana konwersja polskich znaków",
                      ui::column({"Miałem znaki w:", letters_})),
            progress_,
            ui::row({ui::stretch(), import_, end_}),
        }));
        source_->chars_wide(60);
        year_->set_value(root.tb_lata.empty() ? 0 : root.tb_lata.front());
        // Both refreshes are called here so that the dialog opens with the target and the last
        // source filled in, without waiting for a change of year.
        p_new();
        p_old();
    }

private:
    int year() const { return year_->value(); }
    QString target_folder() const { return root_.year_folder(year()); }
    // Relative text is resolved against p_main, not against the folder of the chosen year.
    QString source_folder() const { return paths_.resolve(source_->value().trimmed(), root_.p_main); }

    /// The target refresh: the year's folder, and whether it holds a book.
    void p_new()
    {
        const bool has_book = Book::exists(target_folder());
        target_->set_value(has_book ? target_folder() : no_book);
        import_->setEnabled(has_book);
    }

    /// The source refresh: the folder of the last import into the year.
    void p_old()
    {
        // The folder is kept with the target year, so another year brings back its own last
        // source.
        source_->set_value(load_settings<PredecessorFolder>(target_folder()).pth_imp_dos);
        p_source_changed();
    }

    void p_source_changed()
    {
        // Blank text is tested apart, since source_folder() resolves whatever it gets. The
        // presence of ZAPISY.DBF is what marks a folder as a source.
        import_->setEnabled(!source_->value().trimmed().isEmpty() &&
                            file_exists(path_in(source_folder(), "ZAPISY.DBF")));
    }

    void p_year_changed()
    {
        const auto& years = root_.tb_lata;
        // Red marks a year that is not among the root's years: with 2023 and 2024 listed, 2025
        // turns red.
        year_->text_colour(std::ranges::count(years, year()) ? Qt::black : Qt::red);
        p_new();
        p_old();
    }

    void browse()
    {
        if (const auto chosen = ui::pick_folder(source_caption, source_folder())) {
            source_->set_value(*chosen);
            // Repeats for the picked folder the check that typing triggers.
            p_source_changed();
        }
    }

    void refuse_import(const Refusal& refusal)
    {
        progress_->clear();
        refuse(refusal);
    }

    /// The questions before the book is wiped; the login replaces trust in whoever sits at the computer.
    bool may_replace(Book& book)
    {
        if (book.rows(ZAPISY).exists() &&
            !ui::ask("Czy na pewno skasować dane aktualnego WIN_QAL i ponownie wczytać z podanej przez Ciebie "
                     "lokalizacji?!",
                     "UWAGA !!! W folderze docelowym są już jakieś zapisy !!!"))
            return false;
        // A book without users has nobody who could log in, so the answer to the question above is
        // enough.
        if (!has_users(book))
            return true;
        const User user = log_in_to(book, clock_, paths_);
        // An abandoned login cancels the import with no message from here, unlike a login without
        // the administrator's rights.
        if (!user.logged_in())
            return false;
        if (!user.is_administrator()) {
            ui::message("Nie masz wystarczających uprawnień, aby zamazać tę kopię WIN_QAL: zaloguj się jako "
                        "administrator tej księgi.",
                        "Powinieneś mieć upranienia 'administratora'...", 0, ui::Icon::stop);
            return false;
        }
        return true;
    }

    void import()
    {
        const QString typed = fun_pth(source_->value());
        // An empty field reaches the check as an empty source, instead of being resolved against
        // the main folder.
        const QString source = typed.isEmpty() ? QString() : source_folder();
        const QString target = target_folder();
        if (auto checked = check_predecessor_import(typed, source, target); !checked)
            return refuse_import(checked.refusal());

        // Held in an optional so that the book can be closed before this method ends; the early
        // returns close it by leaving the scope.
        std::optional<Book> book;
        try {
            book.emplace(target, Book::Use::exclusive);
        } catch (const Error& error) {
            // A busy book is answered in the dialog, with the year named as the part to change;
            // other errors go on to the caller.
            if (error.kind() != ErrorKind::busy)
                throw;
            return refuse_import({"Błąd... Nie mogę dostać się do danych w katalogu docelowym...", "Błąd...",
                                  PredecessorImportPart::year});
        }
        // Refused before the questions, so that nobody confirms a wipe that cannot happen.
        if (auto fits = check_predecessor_target(*book); !fits)
            return refuse_import(fits.refusal());
        if (!may_replace(*book))
            return progress_->clear();

        const auto imported = import_shown(*book, source, typed);
        // Closes the book before a message waits for the user and before finish() writes the
        // settings in its folder.
        book.reset();
        if (!imported)
            return refuse_import(imported.refusal());
        finish(target, typed, *imported);
    }

    /// The import with the dialog in its importing state, which a failed import, however it fails, leaves again for
    /// the choosing one: the book is then as it was, and the user may try once more.
    Result<QStringList> import_shown(Book& book, const QString& source, const QString& typed)
    {
        show_importing(typed, true);
        // Declared outside the try, so that it also runs for an exception that the catch below
        // does not take.
        auto choosing = qScopeGuard([this] { show_importing({}, false); });
        try {
            auto imported = run_import(book, source);
            // After a success the guard is dismissed: finish() closes the dialog, so the choosing
            // state is not brought back.
            if (imported)
                choosing.dismiss();
            return imported;
        } catch (const Error& error) {
            return Refusal{"Import nie został wykonany, księga pozostała bez zmian.\n\n" + error.text(),
                           "Nic z tego..."};
        }
    }

    Result<QStringList> run_import(Book& book, const QString& source)
    {
        ui::WaitLine wait("C Z E K A J . . .");
        const Progress shown([this, &wait](const QString& step, qint64, qint64) {
            // The recoding notice goes to the progress label, with a fixed waiting text in the
            // source field; the other steps are written in the source field itself.
            if (step == recoding_notice) {
                progress_->setText(step);
                source_->set_value("wiesz, to chwilę potrwa... zapal sobie i wypij herbatkę...");
            } else
                source_->set_value(step);
            // The import runs inside this one call, so the dialog is painted at once rather than
            // when the event loop comes round.
            repaint();
            wait.progress()(step);
        });
        // The options count from 0 and the cast value from 1: the first option gives
        // DosLetters(1), the third DosLetters(3).
        return import_predecessor(book, source, DosLetters(letters_->value() + 1), shown);
    }

    /// The data are in: the dialog closes, whatever becomes of the note of the source folder for the next import.
    void finish(const QString& target, const QString& typed, const QStringList& absent)
    {
        progress_->clear();
        source_->set_value({});
        QStringList notes{"Zrób jeszcze w wolnej chwili \"odtwarzanie kartotek\". Ale bez pośpiechu, dane i tak już są "
                          "wczytane..."};
        if (!absent.isEmpty())
            notes << "W katalogu źródłowym nie było tabel: " + absent.join(", ") +
                         ", więc w księdze są one teraz puste.";
        try {
            // A failure here adds a note and no more, since the data are already in the book.
            save_settings(target, PredecessorFolder{typed});
        } catch (const Error& error) {
            notes << "Nie udało się zapamiętać katalogu źródłowego na następny import.\n" + error.text();
        }
        // A note beside the first one turns the message into a warning: with tables absent and the
        // folder saved there are two notes, so the warning icon is shown.
        ui::message(notes.join("\n\n"), "OPERACJA ZAKOŃCZONA", 0,
                    notes.size() == 1 ? ui::Icon::information : ui::Icon::warning);
        accept();
    }

    /// Between choosing and importing: the buttons go, the fields cannot be changed, and the caption names the
    /// source as the user typed it.
    void show_importing(const QString& typed, bool importing)
    {
        // The text is put aside before the steps overwrite the field, and the call with false
        // brings it back, so a call with true has to come first.
        if (importing)
            source_typed_ = source_->value();
        else
            source_->set_value(source_typed_);
        progress_->setText(importing ? "Poczekaj chwilę - trwa import danych..." : question);
        for (QWidget* button : std::initializer_list<QWidget*>{import_, end_, find_})
            button->setVisible(!importing);
        source_->read_only(importing);
        year_->setReadOnly(importing);
        source_caption_->setText(importing ? "Pliki - Import danych z katalogu: " + typed : source_caption);
        repaint();
    }

    const WorkingRoot& root_;
    const Paths& paths_;
    const Clock& clock_;
    QString source_typed_;
    ui::Label* source_caption_ = ui::label("lab_stary", source_caption);
    ui::TextField* source_ = ui::text_field("pole_stary", 250);
    ui::Button* find_ = ui::button("bt_find", "Przeglądaj...", [this] { browse(); });
    ui::Spinner* year_ = ui::spinner("sp_rok", 1900, 2100, 1900);
    ui::TextField* target_ = ui::text_field("pole_nowy", 250)->read_only();
    ui::OptionGroup* letters_ = ui::option_group(
        "OptionGroup1", {" w formacie Latin-2 (jeśli pracowałeś w środowisku Windows to pewnie tak)",
                         " w formacie Mazowia (mało prawdopodobne ale...)",
                         " wcale nie miałem bo nie wiedziałem, że można je mieć (lub miałem marną drukarkę)"});
    ui::Label* progress_ = ui::label("Label2", question)->bold();
    ui::Button* import_ = ui::button("bt_imp", "TAK - import", [this] { import(); })->enabled(false);
    ui::Button* end_ = ui::button("bt_end", "REZYGNACJA", [this] { reject(); });
};

} // namespace

void imp_qal(Context& context)
{
    // The dialog is a temporary that lives until run() has returned, so the references that it
    // holds into the context stay valid.
    ImpQal(context.root, context.paths, context.clock).run();
}

} // namespace qal
