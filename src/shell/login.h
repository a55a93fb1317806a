#pragma once

#include "platform/values/clock.h"
#include "shell/tables/users.h"
#include "shell/user.h"

namespace qal {

class Book;
class Paths;

/// The word that stands in a blocked user's rights.
inline constexpr const char* blocked_mark = "BLOKADA";

/// The user of a login typed in any letter case; nobody has the empty login.
std::optional<Kod> find_user(const Book& book, const QString& login);
/// The word holds the letters A, D and O, so a user who has it anywhere in the rights must never get in.
bool is_blocked(const Kod& user);
/// A user's base folder as it is stored and used: c:\ in place of an empty one or one with a blank inside.
QString base_folder(const QString& typed);
/// The typed password matches a digest, or a record in clear, whatever its letter case and surrounding blanks.
bool decr_pas(const QString& typed, const QString& stored);

/// What was typed into the login dialog.
struct Credentials {
    QString login;
    QString password;
    QString repeated; ///< counts only for a user who has no password yet
};

/// How an attempt to log in ended.
struct Login {
    enum class Outcome { accepted, unknown_user, blocked, repeat_password, wrong_password };

    Outcome outcome;
    User user; ///< nobody unless accepted
};

/// Checks the credentials and notes the login. A first password, or one found in clear, is stored as a digest.
Login log_in(Book& book, const Clock& clock, const Credentials& typed);

/// The last login of the day on this computer, kept only where the folder c:\orvane\logs exists. It is a convenience,
/// so a file that cannot be read or written never stands in a user's way.
class DailyLogin {
public:
    DailyLogin(const Paths& paths, Date today);

    /// Today's login; empty when there is none.
    QString read() const;
    /// Makes this today's login and drops the files of other days.
    void remember(const QString& login) const;
    /// Drops today's file.
    void forget() const;

private:
    QString folder_;
    QString file_;
};

} // namespace qal
