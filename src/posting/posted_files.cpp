#include "posting/posted_files.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace qal {
namespace {

QString digest(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

FileMark FileMark::of(const QString& path, bool storno)
{
    const QByteArray content = read_file(path);
    // A table drawn again on another day differs from the first in the date of its header alone.
    const QByteArray posted = dbf_records(content).value_or(content);
    return {QFileInfo(path).fileName(), content.size(), digest(posted), digest(content), storno};
}

std::optional<DateTime> earlier_posting(const Book& book, const FileMark& mark)
{
    std::optional<DateTime> latest;
    const auto take = [&](const PlikKs& posted) {
        if (posted.storno == mark.storno && (!latest || *latest < posted.time_rej))
            latest = posted.time_rej;
    };
    book.rows(pliki_ks).key(mark.skrot).for_each(take);
    // Recorded by the whole file's digest, a posting is still known by the same file.
    if (mark.whole != mark.skrot)
        book.rows(pliki_ks).key(mark.whole).where(&PlikKs::rozmiar, mark.rozmiar).for_each(take);
    return latest;
}

void record_posting(Book& book, const FileMark& mark, const User& user, int station, DateTime now)
{
    book.insert(PLIKI_KS, {.plik = mark.plik,
                           .rozmiar = mark.rozmiar,
                           .skrot = mark.skrot,
                           .time_rej = now,
                           .uzytkownik = user.has_user,
                           .stanowisko = station,
                           .storno = mark.storno});
}

} // namespace qal
