#pragma once

#include "shell/book.h"
#include "shell/tables/documents.h"

#include <memory>

namespace qal {

/// A station held by this window, and the lines typed at it. Each change is durable when its call returns; letting
/// the station go keeps the lines. A line is addressed by its `rekord`.
class Station {
public:
    /// Takes the station and writes its marker file; null when another window, of any copy, holds it.
    static std::unique_ptr<Station> claim(Book& book, int number, DateTime now);
    Station(const Station&) = delete;
    ~Station();

    int number() const { return number_; }
    /// The lines in the order of typing.
    std::vector<Dokum> lines() const;

    /// Adds lines, all or none, and numbers them.
    void append(const std::vector<Dokum>& lines);
    /// Writes a line over the one of this number; false when there is none.
    bool replace(int rekord, const Dokum& line);
    /// Deletes a line; the others keep their numbers.
    void remove(int rekord);
    /// Deletes all lines.
    void clear();
    /// Closes the gaps that deleted lines left in the numbers.
    void compact();
    /// Changes the sign of every amount; quantities stay.
    void negate_amounts();

private:
    Station(Book& book, int number, FileLock lock);

    Book& book_;
    int number_;
    const Table<Dokum>& table_;
    FileLock lock_;
};

} // namespace qal
