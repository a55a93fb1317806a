#pragma once

#include "platform/files/settings.h"

// What the family's other programs keep in folders that they share with this one. Nothing here depends on these
// values, so they are read only when the console asks for them.

namespace qal {

class UserSecrets;

#define KONTO_MEMBERS(MEMBER, MEMBER_AS) \
    MEMBER(kk_numer, QString)            \
    MEMBER(kk_regon, QString) MEMBER(kk_pesel, QString) MEMBER_AS(kk_konto, "kk_konto_%1", Texts<3>)

/// The own company's numbers and bank accounts, in the working root.
struct CompanyNumbers {
    static constexpr auto file_name = "KONTO.MEM";

    QAL_SETTINGS(KONTO_MEMBERS)
};

/// The values of FISK.MEM, VEK.MEM and LOGO.MEM in a user's folder; a later file wins. Anybody can write there, so
/// they stay apart from the program's own state whatever their names.
std::map<QString, Value> read_user_files(const QString& folder);

/// The password of an outside service as a settings file keeps it.
QString crypt_wis(const UserSecrets& secrets, const QString& password);
/// That password again; nothing when it was kept for another user of the computer.
std::optional<QString> decrypt_wis(const UserSecrets& secrets, const QString& kept);

} // namespace qal
