#pragma once

#include "platform/ui/kit.h"
#include "posting/post_document.h"

namespace qal {

class Book;
class Clock;
struct PostingDefaults;

/// The header of the document being typed, with the journal number that the document is about to get.
class HeaderFields {
public:
    /// The symbol and the dates start from `defaults`, which the last posting set.
    HeaderFields(Book& book, const Clock& clock, const PostingDefaults& defaults, int station);

    /// The fields laid out; `pick_symbol` is the button beside the symbol.
    ui::Item layout(ui::Button* pick_symbol);
    /// The header as typed, without a register entry.
    DocumentHeader value() const;
    /// Whether the symbol or the document number is still missing.
    bool incomplete() const { return symbol->value().isEmpty() || number->value().isEmpty(); }

    /// Shows and returns the journal key that the document would get now; nothing is reserved.
    JournalKey propose_key();
    /// Begins the next document: no number, the last posting date and a new time stamp.
    void start_document();

    ui::DateField* const posting_date = ui::date_field("pole_data");
    ui::TextField* const symbol = ui::text_field("pole_symbol", 2)->upper_case();
    ui::TextField* const number = ui::text_field("pole_dokument", 30);
    ui::DateField* const document_date = ui::date_field("pole_z_dnia");
    ui::DateField* const payment_term = ui::date_field("pole_termin");

private:
    void follow_posting_date();

    Book& book_;
    const Clock& clock_;
    const PostingDefaults& defaults_;
    int station_;
    DateTime time_rej_;
    ui::TextField* external_id_ = ui::text_field("pole_id", 15);
    ui::Label* month_ = ui::label("lab_miesiac")->bold();
    ui::Label* key_ = ui::label("lab_zapis")->bold();
    ui::Label* namesakes_ = ui::label("lab_dok")->text_colour(ui::colour::blue);
};

} // namespace qal
