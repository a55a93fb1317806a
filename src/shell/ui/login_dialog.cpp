/*
 * Asks for a login and password and hands back the user, who is nobody unless the login was
 * accepted. Leaving the login field looks the person up and shows the name; confirming passes the
 * fields to `log_in`, whose outcome decides whether the dialog closes, starts over or asks for the
 * password a second time. `user_` is set in the accepted branch alone, so `log_in_to` can return
 * it without looking at how the dialog ended.
 */
#include "shell/ui/login_dialog.h"

#include "platform/ui/kit.h"
#include "platform/values/text.h"
#include "shell/context.h"
#include "shell/identity.h"
#include "shell/login.h"

#include <QPainter>

namespace qal {
namespace {

constexpr int password_width = 40;
constexpr auto unknown_name = "nieznany użytkownik...";

/// Backspace in the field moves on once there is nothing left to erase.
ui::TextField* secret_field(const QString& name, int width)
{
    auto* field = ui::password_field(name, width)->chars_wide(24);
    return field->on_key(Qt::Key_Backspace,
                         [field] { field->text().isEmpty() ? field->move_on() : field->backspace(); });
}

class GetUser : public ui::Dialog {
public:
    GetUser(Book& book, const Clock& clock, const Paths& paths)
        : Dialog("get_user", QString("Logowanie użytkownika systemu ") + glob_sys), book_(book), clock_(clock),
          daily_(paths, clock.today())
    {
        // Some window managers give every window with a title bar its close, minimise and maximise buttons, none of
        // which the login may have: the dialog has no bar, and carries its title itself.
        setWindowFlags(windowType() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // The login remembered for today, if there is one, is filled in, which leaves just the
        // password to type.
        login_->with(daily_.read())->on_leave([this] { look_up(); });
        set_content(ui::column({
            ui::label("lab_tytul", windowTitle())->bold()->centred(),
            ui::separator(),
            ui::form({{"Login", login_}, {"Hasło", password_}, {repeat_caption_, repeat_}}),
            name_,
            ui::row({ui::stretch(), ui::button("bt_ok", "Zatwierdź...", [this] { confirm(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        setMinimumWidth(360);
    }

    /// Who logged in; nobody unless the dialog was accepted.
    const User& user() const { return user_; }

private:
    void look_up()
    {
        const auto user = find_user(book_, login_->value());
        name_->setText(user ? user->imie.trimmed() + ' ' + user->nazwisko.trimmed() : unknown_name);
        // Turns a blocked user away as soon as the login field is left; `confirm` covers the block
        // that `log_in` itself reports.
        if (user && is_blocked(*user))
            turn_away_blocked();
    }

    void confirm()
    {
        if (is_blank(login_->value()) || is_blank(password_->value()))
            return refuse({"Musisz podać identyfikator i hasło... (jeśli nie znasz, wciśnij ESC)", "Nic z tego"},
                          login_);

        // The repeat is empty until `ask_to_repeat` has shown its field; the next confirmation
        // then sends both passwords together.
        const Login login = log_in(book_, clock_, {login_->value(), password_->value(), repeat_->value()});
        switch (login.outcome) {
        case Login::Outcome::accepted:
            // `user_` stays nobody if the accepted user does not count as logged in, yet the login
            // is remembered for the day either way.
            user_ = login.user.logged_in() ? login.user : User{};
            daily_.remember(login.user.has_user);
            return accept();
        case Login::Outcome::unknown_user:
            return start_again();
        case Login::Outcome::blocked:
            return turn_away_blocked();
        case Login::Outcome::repeat_password:
            return ask_to_repeat();
        // One wrong password ends the dialog and also drops the remembered login, so the next
        // dialog does not offer it.
        case Login::Outcome::wrong_password:
            ui::message("Wiesz co... włamywaczu? ...spadaj! :)", "Błędne hasło...", 0, ui::Icon::stop);
            daily_.forget();
            return reject();
        }
    }

    void start_again()
    {
        name_->setText(unknown_name);
        for (ui::TextField* field : {login_, password_, repeat_})
            field->set_value({});
        login_->focus();
    }

    void ask_to_repeat()
    {
        // The field is cleared on each request, so a repeat that is asked for again is typed from
        // scratch.
        repeat_caption_->shown(true);
        repeat_->shown(true)->with(QString())->focus();
    }

    void turn_away_blocked()
    {
        refuse(nic_z_tego("Twój identyfikator został zablokowany przez administratora..."));
        reject();
    }

    // Stands in for the missing window frame. A one-pixel outline reaches one pixel past the
    // rectangle's size, hence the -1: a window 360 pixels wide gets its outline in columns 0 to
    // 359.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawRect(rect().adjusted(0, 0, -1, -1)); }

    Book& book_;
    const Clock& clock_;
    const DailyLogin daily_;
    User user_;
    ui::TextField* login_ = secret_field("pole_ident", 4)->upper_case();
    ui::TextField* password_ = secret_field("pole_haslo", password_width);
    ui::Label* repeat_caption_ = ui::label("lab_haslo2", "Powtórz hasło")->shown(false);
    ui::TextField* repeat_ = secret_field("pole_haslo2", password_width)->shown(false);
    ui::Label* name_ = ui::label("lab_nazwisko", "..................")->bold()->centred();
};

} // namespace

void get_user(Context& context)
{
    // Cleared first, so that nobody counts as logged in while the dialog is up or if it throws.
    context.user = {};
    context.user = log_in_to(context.book(), context.clock, context.paths);
}

User log_in_to(Book& book, const Clock& clock, const Paths& paths)
{
    GetUser dialog(book, clock, paths);
    dialog.run();
    return dialog.user();
}

} // namespace qal
