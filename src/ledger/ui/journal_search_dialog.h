/*
 * Declares a dialog that hands its outcome back in two ways: through the `show_` callback while it
 * is open, and through `found()` once it has closed. `keys()` and `conditions()` build the two
 * halves of the form and connect them to `land()` and `scan()`. The fields are created with the
 * members, so the constructor can lay them out at once. The year and the clock are held by
 * reference and must outlive the dialog.
 */
#pragma once

#include "ledger/journal_search.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"

namespace qal {

class Book;
class Clock;
struct FiscalYear;
struct GeneralSettings;

/// `zap_seek`: moves the journal while a key is being typed, or lists the lines that meet some conditions.
class ZapSeek : public ui::Dialog {
public:
    /// `order` is the journal's; `show` puts the journal on the line that a typed key has reached.
    ZapSeek(const Book& book, const FiscalYear& year, const Clock& clock, const GeneralSettings& settings,
            JournalOrder order, bool with_deleted, std::function<void(const Landing&)> show);

    /// `glob_rek`: the line that was picked, or the last one whose key was typed exactly.
    const std::optional<Zapis>& found() const { return found_; }

private:
    ui::Item keys();
    ui::Item conditions();
    // Every typed key passes through here, which keeps `order_`, `found_` and the journal behind
    // the dialog in step.
    void land(const Landing& landing);
    // Takes a snapshot of the condition fields; the key fields play no part in it.
    JournalFilter filter() const;
    void scan();

    const FiscalYear& year_;
    const Clock& clock_;
    // Fixes the book and the view of deleted rows for the whole life of the dialog, so typed keys
    // and the scan look at the same set of lines.
    const JournalSeek seek_;
    const std::function<void(const Landing&)> show_;
    // Starts as the journal's order and then follows each landing, so a list made after typing an
    // account comes in the order of that landing.
    JournalOrder order_;
    // Empty at first and again after a key that has no exact match; a caller has to allow for
    // that.
    std::optional<Zapis> found_;

    ui::IntegerField* entry_year_ = ui::integer_field("pole_rok", 4);
    ui::IntegerField* entry_month_ = ui::integer_field("pole_mies", 2);
    ui::IntegerField* station_ = ui::integer_field("pole_stan", 2);
    ui::IntegerField* position_ = ui::integer_field("pole_poz", 6);
    ui::MaskedField* account_ = ui::masked_field("pole_konto", "999-!!!!-!!!!!!");
    ui::IntegerField* account_year_ = ui::integer_field("pole_konto_rok", 4);
    ui::IntegerField* account_month_ = ui::integer_field("pole_konto_mies", 2);
    ui::DateField* account_date_ = ui::date_field("pole_konto_data");
    ui::TextField* document_ = ui::text_field("pole_dokument", 30);
    ui::DateField* document_date_ = ui::date_field("pole_dokument_data");
    // Accepts without touching `found_`, so the result is whatever the last typed key left there.
    ui::Button* stay_ = ui::button("bt_seek", "szukaj", [this] { accept(); });

    ui::IntegerField* first_month_ = ui::integer_field("pole_m1", 2);
    ui::IntegerField* first_year_ = ui::integer_field("pole_r1", 4);
    ui::IntegerField* last_month_ = ui::integer_field("pole_m2", 2);
    ui::IntegerField* last_year_ = ui::integer_field("pole_r2", 4);
    ui::TextField* text_ = ui::text_field("pole_opis", 50)->chars_wide(34);
    ui::AmountField* least_ = ui::amount_field("pole_kwota_od", "99999999999.99");
    ui::AmountField* most_ = ui::amount_field("pole_kwota_do", "99999999999.99");
    ui::DateField* posted_from_ = ui::date_field("pole_data_od");
    ui::DateField* posted_until_ = ui::date_field("pole_data_do");
    ui::DateField* issued_from_ = ui::date_field("pole_z_dnia_od");
    ui::DateField* issued_until_ = ui::date_field("pole_z_dnia_do");
    ui::TextField* category_1_ = ui::text_field("pole_kat1", 7)->upper_case();
    ui::TextField* category_2_ = ui::text_field("pole_kat2", 7)->upper_case();
    ui::TextField* symbol_ = ui::text_field("pole_symbol", 2)->upper_case();
    // Has no pager until the first `scan()`; each further scan replaces the one before.
    ui::Grid<Zapis>* results_ = ui::grid<Zapis>("grid_wyniki");
};

} // namespace qal
