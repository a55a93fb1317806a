#pragma once

#include "dormant/ui/dormant_console.h"
#include "ledger/sibling_register.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "shell/family/family_store.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace qal {

/// A developer at the console with the sibling systems' registers on drive c: and the family's store of the working
/// root at hand.
class ScheduleConsole : public DormantConsole {
protected:
    /// Writes the service system's employees, whose folder the options page will name.
    void install_staff(const std::vector<SiblingStaff>& staff)
    {
        make_folder(drive_c("wud"));
        replace_file(drive_c("wud/WUD.DBC"), {});
        write_dbf(drive_c("wud/PRAC.DBF"), staff);
        year_settings.std_cent_pth2 = "c:\\wud";
    }

    /// Writes the invoicing system's customers, whose folder the options page will name.
    void install_customers(const std::vector<SiblingCard>& customers)
    {
        make_folder(drive_c("hob"));
        replace_file(drive_c("hob/TEV.DBC"), {});
        write_dbf(drive_c("hob/ODBIORCY.DBF"), customers);
        write_dbf(drive_c("hob/DOSTAWCY.DBF"), std::vector<SiblingCard>{});
        year_settings.std_cent_pth = "c:\\hob";
    }

    void open_with_staff(const std::vector<SiblingStaff>& staff)
    {
        install_staff(staff);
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

    /// Until the result goes out of scope nothing in the working root can be written: its modes say so, and a process
    /// of root, whom modes do not stop, acts as nobody meanwhile.
    auto read_only_root()
    {
        namespace fs = std::filesystem;
        const fs::path root = context().root.p_main.toStdString();
        std::vector<std::pair<fs::path, fs::perms>> kept;
        for (const fs::path& path : {root, fs::path(FamilyStore::file_in(context().root.p_main).toStdString())}) {
            kept.emplace_back(path, fs::status(path).permissions());
            fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        }
        constexpr uid_t nobody = 65534;
        const bool as_root = getuid() == 0;
        EXPECT_TRUE(!as_root || setresuid(nobody, nobody, 0) == 0);
        return std::shared_ptr<void>(nullptr, [kept, as_root](void*) {
            EXPECT_TRUE(!as_root || setresuid(0, 0, 0) == 0);
            for (const auto& [path, permissions] : kept)
                fs::permissions(path, permissions);
        });
    }

private:
    std::unique_ptr<FamilyStore> store_;
};

} // namespace qal
