/*
 * Keeps a settings file for each kind of bank file, and a separate one for the kind chosen last.
 */
#include "exchange/bank/bank_settings.h"

namespace qal {

StatementKind LastStatementKind::kind() const
{
    // The range is checked before the cast, so 2 gives tab_list while 0 or 7 falls back to mt940.
    return mbnk_typ >= 1 && mbnk_typ <= 3 ? StatementKind(mbnk_typ) : StatementKind::mt940;
}

QString bank_settings_path(const QString& year_folder, StatementKind kind)
{
    return path_in(year_folder, QString("BNK%1.MEM").arg(int(kind)));
}

BankSettings load_bank_settings(const QString& year_folder, StatementKind kind)
{
    BankSettings settings;
    // Loading can therefore write to the year folder, and a failure to save surfaces from here.
    if (!restore_settings_file(bank_settings_path(year_folder, kind), settings))
        save_bank_settings(year_folder, kind, settings);
    return settings;
}

void save_bank_settings(const QString& year_folder, StatementKind kind, const BankSettings& settings)
{
    save_settings_file(bank_settings_path(year_folder, kind), settings);
}

StatementKind last_statement_kind(const QString& year_folder)
{
    return load_settings<LastStatementKind>(year_folder).kind();
}

void remember_statement_kind(const QString& year_folder, StatementKind kind)
{
    save_settings(year_folder, LastStatementKind{.mbnk_typ = int(kind)});
}

} // namespace qal
