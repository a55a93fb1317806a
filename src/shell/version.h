#pragma once

#include "platform/files/settings_family.h"
#include "platform/values/result.h"
#include "shell/identity.h"

namespace qal {

#define VERSION_MEMBERS(MEMBER, MEMBER_AS) \
    MEMBER(ver_nr, QString, ap_ver)        \
    MEMBER(ver_dat, QString, ap_ver_data) MEMBER(ver_sys, QString, glob_sys) MEMBER(ver_opis, QString, ap_opis)

/// The version of the program that last verified a year's book. The default one is this program's.
struct BookVersion {
    static constexpr auto file_name = "VERSION.MEM";

    QAL_SETTINGS(VERSION_MEMBERS)
};

/// Marks a year folder as verified by this program.
void stamp_version(const QString& year_folder);

/// Refuses a book that this series of versions has not verified; within the series the stamp is brought up to date.
Result<> check_ver(const QString& year_folder);

} // namespace qal
