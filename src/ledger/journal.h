#pragma once

#include "shell/book.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"

namespace qal {

/// What names a document in the journal.
struct JournalKey {
    int rok = 0;
    int miesiac = 0;
    int stanowisko = 0;
    int pozycja = 0;

    /// The key of the document that a line belongs to.
    template <class Line>
    static JournalKey of(const Line& line)
    {
        return {line.rok, line.miesiac, line.stanowisko, line.pozycja};
    }
    /// Makes a line the one of this number in the document.
    template <class Line>
    void place(Line& line, int zapis) const
    {
        line.rok = rok;
        line.miesiac = miesiac;
        line.stanowisko = stanowisko;
        line.pozycja = pozycja;
        line.zapis = zapis;
    }

    Month month() const { return {rok, miesiac}; }
    auto operator<=>(const JournalKey&) const = default;
};

/// The lines of a document, by their numbers.
Query<Zapis> document_lines(const Book& book, const JournalKey& key);

/// The key that the station's next document of this month gets, after its deleted ones too. Only a writing
/// transaction keeps it from others.
JournalKey next_position(const Book& book, Month month, int station);

} // namespace qal
