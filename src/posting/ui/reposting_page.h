#pragma once

#include "platform/ui/window.h"

namespace qal {

class Book;
struct GeneralSettings;
struct LedgerFlags;

/// The page "Przeksięgowania automatyczne", where the re-posting rules are kept.
ui::Page* make_reposting_page(Book& book, const LedgerFlags& flags, const GeneralSettings& settings);

} // namespace qal
