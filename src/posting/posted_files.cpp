#include "posting/posted_files.h"

#include "platform/files/dbf.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

namespace qal {
namespace {

QString digest(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

/// One line's share in what a posting changes, its values apart by a separator that no text of a file holds.
QByteArray effect_of(const Dekret& line)
{
    // Not the line's own `data`: the posting date is the one given at posting, and the file's is never read.
    const QStringList values{line.symbol,       line.dokument,        line.konto.text(),    line.strona.text(),
                             line.kwota.text(), line.ilosc.text(),    line.waluta,          line.symbol_k,
                             line.dokument_k,   line.z_dnia_k.text(), line.data_plat.text()};
    return values.join(QChar(0x1f)).toUtf8();
}

/// The lines are sorted, since their order moves no balance and settles no item otherwise.
QString effect_digest(std::span<const Dekret> lines)
{
    std::vector<QByteArray> effects;
    effects.reserve(lines.size());
    for (const Dekret& line : lines)
        effects.push_back(effect_of(line));
    std::ranges::sort(effects);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& effect : effects) {
        hash.addData(effect);
        hash.addData(QByteArrayView("\x1e", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

FileMark FileMark::of(const QString& path, const QByteArray& content, std::span<const Dekret> lines, bool storno)
{
    // A table drawn again on another day differs from the first in the date of its header alone.
    const QByteArray records = dbf_records(content).value_or(content);
    return {QFileInfo(path).fileName(), content.size(), effect_digest(lines), digest(records), digest(content), storno};
}

std::optional<DateTime> earlier_posting(const Book& book, const FileMark& mark)
{
    std::optional<DateTime> latest;
    const auto take = [&](const PlikKs& posted) {
        if (posted.storno == mark.storno && (!latest || *latest < posted.time_rej))
            latest = posted.time_rej;
    };
    book.rows(pliki_ks).key(mark.skrot).for_each(take);
    // Recorded by the digest of the records or of the whole file, a posting is still known by the same file.
    book.rows(pliki_ks).key(mark.records).for_each(take);
    if (mark.whole != mark.records)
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
