#pragma once

// A printout is declared, not drawn. Its rows come from a source that the engine walks afresh for each pass,
// here a query read by key a page at a time (docs/architecture.md has a whole layout):
//
//     const print::Table table{
//         .columns = {print::label("Konto"), print::text("Opis"), print::amount("Wn").under("Kwota"),
//                     print::amount("Ma").under("Kwota")},
//         .rows = print::rows_of(book.rows(lines_by_month).key(month), [](const Line& line) {
//             return print::Row{{line.konto, line.opis, print::only_if(line.debit, line.kwota),
//                                print::only_if(!line.debit, line.kwota)}};
//         }),
//         .carry_over = true,
//         .total = "Razem",
//     };
//     print::to_printer({.layout = "drk_lista", .letterhead = letterhead, .title = "Lista zapisów",
//                        .subtitles = {"marzec 2025"}, .blocks = {table, print::Signatures{{{"Sporządził"}}}}});

#include "platform/print/table.h"

#include <QStringList>

namespace qal::print {

enum class Orientation { portrait, landscape };

/// Whose printout it is; stands on every page.
struct Letterhead {
    QStringList company; ///< the name, then the address lines
    QString program;     ///< named in the footer
    QString printed_by;
    DateTime printed_at;
};

/// Wrapped prose that may run over pages. "\n" starts a new line.
struct Paragraph {
    QString text;
    Align align = Align::left;
    bool bold = false;
    double indent = 0; ///< the part of the page's width left free on the left: 0.55 for an addressee
};

/// Captions with their values, one pair to a line: "Dokument:", "PK / 1/03".
struct Facts {
    struct Fact {
        QString caption;
        Cell value;
    };
    std::vector<Fact> facts;
};

/// Dotted lines to sign on, side by side.
struct Signatures {
    struct Place {
        QString role;
        QString name; ///< printed above the line when known
    };
    std::vector<Place> places;
};

/// What follows begins on a new page.
struct PageBreak {};

using Block = std::variant<Table, Paragraph, Facts, Signatures, PageBreak>;

/// A whole printout. Letterhead, title and subtitles head every page; "Strona n z m" ends it.
struct Report {
    QString layout; ///< the layout's name, which also names the print job and the proposed PDF
    Orientation orientation = Orientation::portrait;
    Letterhead letterhead;
    QString title;
    QStringList subtitles; ///< the period, the filters; empty ones are skipped
    std::vector<Block> blocks;
};

/// Prints through the printer dialog, which also offers a PDF; false when the user cancels.
/// The dialog is a QPrintDialog whose objectName is the layout's name. Throws when the output fails.
bool to_printer(const Report& report);

/// Writes an A4 PDF, replacing the file only when the new one is whole. Throws when that fails.
void to_pdf(const Report& report, const QString& path);

} // namespace qal::print
