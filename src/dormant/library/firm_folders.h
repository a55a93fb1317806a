#pragma once

#include "platform/values/result.h"
#include "shell/family/firm_folders.h"

namespace qal {

class FamilyStore;
class Paths;

/// The folder as the list keeps it: trimmed, and one trailing mark such as a backslash cut off.
QString listed_folder(const QString& typed);

/// Adds a new working folder to the list, making it on disk when it is missing, and gives back its real path, the
/// new working root. Refused when the folder is empty, when it is a listed one or a parent of one (a sub-folder of a
/// listed one is accepted), when it cannot be made, or when the store cannot be written, naming the store's file;
/// a refused folder is not left made. A relative folder is seen from `base`; the row keeps the folder as typed.
Result<QString> add_firm_folder(FamilyStore& store, const Paths& paths, const QString& base, FirmFolder folder);

/// Gives a listed folder the name and address lines of `corrected`; the folder itself stays. Refused, naming the
/// store's file, when that cannot be written.
Result<> correct_firm_folder(FamilyStore& store, RecordNo recno, const FirmFolder& corrected);

/// Takes a folder off the list, leaving it on disk. Refused, naming the store's file, when that cannot be written.
Result<> remove_firm_folder(FamilyStore& store, RecordNo recno);

} // namespace qal
