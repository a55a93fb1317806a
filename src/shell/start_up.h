#pragma once

#include "platform/files/settings_family.h"
#include "platform/values/result.h"

namespace qal {

struct Context;
struct Installation;
struct WorkingRoot;

#define WIN_QAL_MEMBERS(MEMBER, MEMBER_AS) \
    MEMBER(sys_dir, QString) /* as typed; relative: seen from the launch folder */

/// The file of the launch folder that names the working root.
struct RootPointer {
    static constexpr auto file_name = "WIN_QAL.MEM";

    QAL_SETTINGS(WIN_QAL_MEMBERS)
};

/// Reads the launch folder's installation settings and returns the working root as typed; empty on a first launch.
QString read_launch_folder(Context& context);

/// Makes `typed` the working root of the next start, and leaves the installation settings beside it to be edited.
void point_to_working_root(const WorkingRoot& root, const Installation& installation, const QString& typed);

/// Finds the years of the working root, making the root and this year's folder when they are missing.
Result<> enter_working_root(Context& context, const QString& typed);

/// Reads what holds for every year: the companies, the VAT rates and the root's settings.
void comm_ini(Context& context);

} // namespace qal
