/*
 * Maps invoice sources to their account keys, reads the encryption word and assembles a year's
 * transfer settings. Loading goes from computed defaults to the one-shot file and then the year's
 * file, so the later source wins.
 */
#include "shell/settings/exchange_settings.h"

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "shell/settings/family_settings.h"

namespace qal {

std::optional<LinkEncryption> link_encryption_named(const QString& name)
{
    if (name == u"preferowane")
        return LinkEncryption::preferred;
    if (name == u"wymagane")
        return LinkEncryption::required;
    if (name == u"weryfikowane")
        return LinkEncryption::verified;
    // The match is exact, so "Wymagane" or an empty text also ends here, and the caller has to
    // handle having no mode.
    return std::nullopt;
}

void SourceSettings::AccountKeys::operator()(SettingsMembers& member, Accounts& accounts) const
{
    member(contractors, accounts.odb);
    member(QString("imp_net") + suffix, accounts.net);
    member(QString("imp_vat") + suffix, accounts.vat);
}

TransferSettings TransferSettings::load(const QString& year_folder, const FiscalYear& year, const UserSecrets& secrets)
{
    TransferSettings settings;
    // A fiscal year from April 2023 to March 2024 gives "2023", "20230401" and "20240331"; either
    // file may replace these.
    settings.trans_rok = QString::number(year.first.year);
    settings.trans_od = year.first.first_day().compact();
    settings.trans_do = year.last.last_day().compact();

    const QString one_shot = path_in(year_folder, "transfer.mem");
    restore_settings_file(one_shot, settings);
    const bool stored = restore_settings_file(settings_path<TransferSettings>(year_folder), settings);
    // Keeps the password as read while the member takes its protected form. One that was already
    // protected stays equal and causes no rewrite.
    const QString as_found = std::exchange(settings.trans_haslo, crypt_wis(secrets, settings.trans_haslo));
    if (!stored || as_found != settings.trans_haslo)
        save_settings(year_folder, settings);
    remove_file(one_shot);
    return settings;
}

} // namespace qal
