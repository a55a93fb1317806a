/*
 * Strings the driver's clicks and keys together into the steps of entering a document; `add_line`
 * expects the station's window to be in front.
 */
#include "support/ui/bookkeeper_test.h"

#include "shell/numbers.h"

namespace qal {

void BookkeeperTest::open_station(int station)
{
    is_open("main_qal") ? activate("main_qal") : open_main_window();
    click("cmd" + strzero(station, 2));
    expect_window("Wprowadzanie nowego dokumentu - stanowisko nr " + QString::number(station));
}

void BookkeeperTest::type_header(const QString& symbol, const QString& number)
{
    fill("pole_symbol", symbol);
    fill("pole_dokument", number);
}

void BookkeeperTest::type_account(const QString& account)
{
    focus("pole_syn");
    // "201-1-5" is typed as 201, Return, 1, Return, 5: Return moves between the segments and none
    // follows the last.
    type(account.split('-').join('\n'));
}

void BookkeeperTest::add_line(const QString& account, const QString& side, const QString& amount)
{
    type_account(account);
    fill("pole_strona", side);
    fill("pole_kwota", amount);
    click("dopisz do listy");
}

} // namespace qal
