/*
 * Runs the page where a document is typed line by line, balanced and posted. The lines are held by
 * the station: adding, correcting and deleting change them there, and show_document() then reads
 * them back to refresh the grid, the totals, the proposed amount and the buttons. The page keeps
 * the number of the line chosen for correction and the register entries belonging to the document.
 * Posting hands the station and the header to post_document(), and on success clears the links and
 * starts the next document.
 */
#include "posting/ui/manual_page.h"

#include "ledger/sound_files.h"
#include "ledger/ui/voucher_print.h"
#include "platform/ui/desktop.h"
#include "posting/abandoned_document.h"
#include "posting/reposting.h"
#include "posting/ui/balance_transfer_dialog.h"
#include "posting/ui/clipboard_editor.h"
#include "shell/fiscal_year.h"
#include "shell/program_state.h"
#include "shell/settings/general_settings.h"
#include "shell/settings/root_settings.h"
#include "shell/ui/letterhead.h"
#include "shell/user.h"
#include "vat/registers.h"

namespace qal {
namespace {

constexpr int clipboard_sound = 3;

// The promise ends the sentence: with "wydrukuję" it reads "Wprowadź chociaż parę dekretów to
// wydrukuję...".
Refusal no_lines(const QString& promise)
{
    return {"Wprowadź chociaż parę dekretów to " + promise + "...", "Nie żartuj sobie", {}, 4};
}

} // namespace

ManualPage::ManualPage(const StationWork& work, Station& station, const StationSlots& plugs, ui::Label& clipboard_sign)
    : Page("page1"), work_(work), station_(station), plugs_(plugs), clipboard_sign_(clipboard_sign),
      header_(work.book, work.clock, work.defaults, station.number()),
      line_(work.book, work.descriptions, work.defaults, *header_.document_date),
      list_(line_list(work.book, work.general))
{
    connect_header();
    connect_settlement_key();
    // The document's lines are mended from where a line begins.
    show_fields({{&DocumentHeader::data, header_.posting_date},
                 {&DocumentHeader::symbol, header_.symbol},
                 {&DocumentHeader::dokument, header_.number},
                 {&Dokum::konto, line_.first_account_field()},
                 {&Dokum::strona, line_.first_account_field()},
                 {&Dokum::kwota, line_.first_account_field()}});
    list_->on_select([this](const Dokum& line) { choose(line); });

    auto* symbols = ui::button("bt_sym", "?", [this] {
        pick_symbol();
        header_.number->focus();
    });
    auto* entries = ui::button("bt_lista", "?", [this] { pick_settled_entries(); });
    set_content(ui::column({
        header_.layout(symbols->compact()->no_tab_stop()),
        ui::separator(),
        ui::row({ui::grow(ui::column({line_.layout(entries->compact()->no_tab_stop()), line_buttons()})), ui::space(4),
                 turnover_.layout()}),
        list_,
        document_buttons(),
    }));
    // The station is handed in and may already hold lines.
    show_lines();
    list_->go_last();
}

void ManualPage::connect_header()
{
    // The settlement key follows the header while that is typed, so a line refers to its own
    // document unless the key is changed afterwards.
    header_.symbol->on_typed([this] { line_.key_symbol->set_value(header_.symbol->value()); })
        ->on_key(Qt::Key_F2,
                 [this] {
                     pick_symbol();
                     header_.number->focus();
                 })
        ->on_enter([this] {
            // Enter moves on when there is a symbol. In an empty field it opens the picker and
            // stays, so the choice is confirmed by a second Enter; F2 goes straight to the number.
            if (!header_.symbol->value().isEmpty())
                return header_.symbol->move_on();
            pick_symbol();
            header_.symbol->focus();
        });
    header_.number->on_typed([this] { line_.key_document->set_value(header_.number->value()); });
    header_.document_date->on_typed([this] { line_.key_date->set_value(header_.document_date->value()); });
}

ui::Item ManualPage::line_buttons()
{
    post_->on_key(Qt::Key_Escape, [this] { focus_header(); });
    // A left click takes the amount being typed, a right click the whole MA total of the document.
    register_->on_click([this] { add_register_entry(line_.amount->value()); })->on_right_click([this] {
        add_register_entry(totals(lines()).ma);
    });
    return ui::row({add_, correct_, chosen_label_, ui::stretch(), register_, post_});
}

ui::Item ManualPage::document_buttons()
{
    paste_->tip("prawy klawisz - edycja bufora")->on_right_click([this] { edit_clipboard(); });
    return ui::row({
        ui::button("bt_del", "usuń dekret", [this] { delete_line(); })->no_tab_stop(),
        ui::button("bt_del_all", "usuń wszystkie dekrety", [this] { delete_all_lines(); })->no_tab_stop(),
        ui::button("command2", "+ / -",
                   [this] {
                       station_.negate_amounts();
                       recalculate();
                   }),
        ui::button("bt_aut", "przeks.aut.", [this] { transfer_balances(); }),
        ui::stretch(),
        copy_,
        paste_,
        print_,
    });
}

void ManualPage::recalculate()
{
    // A hidden page must not take the focus, but its contents are refreshed all the same.
    if (isVisible())
        header_.incomplete() ? focus_header() : line_.focus_account();
    show_document();
}

void ManualPage::follow_chart()
{
    line_.look_account_up();
    recalculate();
}

// Move the focus first: a button disabled while it has the focus would hand that to its neighbour.
void ManualPage::show_document()
{
    show_lines();
    const Balancing missing = balancing(totals(lines()));
    // Proposes the line that would balance the document: 500.00 on WN against 300.00 on MA gives
    // 200.00 on MA. A missing amount of zero is what enables posting.
    line_.amount->set_value(missing.kwota);
    line_.side->set_value(missing.side.text());

    post_->setEnabled(missing.kwota.is_zero());
    print_->setEnabled(!lines().empty());
    copy_->setEnabled(!lines().empty());
    paste_->setEnabled(!work_.clipboard.buf.empty());
    clipboard_sign_.shown(!work_.clipboard.buf.empty());
    show_register_link();
}

void ManualPage::focus_posting()
{
    // A disabled button cannot take the focus, hence the way back to the header.
    post_->isEnabled() ? post_->focus() : focus_header();
}

void ManualPage::show_lines()
{
    list_->set_rows(station_.lines(), ui::Place::keep);
    turnover_.show(lines());
}

void ManualPage::choose(const Dokum& line)
{
    line_.set_value(line);
    mark_chosen(line.rekord);
}

// Zero means that no line is chosen, which shows as a dot and disables the correction.
void ManualPage::mark_chosen(int rekord)
{
    chosen_ = rekord;
    chosen_label_->setText(rekord == 0 ? "." : QString::number(rekord));
    correct_->setEnabled(rekord != 0);
}

std::optional<Dokum> ManualPage::checked_line()
{
    Dokum line = as_stored(work_.book, line_.value());
    line.data_plat = header_.payment_term->value();
    const std::vector<Refusal> faults = line_faults(work_.book, line);
    // Shows the faults one after another, not just the first; a single one is enough to hold the
    // line back.
    for (const Refusal& fault : faults)
        ui::message(fault);
    return faults.empty() ? std::optional(line) : std::nullopt;
}

void ManualPage::add_line()
{
    // Filled in before checked_line() reads the fields, and only when the user left it empty.
    if (line_.second_description->value().isEmpty() &&
        describes_settlements(work_.general.std_op2_kody, work_.user.has_user, header_.symbol->value()))
        line_.second_description->set_value(settlement_description(line_.value()));

    if (const std::optional<Dokum> line = checked_line()) {
        // The typed line comes first and the lines made from the rule follow, so they reach the
        // station in one append.
        std::vector<Dokum> added{*line};
        if (const std::optional<KsAut> rule = choose_reposting_rule(work_.book, line->konto); rule && adds_lines(*rule))
            std::ranges::copy(reposted_lines(*line, *rule), std::back_inserter(added));
        append(added);
    }
    begin_next_line();
}

void ManualPage::append(const std::vector<Dokum>& added)
{
    station_.append(added);
    show_lines();
    list_->go_last();
}

void ManualPage::correct_line()
{
    const std::optional<Dokum> typed = checked_line();
    // The chosen line may have been deleted in the meantime; then the search stops at end() and
    // nothing is replaced.
    if (const auto old = std::ranges::find(lines(), chosen_, &Dokum::rekord); typed && old != lines().end())
        station_.replace(chosen_, corrected(*old, *typed));
    begin_next_line();
}

void ManualPage::delete_line()
{
    if (const std::optional<Dokum> line = list_->current()) {
        station_.remove(line->rekord);
        abandon_when_emptied();
    }
    begin_next_line();
}

void ManualPage::delete_all_lines()
{
    if (!lines().empty() && ui::ask("Jesteś pewien, że tego chcesz?", "KASOWANIE ZAPISU", {.default_no = true})) {
        station_.clear();
        abandon_when_emptied();
    }
    begin_next_line();
}

// A station emptied without posting has dropped its document, and the register entries saved for it must go with
// neither this document's key nor the next one's.
void ManualPage::abandon_when_emptied()
{
    if (!station_.lines().empty())
        return;
    // The entries are unlinked before the list is cleared, as the list is the record of which they
    // are.
    unlink_abandoned_entries(work_.book, saved_entries_);
    saved_entries_.clear();
    entry_.reset();
    show_register_link();
}

// The lines get new numbers, and the one chosen for correction must still be the same line.
void ManualPage::compact_lines()
{
    const auto place = std::ranges::find(lines(), chosen_, &Dokum::rekord) - lines().begin();
    station_.compact();
    show_lines();
    if (place < std::ssize(lines()))
        mark_chosen(lines()[place].rekord);
}

void ManualPage::begin_next_line()
{
    // Not by way of the posting date: leaving that field would write over the document date.
    line_.focus_account();
    show_document();
    // Comes last, so that a selection made while the list is refilled does not stay chosen.
    mark_chosen(0);
}

void ManualPage::copy_to_clipboard()
{
    if (lines().empty())
        return refuse(no_lines("zapiszę je w buforze"));
    work_.clipboard.buf = c_dok(lines());
    ui::play_sound(sound_file(work_.book.folder(), clipboard_sound));
    recalculate();
}

void ManualPage::paste_from_clipboard()
{
    if (work_.clipboard.buf.empty() ||
        !ui::ask("Czy rzeczywiście chcesz pobrać dekrety?\n\n" + first_lines_text(work_.clipboard.buf), "Na pewno?"))
        return;
    append(work_.clipboard.buf);
    ui::play_sound(sound_file(work_.book.folder(), clipboard_sound));
    recalculate();
}

void ManualPage::edit_clipboard()
{
    if (work_.clipboard.buf.empty())
        return refuse(nic_z_tego(empty_clipboard_text));
    // The buffer is edited in place and may end up empty, which changes the paste button and the
    // sign.
    buf_edit(work_.clipboard.buf);
    recalculate();
}

void ManualPage::transfer_balances()
{
    if (const std::vector<Dokum> added = pks_aut(work_.book, work_.fiscal_year, work_.general); !added.empty()) {
        append(added);
        ui::play_sound(sound_file(work_.book.folder(), clipboard_sound));
    }
    recalculate();
}

void ManualPage::print()
{
    if (lines().empty())
        return refuse(no_lines("wydrukuję"));
    // Works on stamped copies with a proposed key, so printing leaves the station's lines
    // unposted.
    const std::vector<Dokum> stamped = as_if_posted(lines(), header_.value(), header_.propose_key());
    print_voucher(work_.printer, make_voucher(stamped, work_.user.full_name()));
}

void ManualPage::post()
{
    mark_chosen(0);
    DocumentHeader header = header_.value();
    if (entry_) {
        header.typ_rej = kind_letter(entry_->kind);
        header.entry = RegisterKey::of(*entry_);
    }
    const Posting posted = post_document(work_.book, work_.fiscal_year, work_.user, work_.clock, station_, header);
    // Taken over before a refusal is handled: a date once accepted stays the default even if the
    // posting then fails.
    if (!posted.accepted_date.is_empty())
        work_.defaults.glob_data = posted.accepted_date;
    if (!posted)
        return refuse(posted.key.refusal());
    // The entries now belong to the posted document, so they are forgotten here without being
    // unlinked.
    entry_.reset();
    saved_entries_.clear();
    // Has to precede recalculate(), which places the focus by whether the header is incomplete.
    header_.start_document();
    recalculate();
}

} // namespace qal
