/*
 * Holds a station through a file lock and keeps its typed lines in the station's own table. The
 * lock decides who has the station, while the marker file only shows it. Changes of several steps
 * run in one transaction, inside which the smaller methods are called.
 */
#include "posting/station.h"

#include "ledger/station_marker.h"
#include "platform/files/files.h"
#include "platform/values/error.h"

namespace qal {

std::unique_ptr<Station> Station::claim(Book& book, int number, DateTime now)
{
    auto lock = book.claim_station(number);
    if (!lock)
        return nullptr;
    // The object owns the lock before the marker is written, so a failure to write it destroys the
    // station and frees the lock.
    std::unique_ptr<Station> station(new Station(book, number, std::move(*lock)));
    replace_file(station_marker(book, number), now.text().toUtf8());
    return station;
}

Station::Station(Book& book, int number, FileLock lock)
    : book_(book), number_(number), table_(station_table(number)), lock_(std::move(lock))
{
}

Station::~Station()
{
    // A marker that cannot be removed only colours a button; the station itself is free once the lock goes.
    try {
        // The lock is still held here, since members are destroyed after this body, so the marker
        // of a next holder cannot be hit.
        remove_file(station_marker(book_, number_));
    } catch (const Error&) {
    }
}

std::vector<Dokum> Station::lines() const
{
    std::vector<Dokum> lines = book_.rows(table_).all();
    for (Dokum& line : lines)
        line.rekord = int(line.recno);
    return lines;
}

void Station::append(const std::vector<Dokum>& lines)
{
    Transaction transaction = book_.write();
    for (Dokum line : lines) {
        line.deleted = false;
        // The number is known only after the insertion, so `rekord` is written in a second step.
        line.recno = book_.insert(table_, line);
        line.rekord = int(line.recno);
        book_.update(table_, line, &Dokum::rekord);
    }
    transaction.commit();
}

bool Station::replace(int rekord, const Dokum& line)
{
    return book_.change(table_, rekord, [&](Dokum& stored) {
        stored = line;
        stored.recno = stored.rekord = rekord;
    });
}

void Station::remove(int rekord)
{
    book_.remove(table_, rekord);
}

void Station::clear()
{
    book_.zap(table_);
}

void Station::compact()
{
    Transaction transaction = book_.write();
    const std::vector<Dokum> kept = lines();
    clear();
    append(kept);
    transaction.commit();
}

void Station::negate_amounts()
{
    Transaction transaction = book_.write();
    for (Dokum& line : lines()) {
        line.kwota = -line.kwota;
        book_.update(table_, line, &Dokum::kwota);
    }
    transaction.commit();
}

} // namespace qal
