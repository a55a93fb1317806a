/*
 * Finds a companion program in one folder only. The folder named by a setting is resolved and
 * compared with that folder; a different one ends in a refusal before any search, and the search
 * itself never uses the setting's path.
 */
#include "platform/system/companions.h"

#include "platform/files/paths.h"
#include "platform/system/program.h"

#include <QDir>
#include <QFileInfo>

namespace qal {
namespace {

/// One spelling for one folder: links and `..` followed where the folder exists.
QString real_folder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty for a folder that doesn't exist; cleaning its absolute path
    // still lets two spellings compare equal.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

Refusal elsewhere(QString name, const QString& own, const QString& named)
{
    // Capitals first, so that "abc.exe" and "ABC.Exe" both show as "ABC".
    name = name.toUpper();
    if (name.endsWith(".EXE"))
        name.chop(4);
    return {
        QString("Program %1 jest uruchamiany tylko z folderu programu:\n%2\n\nUstawienie wskazuje inny folder:\n%3\n\n"
                "Nic nie zostało uruchomione.")
            .arg(name, QDir::toNativeSeparators(own), QDir::toNativeSeparators(named)),
        "Nic z tego...",
        {},
        0};
}

/// The real folder that the setting names; empty where it names none.
QString named_folder(const CompanionSetting& setting)
{
    const QString typed = setting.typed.trimmed();
    if (typed.isEmpty() || typed.compare(setting.default_typed, Qt::CaseInsensitive) == 0)
        return {};
    return setting.paths.resolve(typed, setting.base);
}

} // namespace

Companions::Companions() : folder_(own_program_folder()) {}

Result<QString> Companions::find(const QString& name, const CompanionSetting& setting, Refusal missing) const
{
    const QString named = named_folder(setting);
    // Both sides are made canonical, so a link to our own folder passes.
    if (!named.isEmpty() && real_folder(named) != real_folder(folder_))
        return elsewhere(name, folder_, named);
    if (auto program = find_program(name, folder_))
        return *program;
    return missing;
}

} // namespace qal
