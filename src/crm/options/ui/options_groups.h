#pragma once

namespace qal {

class MainWindow;
class OptionsGroup;

/// The CRM room's part of "Opcje dodatkowe": "Kategorie CRM", "Opis zdarzenia" with the hidden clean-up of card
/// payments, the contractor list for the family's other programs, and the removal of the lines entered in a period.
OptionsGroup* crm_options_group(MainWindow& window);

} // namespace qal
