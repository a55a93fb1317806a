/*
 * Connects the accounts page and the account editor to the main window, and the ledger's
 * procedures to the console.
 */
#include "app/desk.h"
#include "ledger/console_procedures.h"
#include "ledger/recoding.h"
#include "ledger/ui/account_editor.h"
#include "ledger/ui/accounts_page.h"
#include "shell/context.h"

namespace qal {

void wire_ledger(Desk& desk)
{
    desk.plugs.accounts = [](MainWindow& window) { return new AccountsPage(window); };
    desk.plugs.edit_account = [&desk](const Account& account) { nowe_konto(desk.context, account); };
    // The caller's letters go straight to recode_book, and its result goes back to the caller.
    desk.procedures.add("cnv_bazy_pl",
                        [&desk](const QString& letters) { return recode_book(desk.context.book(), letters); });
    add_ledger_procedures(desk.procedures, desk.context);
}

} // namespace qal
