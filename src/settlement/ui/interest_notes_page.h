#pragma once

#include "platform/ui/grid.h"
#include "settlement/ui/note_builder_dialog.h"

namespace qal {

/// The page "Przelewy / Noty odsetkowe": the archives of interest notes and of payment demands, with the way into
/// the note builder.
class InterestNotesPage : public ui::Page {
public:
    InterestNotesPage(const SettlementShare& share, NoteBuffer& buffer);

protected:
    void activated() override;

private:
    class NotesTab;
    class DemandsTab;

    NotesTab* notes_;
    DemandsTab* demands_;
};

} // namespace qal
