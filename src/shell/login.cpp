/*
 * Checks typed credentials against the user table and remembers the day's last login in a small
 * file. An attempt is judged on a first reading of the user's row, then the row is read and
 * checked again inside a write transaction before the digest and login time are stored. Passwords
 * are trimmed and put in capitals before they are compared or digested. The daily file lies
 * outside the book.
 */
#include "shell/login.h"

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/system/secrets.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shell/book.h"

#include <QFile>

namespace qal {
namespace {

QString normalised(const QString& typed)
{
    return upper(typed.trimmed());
}

User user_of(const Kod& row)
{
    return {.has_user = row.kod,
            .has_imie = row.imie,
            .has_nazwisko = row.nazwisko,
            .has_prac = row.nr_prac,
            .has_status = row.acc_mod,
            .has_magazyn = row.katalog,
            .has_folder = base_folder(row.folder),
            .has_fol_prt = row.folder_prt};
}

#define DAILY_MEMBERS(MEMBER, MEMBER_AS) MEMBER(day_has_login, QString)

struct DailyFile {
    QAL_SETTINGS(DAILY_MEMBERS)
};

} // namespace

std::optional<Kod> find_user(const Book& book, const QString& login)
{
    return is_blank(login) ? std::nullopt : book.rows(kody).key(normalised(login)).first();
}

bool is_blocked(const Kod& user)
{
    return user.acc_mod.contains(blocked_mark);
}

QString base_folder(const QString& typed)
{
    // Only inner blanks count after trimming: " c:\dane " is kept as "c:\dane", while "c:\my data"
    // falls back to the default folder.
    const QString folder = typed.trimmed();
    return folder.isEmpty() || folder.contains(u' ') ? User{}.has_folder : folder;
}

bool decr_pas(const QString& typed, const QString& stored)
{
    // A digest is made from the normalised password, so the typed one must be normalised in the
    // same way before the check.
    return is_password_digest(stored) ? password_matches(normalised(typed), stored)
                                      : normalised(typed) == normalised(stored);
}

Login log_in(Book& book, const Clock& clock, const Credentials& typed)
{
    using enum Login::Outcome;
    const auto seen = find_user(book, typed.login);
    if (!seen)
        return {unknown_user};
    if (is_blocked(*seen))
        return {blocked};
    const bool has_password = !is_blank(seen->pasword);
    // A blank password is refused even for a user who has none yet.
    if (is_blank(typed.password) || (has_password && !decr_pas(typed.password, seen->pasword)))
        return {wrong_password};
    if (!has_password && typed.repeated.trimmed() != typed.password.trimmed())
        return {repeat_password};
    // Digests are slow on purpose, so they are made and compared before other copies are held up.
    const QString digest =
        is_password_digest(seen->pasword) ? seen->pasword : password_digest(normalised(typed.password));

    Transaction transaction = book.write();
    auto row = find_user(book, typed.login);
    // Another copy may have changed or removed the user while the digest was being made, and then
    // the check above no longer holds.
    if (!row || row->pasword != seen->pasword)
        return {wrong_password};
    if (is_blocked(*row))
        return {blocked};
    row->pasword = digest;
    row->log_in = clock.now();
    book.update(KODY, *row);
    transaction.commit();
    return {accepted, user_of(*row)};
}

DailyLogin::DailyLogin(const Paths& paths, Date today)
    : folder_(paths.resolve("c:\\orvane\\logs", {})), file_(path_in(folder_, today.compact() + ".has"))
{
}

QString DailyLogin::read() const
try {
    DailyFile daily;
    restore_settings_file(file_, daily);
    return daily.day_has_login;
} catch (const Error&) {
    return {};
}

void DailyLogin::remember(const QString& login) const
try {
    if (!folder_exists(folder_))
        return;
    // Today's file goes too, since the pattern spares no date; the save below writes it anew.
    for (const FileEntry& file : list_files(folder_, "*.has"))
        remove_file(file.path);
    save_settings_file(file_, DailyFile{login.trimmed()});
} catch (const Error&) {
    // QFile::remove reports failure by its return value, so this handler throws nothing itself.
    forget();
}

void DailyLogin::forget() const
{
    QFile::remove(file_);
}

} // namespace qal
