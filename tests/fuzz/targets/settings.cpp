/*
 * Writes the input out as a settings file and, when it can be read at all, restores it into six
 * unrelated kinds of settings, so that each kind also meets entries meant for the others.
 */
#include "platform/files/settings.h"
#include "exchange/bank/bank_settings.h"
#include "fuzz/fuzz_target.h"
#include "reports/algorithm_files.h"
#include "shell/settings/exchange_settings.h"
#include "shell/settings/general_settings.h"
#include "shell/settings/root_settings.h"
#include "shell/settings/settlement_settings.h"

using namespace qal;

// A settings file, taken into families of texts, numbers, dates, flags and arrays of them.
QAL_FUZZ_TARGET(settings)
{
    const QString path = fuzz::as_file("STD.MEM", input);
    if (!read_settings_values(path))
        return;
    // Each kind starts from a fresh object, so nothing restored into one carries over.
    GeneralSettings general;
    restore_settings_file(path, general);
    BankSettings bank;
    restore_settings_file(path, bank);
    SettlementSettings settlement;
    restore_settings_file(path, settlement);
    BankCurrencies currencies;
    restore_settings_file(path, currencies);
    MarkingsMap markings;
    restore_settings_file(path, markings);
    AlgorithmParameters parameters;
    restore_settings_file(path, parameters);
}
