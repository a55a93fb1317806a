#include "posting/posted_files.h"

#include "platform/files/files.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace qal {

FileMark FileMark::of(const QString& path)
{
    const QByteArray content = read_file(path);
    return {QFileInfo(path).fileName(), content.size(),
            QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex())};
}

std::optional<DateTime> earlier_posting(const Book& book, const FileMark& mark)
{
    std::optional<DateTime> latest;
    book.rows(pliki_ks).key(mark.skrot).for_each([&](const PlikKs& posted) {
        if (posted.rozmiar == mark.rozmiar && (!latest || *latest < posted.time_rej))
            latest = posted.time_rej;
    });
    return latest;
}

void record_posting(Book& book, const FileMark& mark, const User& user, int station, DateTime now)
{
    book.insert(PLIKI_KS, {.plik = mark.plik,
                           .rozmiar = mark.rozmiar,
                           .skrot = mark.skrot,
                           .time_rej = now,
                           .uzytkownik = user.has_user,
                           .stanowisko = station});
}

} // namespace qal
