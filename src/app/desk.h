#pragma once

#include "crm/tasks/ui/crm_windows.h"
#include "exchange/bank/ui/bank_window.h"
#include "ledger/ui/main_window.h"
#include "posting/ui/station_window.h"
#include "shell/console.h"
#include "shell/ui/shell.h"

namespace qal {

/// What lives exactly as long as an open book: its windows, and whatever they share between subsystems.
class Desk : public BookWindows {
public:
    explicit Desk(Shell& owner);

    void open_main_window() override;
    bool any_open() const override;
    void bring_forward() override;

    Shell& shell;
    Context& context;
    MainWindowSlots plugs;
    ConsoleProcedures procedures; ///< what the console calls by name
    StationWindows stations{context};
    ui::Single<BankWindow> bank_window; ///< beside the stations, which open it
    CrmWindows crm;                     ///< the closing windows of tasks and the lists of an account's records
    /// Last, so that it goes before all that its pages refer to.
    ui::Single<MainWindow> main_window;
};

// Each subsystem fills its slots of the main window in its own wire_*.cpp.

/// The login, the fiscal year, the console and the end of work.
void wire_shell(Desk& desk);
/// The accounts page and the account editor.
void wire_ledger(Desk& desk);
/// The page of the VAT registers.
void wire_vat(Desk& desk);
/// The page of the audit files, and the earlier generator that only the console opens.
void wire_jpk(Desk& desk);
/// The settlements page.
void wire_settlement(Desk& desk);
/// The current reports and the chart printouts.
void wire_reports(Desk& desk);
/// The algorithms page.
void wire_algorithms(Desk& desk);
/// The station windows and the dictionaries of posting.
void wire_posting(Desk& desk);
/// The exchange tools of "Opcje dodatkowe" and the bank-statement window.
void wire_exchange(Desk& desk);
/// The CRM page and an account's CRM records.
void wire_crm(Desk& desk);
/// The family's links to the world outside that only the console reaches: FTP, mail, the fiscal printer, printers.
void wire_dormant_links(Desk& desk);
/// The dormant family modules and the developer's forms, which only the console opens.
void wire_dormant(Desk& desk);
/// The CRM's groups of "Opcje dodatkowe".
void wire_crm_options(Desk& desk);

} // namespace qal
