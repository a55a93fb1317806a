#pragma once

#include "posting/ui/header_fields.h"
#include "posting/ui/line_fields.h"
#include "posting/ui/line_list.h"
#include "posting/ui/station_work.h"
#include "vat/entry.h"

namespace qal {

struct EntryRequest;
struct SavedEntry;
struct StationSlots;

/// "Wprowadzanie ręczne": a document typed line by line at a station, and posted.
class ManualPage : public ui::Page {
public:
    /// `clipboard_sign` is shown while the posting clipboard holds lines.
    ManualPage(const StationWork& work, Station& station, const StationSlots& plugs, ui::Label& clipboard_sign);

    /// Reads the lines again, proposes the one that would balance them and moves the focus to what is to be typed next.
    void recalculate();
    /// The same after the chart has changed, so that an account typed before it existed counts now.
    void follow_chart();
    /// Moves the focus to "GOTOWE - ZAKSIĘGUJ" when the document is balanced, else to the posting date.
    void focus_posting();

private:
    void connect_header();
    void connect_settlement_key();
    ui::Item line_buttons();
    ui::Item document_buttons();
    const std::vector<Dokum>& lines() const { return list_->rows(); }
    void focus_header() { header_.posting_date->focus(); }
    void show_document();
    void show_lines();
    void show_register_link();

    // Lines
    void choose(const Dokum& line);
    void mark_chosen(int rekord);
    std::optional<Dokum> checked_line();
    void add_line();
    void append(const std::vector<Dokum>& added);
    void correct_line();
    void delete_line();
    void delete_all_lines();
    void abandon_when_emptied();
    void compact_lines();
    void begin_next_line();

    // Settlements
    void pick_settled_entries();
    void add_settlements(const std::vector<Settled>& entries);
    void pick_settlement_key();

    // The VAT register
    void pick_symbol();
    void begin_with_register_entry();
    void add_register_entry(Amount gross);
    std::optional<SavedEntry> make_register_entry(EntryRequest request);

    // The whole document
    void copy_to_clipboard();
    void paste_from_clipboard();
    void edit_clipboard();
    void transfer_balances();
    void print();
    void post();

    const StationWork work_;
    Station& station_;
    const StationSlots& plugs_;
    ui::Label& clipboard_sign_;
    HeaderFields header_;
    LineFields line_;
    TurnoverBox turnover_;
    ui::Grid<Dokum>* list_;
    int chosen_ = 0;                      ///< `pole_rek`: the number of the line chosen for correction, 0 for none
    std::optional<EntryKey> entry_;       ///< the register entry that posting will link to the document
    std::vector<EntryKey> saved_entries_; ///< the register entries saved while this document was typed

    ui::Label* chosen_label_ = ui::label("lab_rek")->chars_wide(3)->bold();
    ui::Button* add_ = ui::button("bt_dopisz", "dopisz do listy", [this] { add_line(); });
    ui::Button* correct_ = ui::button("bt_pop", "popraw zapis", [this] { correct_line(); })->enabled(false);
    ui::Button* post_ = ui::button("bt_zapisz", "GOTOWE - ZAKSIĘGUJ", [this] { post(); })->bold();
    ui::Button* register_ = ui::button("bt_rej", "zapis w rejestrze VAT")->no_tab_stop();
    ui::Button* copy_ = ui::button("bt_dob", "do bufora", [this] { copy_to_clipboard(); });
    ui::Button* paste_ = ui::button("bt_zb", "z bufora", [this] { paste_from_clipboard(); });
    ui::Button* print_ = ui::button("bt_dr", "wydrukuj", [this] { print(); });
};

} // namespace qal
