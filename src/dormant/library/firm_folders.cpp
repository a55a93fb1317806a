#include "dormant/library/firm_folders.h"

#include "dormant/schedules/family_writes.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QDir>
#include <QFileInfo>

namespace qal {
namespace {

const QString cut_marks = QString("\\/-+,.|") + QChar(30) + "~'=*\"";

/// Whether `inner` is the folder `outer` or lies within it.
bool lies_in(const QString& inner, const QString& outer)
{
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

/// The folders of `path`, itself included, that are not there yet, innermost first.
QStringList missing_folders(const QString& path)
{
    QStringList missing;
    for (QString folder = path; !QFileInfo::exists(folder) && !QDir(folder).isRoot(); folder = QFileInfo(folder).path())
        missing << folder;
    return missing;
}

} // namespace

QString listed_folder(const QString& typed)
{
    QString folder = typed.trimmed();
    if (!folder.isEmpty() && cut_marks.contains(folder.back()))
        folder.chop(1);
    return folder;
}

Result<QString> add_firm_folder(FamilyStore& store, const Paths& paths, const QString& base, FirmFolder folder)
{
    folder.folder = listed_folder(folder.folder);
    if (folder.folder.isEmpty())
        return Refusal{"NIE UDAŁO SIĘ...", "Podałeś pusty folder - wciśnij ENTER..."};
    const QString real = QDir::cleanPath(paths.resolve(folder.folder, base));
    const QStringList missing = missing_folders(real);
    const Result<> added = write_family(store, FOLD, [&]() -> Result<> {
        for (const FirmFolder& listed : store.rows(FOLD).all())
            if (lies_in(QDir::cleanPath(paths.resolve(listed.folder, base)), real))
                return Refusal{"NIE UDAŁO SIĘ...", "Taki folder już istnieje - wciśnij ENTER..."};
        if (!try_make_folder(real))
            return Refusal{"Nie mogę utworzyć foldera:\n" + real, "NIE UDAŁO SIĘ..."};
        store.insert(FOLD, folder);
        return {};
    });
    // A folder that the store does not list is nobody's: what was made for it goes again.
    if (!added) {
        for (const QString& made : missing)
            QDir().rmdir(made);
        return added.refusal();
    }
    return real;
}

Result<> correct_firm_folder(FamilyStore& store, RecordNo recno, const FirmFolder& corrected)
{
    return write_family(store, FOLD, [&] {
        store.change(FOLD, recno, [&](FirmFolder& row) {
            row.nazwa = corrected.nazwa;
            row.adres_1 = corrected.adres_1;
            row.adres_2 = corrected.adres_2;
            row.adres_3 = corrected.adres_3;
        });
    });
}

Result<> remove_firm_folder(FamilyStore& store, RecordNo recno)
{
    return write_family(store, FOLD, [&] { store.remove(FOLD, recno); });
}

} // namespace qal
