#pragma once

#include "dormant/ui/dormant_console.h"
#include "ledger/sibling_register.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "shell/family/family_store.h"

#include <csignal>
#include <sys/resource.h>

namespace qal {

/// A developer at the console with the service system's register of employees on drive c: and the family's store of
/// the working root at hand.
class ScheduleConsole : public DormantConsole {
protected:
    /// Writes the sibling's employees and opens the console with the register's folder named on the options page.
    void open_with_staff(const std::vector<SiblingStaff>& staff)
    {
        make_folder(drive_c("wud"));
        replace_file(drive_c("wud/WUD.DBC"), {});
        write_dbf(drive_c("wud/PRAC.DBF"), staff);
        year_settings.std_cent_pth2 = "c:\\wud";
        open_console();
    }

    /// The store as another copy of the program sees it.
    FamilyStore& store()
    {
        if (!store_)
            store_ = std::make_unique<FamilyStore>(context().root.p_main);
        return *store_;
    }

    /// Until the result goes out of scope no file can grow beyond its first bytes, as on a full disk.
    static auto full_disk()
    {
        signal(SIGXFSZ, SIG_IGN);
        rlimit usual;
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{512, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        return std::shared_ptr<void>(nullptr, [usual](void*) { setrlimit(RLIMIT_FSIZE, &usual); });
    }

private:
    std::unique_ptr<FamilyStore> store_;
};

} // namespace qal
