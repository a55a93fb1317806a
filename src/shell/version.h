#pragma once

#include "platform/values/result.h"
#include "shell/identity.h"

namespace qal {

class SettingsMembers;

/// The version of the program that last verified a year's book. The default one is this program's.
struct BookVersion {
    static constexpr auto file_name = "VERSION.MEM";

    QString ver_nr = ap_ver;
    QString ver_dat = ap_ver_data;
    QString ver_sys = glob_sys;
    QString ver_opis = ap_opis;

    void members(SettingsMembers& member);
};

/// Marks a year folder as verified by this program.
void stamp_version(const QString& year_folder);

/// Refuses a book that this series of versions has not verified; within the series the stamp is brought up to date.
Result<> check_ver(const QString& year_folder);

} // namespace qal
