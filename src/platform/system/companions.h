#pragma once

#include "platform/values/result.h"

#include <QString>

namespace qal {

class Paths;

/// A setting that names the folder of a companion: as typed, its default, which stands for our own folder like an
/// empty one, and how it is resolved.
struct CompanionSetting {
    QString typed;
    QString default_typed;
    const Paths& paths;
    QString base; ///< the real folder that a relative path is seen from
};

/// Our own companion programs, which run from one folder only: the running program's own. The settings files that
/// name a folder for one of them lie in the shared year folder, where any user of the book can edit them, so such a
/// folder is only compared with ours and never searched: nobody can make the next user run his program, nor hand it
/// the secret that the companion reads.
class Companions {
public:
    /// The companions beside the running program.
    Companions();
    /// The companions of another folder, as a test keeps its stand-ins.
    explicit Companions(QString folder) : folder_(std::move(folder)) {}

    const QString& folder() const { return folder_; }

    /// The companion `name`, which `setting` may name a folder for; another folder than ours is refused with both
    /// folders named, and a companion that is missing from ours gets `missing`.
    Result<QString> find(const QString& name, const CompanionSetting& setting, Refusal missing) const;

private:
    QString folder_;
};

} // namespace qal
