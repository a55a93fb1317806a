/*
 * Lets the users of a book be viewed, added, edited, blocked, printed and stripped of their
 * passwords. `sys_kody` takes the book already open or opens one for as long as the dialog runs.
 * The dialog begins with just the password prompt, and `unlock` brings up the list. After that
 * `shown_` holds the record number of the user that the buttons work on, while `mode_` decides
 * whether the fields can be typed into. Changes are written to the book first and then read back,
 * so that grid, labels and buttons agree with what is stored.
 */
#include "shell/ui/users_dialog.h"

#include "platform/store/schema.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/installation.h"
#include "shell/login.h"
#include "shell/sealed_phrase.h"
#include "shell/ui/letterhead.h"
#include "shell/ui/user_form.h"
#include "shell/ui/users_print.h"
#include "shell/user_list.h"

#include <QScreen>

namespace qal {
namespace {

using HelpSlot = std::function<void(const QString& topic)>;

ui::Grid<Kod>* user_grid()
{
    // A blocked user is marked by this suffix and by a darker row; the surname in the record is
    // not touched.
    const auto surname = [](const Kod& user) { return user.nazwisko + (is_blocked(user) ? "  -  blokada" : ""); };
    return ui::grid<Kod>("grid1", {{"Login", 60, &Kod::kod},
                                   {"Imię", 110, &Kod::imie},
                                   {"Nazwisko", 220, surname},
                                   {"Uprawnienia", 120, &Kod::acc_mod},
                                   {"Folder bazowy", 200, &Kod::folder}})
        ->row_style([](const Kod& user) { return is_blocked(user) ? QColor(200, 200, 200) : ui::colour::light_grey; });
}

class GetUsers : public ui::Dialog {
public:
    GetUsers(const PrintedBy& printer, Book& book, const HelpSlot& tev_help)
        : Dialog("get_users", "Definiowanie listy użytkowników systemu "), printer_(printer), book_(book)
    {
        general_password_->setStyleSheet("lineedit-password-character: 35"); // "#"
        // Tab is caught as well, so leaving the field by keyboard checks the password just as
        // Enter does.
        general_password_->on_enter([this] { unlock(); })->on_key(Qt::Key_Tab, [this] { unlock(); });
        users_->on_select([this](const Kod& user) { show_user(user); });
        users_->setMinimumHeight(160);
        form_->set_value({});
        set_mode(Mode::browsing);

        ui::Button* help =
            tev_help ? ui::button("bt_help", "?", [tev_help] { tev_help("HASLA"); })->compact() : nullptr;
        list_ = ui::panel("pg_lista",
                          ui::column({
                              ui::grow(users_),
                              ui::row({who_, ui::space(), last_login_, ui::stretch(), password_state_}),
                              form_,
                              ui::row({save_, add_, edit_, clear_password_, block_, ui::stretch(),
                                       ui::button("bt_druk", "Wydrukuj", [this] { print_users(printer_, book_); }),
                                       help, ui::button("bt_end", "Zakończ", [this] { reject(); })}),
                          }));
        list_->hide();
        set_content(ui::column({ui::row({prompt_, general_password_}), ui::grow(list_)}));
        setMinimumWidth(420);
    }

private:
    // `save` chooses between adding and editing by this mode and not by `shown_`, because typing
    // an existing login while adding sets `shown_` too.
    enum class Mode { browsing, adding, editing };

    /// The user whose fields are shown, as stored now.
    std::optional<Kod> shown() const { return shown_ ? book_.record(KODY, *shown_) : std::nullopt; }

    void unlock()
    {
        // Once the list is up there is nothing left to unlock, and the steps below must not run
        // again.
        if (list_->isVisible())
            return;
        // Spaces around the typed text are ignored. A mismatch closes the whole dialog instead of
        // asking again.
        if (!begins_with_phrase(general_password_->value().trimmed(), printer_.installation.line_haslo))
            return reject();

        // Must come before the query, so that the list does not start with the user being dropped.
        drop_nameless_user(book_);
        users_->set_query(book_.rows(kody));
        list_->show();
        // Focus moves to a visible button before the password field is hidden; otherwise the
        // toolkit would choose where it goes.
        add_->focus();
        prompt_->hide();
        general_password_->hide();
        // On a free area of 1920 by 1040 this puts the top left corner at about 570, 220.
        QRect place(0, 0, 780, 600);
        place.moveCenter(screen()->availableGeometry().center());
        setGeometry(place);
    }

    void set_mode(Mode mode)
    {
        mode_ = mode;
        const bool browsing = mode == Mode::browsing;
        form_->set_editable(!browsing);
        add_->enabled(browsing);
        // Reads `shown_`, so `point_at` has to run before `set_mode`, as it does in `show_user`.
        edit_->enabled(browsing && shown_);
        save_->enabled(!browsing);
    }

    /// Makes a user, or nobody, the one that the buttons work on.
    void point_at(const std::optional<Kod>& user)
    {
        // The number is kept and not the record, so `shown` reads the current state from the book
        // and no copy can go stale.
        shown_ = user ? std::optional(user->recno) : std::nullopt;
        const bool has_password = user && !is_blank(user->pasword);
        who_->setText(user ? user->imie + ' ' + user->nazwisko : QString());
        last_login_->setText(!user ? QString()
                                   : "ostatnie logowanie: " +
                                         (user->log_in.is_empty() ? "brak danych" : user->log_in.text()));
        password_state_->setText(!user ? "" : has_password ? "ma swoje hasło" : "nie ma hasła");
        // These two buttons follow the user and not the mode. With nobody shown both are off,
        // which is what lets their handlers use `*shown_` without a test.
        clear_password_->enabled(has_password);
        block_->enabled(user.has_value());
    }

    void show_user(const Kod& user)
    {
        point_at(user);
        form_->set_value(user);
        set_mode(Mode::browsing);
    }

    void start_adding()
    {
        // Nobody is pointed at when adding begins, so the password and block buttons are off until
        // a typed login matches a user.
        point_at({});
        form_->set_value(new_user());
        set_mode(Mode::adding);
        focus("pole_ident");
    }

    void start_editing()
    {
        set_mode(Mode::editing);
        focus("pole_imie");
    }

    void look_up()
    {
        // Runs on each keystroke in the login. A match makes that user the current one and fills
        // the other fields from the record; without a match nobody is current and those fields
        // fall back to a new user's defaults.
        const auto user = find_user(book_, form_->value().kod);
        if (user)
            users_->go_to(*user);
        point_at(user);
        form_->set_details(user.value_or(new_user()));
    }

    void save()
    {
        if (mode_ == Mode::adding) {
            // There are three outcomes. Success points `shown_` at the new record; a refusal that
            // names a field returns below with adding still on; a refusal without a field goes on
            // to reload the list and returns to browsing.
            const auto added = add_user(book_, form_->value());
            if (added)
                shown_ = added->recno;
            else
                refuse(added.refusal());
            // Only the login is missing, so what was typed stays.
            if (!added && !added.refusal().field.is_empty())
                return;
        } else if (shown_) {
            edit_user(book_, *shown_, form_->value());
        }
        users_->focus();
        // Reloading comes before `shown`, so the grid already holds the change when the form is
        // filled again. If the record cannot be found, just the mode is reset.
        reload_list();
        if (const auto user = shown())
            show_user(*user);
        else
            set_mode(Mode::browsing);
    }

    void forget_password()
    {
        clear_password(book_, *shown_);
        reload_list();
    }

    void block()
    {
        block_user(book_, *shown_);
        // `reload_list` does not fill the form itself, so the rights field is brought into line
        // here.
        form_->set_rights(blocked_mark);
        reload_list();
    }

    void reload_list()
    {
        users_->set_query(book_.rows(kody), ui::Place::keep);
        // Read again after the write. If the record is gone, `point_at` gets nobody and turns the
        // buttons off.
        const auto user = shown();
        if (user)
            users_->go_to(*user);
        point_at(user);
    }

    // Cash desk 1 is preset; the other fields keep the defaults of `Kod`.
    static Kod new_user() { return {.kasa = 1}; }

    const PrintedBy printer_;
    // Borrowed: the book must stay open for as long as the dialog exists.
    Book& book_;
    Mode mode_ = Mode::browsing;
    std::optional<RecordNo> shown_;

    ui::Label* prompt_ = ui::label("lab_haslo", "Podaj hasło ogólne i wciśnij Enter");
    ui::TextField* general_password_ = ui::password_field("pole_haslo_ogolne", 4)->upper_case()->chars_wide(7);
    QWidget* list_ = nullptr;
    ui::Grid<Kod>* users_ = user_grid();
    ui::Label* who_ = ui::label("lab_kto")->bold();
    ui::Label* last_login_ = ui::label("lab_log");
    ui::Label* password_state_ = ui::label("lab_info");
    UserForm* form_ = new UserForm([this] { look_up(); });
    ui::Button* add_ = ui::button("bt_nowy", "Dopisz nowego", [this] { start_adding(); });
    ui::Button* edit_ = ui::button("bt_edit", "Edytuj", [this] { start_editing(); });
    ui::Button* save_ = ui::button("bt_zapisz", "Zapisz do bazy", [this] { save(); });
    ui::Button* clear_password_ = ui::button("bt_haslo", "Usuń hasło", [this] { forget_password(); })->enabled(false);
    ui::Button* block_ = ui::button("bt_blokada", "BLOKADA", [this] { block(); })->enabled(false);
};

std::optional<Book> open_for_users(const QString& folder)
{
    try {
        std::optional<Book> book;
        // The book is opened inside the condition, once its folder is known to hold one. A missing
        // book and a book without the users' table both lead to the message below.
        if (Book::exists(folder) && has_table(book.emplace(folder), KODY.name))
            return book;
        ui::message("Skorzystaj z opcji 'weryfikacja struktur', baza danych nie została zbudowana...",
                    "Folder roboczy: " + folder, 5, ui::Icon::warning);
    } catch (const Error& error) {
        // Damage is passed on, since `Shell::handle_error` answers it with a repair. Other errors
        // are reported here, and the caller gets no book.
        if (error.kind() == ErrorKind::damaged)
            throw;
        ui::message(nic_z_tego("Nie udało się otworzyć pliku haseł w lokalizacji: " + folder));
    }
    return std::nullopt;
}

} // namespace

void sys_kody(const PrintedBy& printer, Book* open_book, const QString& folder, const HelpSlot& tev_help)
{
    // A book opened here lives until the end of the `else if` branch and so outlasts the dialog.
    // If none could be opened, the user has already been told and no dialog appears.
    if (open_book)
        GetUsers(printer, *open_book, tev_help).run();
    else if (auto book = open_for_users(folder))
        GetUsers(printer, *book, tev_help).run();
}

} // namespace qal
