#pragma once

#include "ledger/ui/options_page.h"

namespace qal {

class Book;
class Companions;
class Paths;
struct GeneralSettings;

/// The options group that names the sibling systems' registers, their account groups and the companions' folder.
OptionsGroup* sibling_register_group(const Book& book, GeneralSettings& general, const Paths& paths,
                                     const Companions& companions);

} // namespace qal
