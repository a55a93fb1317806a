#include "app/desk.h"
#include "settlement/ui/interest_notes_page.h"
#include "settlement/ui/settlement_share.h"
#include "settlement/ui/settlements_page.h"

namespace qal {

void wire_settlement(Desk& desk)
{
    desk.plugs.settlements = [&desk](Context& context) {
        return new SettlementsPage(SettlementShare::of(context), desk.shell.plugs().tev_help);
    };
    // The note buffer outlives the main window and the book, as long as the program runs.
    desk.plugs.interest_notes = [buffer = std::make_shared<NoteBuffer>()](Context& context) {
        return new InterestNotesPage(SettlementShare::of(context), *buffer);
    };
}

} // namespace qal
