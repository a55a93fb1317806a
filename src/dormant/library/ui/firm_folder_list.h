#pragma once

#include <QString>

#include <optional>

namespace qal {

class FamilyStore;
class Paths;

/// The list of working folders of the program's copies, over the family's table `FOLD`: new folders are made on disk
/// and listed, listed ones corrected or taken off the list. The working root that the last "Gotowe" made, if any;
/// `p_main` is the root from which a relative folder is seen, `line_biuro` opens the address lines at once.
std::optional<QString> new_fold(FamilyStore& store, const Paths& paths, const QString& p_main, bool line_biuro);

} // namespace qal
