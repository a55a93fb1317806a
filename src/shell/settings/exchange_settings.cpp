#include "shell/settings/exchange_settings.h"

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "shell/settings/family_settings.h"

namespace qal {

void SourceSettings::members(SettingsMembers& member)
{
    const auto accounts = [&](const QString& contractors, const QString& suffix, Accounts& of_type) {
        member(contractors, of_type.odb);
        member("imp_net" + suffix, of_type.net);
        member("imp_vat" + suffix, of_type.vat);
    };
    accounts("imp_dst", "d", purchases);
    const std::pair<QString, Accounts&> types[]{{"", sales},  {"2", type2}, {"4", type4}, {"5", type5}, {"5a", type5a},
                                                {"6", type6}, {"7", type7}, {"8", type8}, {"9", type9}};
    for (const auto& [suffix, of_type] : types)
        accounts("imp_odb" + suffix, suffix, of_type);

    member("imp_plk", imp_plk);
    member("imp_pth", imp_pth);
    int type = 4;
    for (QString& folder : folders)
        member("imp_pth" + QString::number(type++), folder);
}

void MarkingsMap::members(SettingsMembers& member)
{
    member("iw_pth", iw_pth);
    member.numbered("iw_n%1", iw_n);
    member.numbered("iw_k%1", iw_k);
}

TransferSettings TransferSettings::load(const QString& year_folder, const FiscalYear& year, const UserSecrets& secrets)
{
    TransferSettings settings;
    settings.trans_rok = QString::number(year.first.year);
    settings.trans_od = year.first.first_day().compact();
    settings.trans_do = year.last.last_day().compact();

    const QString one_shot = path_in(year_folder, "transfer.mem");
    restore_settings_file(one_shot, settings);
    const bool stored = restore_settings_file(settings_path<TransferSettings>(year_folder), settings);
    const QString as_found = std::exchange(settings.trans_haslo, crypt_wis(secrets, settings.trans_haslo));
    if (!stored || as_found != settings.trans_haslo)
        save_settings(year_folder, settings);
    remove_file(one_shot);
    return settings;
}

void TransferSettings::members(SettingsMembers& member)
{
    member("trans_typ", trans_typ);
    member("trans_serwer", trans_serwer);
    member("trans_baza", trans_baza);
    member("trans_user", trans_user);
    member("trans_haslo", trans_haslo);
    member("trans_pth", trans_pth);
    member("trans_dok", trans_dok);
    member("trans_nr", trans_nr);
    member.numbered("trans_odb%1", trans_odb);
    member.numbered("trans_dst%1", trans_dst);
    member("trans_rok", trans_rok);
    member("trans_od", trans_od);
    member("trans_do", trans_do);
}

} // namespace qal
