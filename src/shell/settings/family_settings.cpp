/*
 * Gathers values that neighbouring programs keep in a user's folder, and converts service
 * passwords between their kept and their plain form.
 */
#include "shell/settings/family_settings.h"

#include "platform/system/secrets.h"

namespace qal {

std::map<QString, Value> read_user_files(const QString& folder)
{
    std::map<QString, Value> values;
    // A file that yields no values counts as empty, so the others are still read.
    for (const char* file : {"FISK.MEM", "VEK.MEM", "LOGO.MEM"})
        for (const auto& [name, value] : read_settings_values(path_in(folder, file)).value_or(SettingsValues()))
            values[name] = value;
    return values;
}

QString crypt_wis(const UserSecrets& secrets, const QString& password)
{
    // Protecting twice would make one `reveal` insufficient, so a protected text passes unchanged.
    return UserSecrets::is_protected(password) ? password : secrets.protect(password);
}

std::optional<QString> decrypt_wis(const UserSecrets& secrets, const QString& kept)
{
    // A password still kept in clear is returned as it stands.
    return UserSecrets::is_protected(kept) ? secrets.reveal(kept) : kept;
}

} // namespace qal
