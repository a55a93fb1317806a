/*
 * Puts two buttons on the options page that run game1 and game2. Their handlers keep a reference
 * to the context's clock, which therefore has to outlive the group.
 */
#include "crm/games/ui/games_group.h"

#include "crm/games/ui/games.h"
#include "ledger/ui/main_window.h"
#include "shell/context.h"

namespace qal {
namespace {

class GamesGroup : public OptionsGroup {
public:
    explicit GamesGroup(const Clock& clock) : OptionsGroup("grp_gry")
    {
        set_group("Rozrywka",
                  ui::row({ui::button("bt_game1", "Biorytmy", [&clock] { game1(clock); }),
                           ui::button("bt_game2", "Powinowactwa", [&clock] { game2(clock); }), ui::stretch()}));
    }
};

} // namespace

OptionsGroup* games_group(MainWindow& window)
{
    return new GamesGroup(window.context().clock);
}

} // namespace qal
