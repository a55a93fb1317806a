/*
 * Edits one line of a posting file, held as a copy in `line_`. Leaving a field changes a copy of
 * that line and reports it through `line_changed` if it differs. The account is composed in
 * several fields and stored only when the focus leaves them all. Changes to the document's header
 * go out separately, with the old and the new key. Both callbacks must be set before the user can
 * edit, as calling an empty one throws.
 */
#include "posting/ui/file_line_editor.h"

#include "ledger/accounts.h"
#include "ledger/ui/pickers.h"
#include "platform/values/clock.h"
#include "platform/values/picture.h"
#include "posting/account_check.h"
#include "posting/ui/entry_picker.h"
#include "shell/book.h"

namespace qal {
namespace {

/// A mistyped date reads as an empty one, and the mouse can leave it so; it must not wipe the stored date.
bool is_mistyped(const QWidget* field)
{
    // The cast gives null for other kinds of field, which never count as mistyped. A blank date
    // does not either, so a stored date can still be cleared on purpose.
    const auto* date = dynamic_cast<const ui::DateField*>(field);
    return date && !date->blank() && date->value().is_empty();
}

} // namespace

FileLineEditor::FileLineEditor(const AccountWork& work)
    : Page("edycja_dekretu"), work_(work), segments_(work.book, [this] { show_account(segments_.value()); }),
      first_category_(work.book, "1"), second_category_(work.book, "2")
{
    bind(description_, &Dekret::opis);
    bind(second_description_, &Dekret::opis_2);
    bind(key_symbol_, &Dekret::symbol_k);
    bind(key_document_, &Dekret::dokument_k);
    bind(key_date_, &Dekret::z_dnia_k);
    bind(due_date_, &Dekret::data_plat);
    bind(amount_, &Dekret::kwota);
    bind(side_, &Dekret::strona);
    bind(first_category_.field, &Dekret::kat_1);
    bind(second_category_.field, &Dekret::kat_2);
    date_->on_leave([this] { store_header(); });
    bind_account();
    ui::fill(this, layout_fields(), 0);
}

// Ties a field to one member of the line in both directions: a loader for `show_line`, and a
// handler that stores the value on leaving. Field and member pointer are captured by value, while
// `line_` is read when the handler runs, so it works on the line shown at that moment.
template <class Field, class Member>
void FileLineEditor::bind(Field* field, Member Dekret::*member)
{
    loaders_.push_back([=, this] { field->set_value(line_.*member); });
    field->on_leave([=, this] {
        Dekret changed = line_;
        changed.*member = field->value();
        if (field->isEnabled() && !is_mistyped(field))
            store(changed);
    });
}

void FileLineEditor::bind_account()
{
    // The keyboard leaves the segments through `pole_konto`; the mouse may go anywhere, and must not lose them.
    const auto store_unless_typing_on = [this] {
        // The window already knows the next focus at this point. While it is the composed field or
        // another segment, the account may be incomplete and is not stored yet.
        const QWidget* next = window()->focusWidget();
        if (next != composed_ && next != segments_.field(1) && next != segments_.field(2) && next != segments_.field(3))
            store_account();
    };
    for (const int level : {1, 2, 3})
        segments_.field(level)->on_leave(store_unless_typing_on);
    // The field is read-only, but the strong focus policy lets it take the focus by Tab and by
    // click, so that leaving it can store the account.
    composed_->on_leave([this] { store_account(); })->setFocusPolicy(Qt::StrongFocus);
}

ui::Item FileLineEditor::layout_fields()
{
    auto* pick_key = ui::button("bt_zaps", "?", [this] { pole_f2(); })->compact()->no_tab_stop();
    auto* pick = ui::button("bt_knt", "?")->compact()->no_tab_stop()->on_click([this] {
        if (pick_account())
            account_picked();
    });
    return ui::column({
        ui::row({"Dok.", symbol_, document_, "z dnia", date_, "Opis", ui::grow(description_), description_length_,
                 ui::grow(second_description_), second_description_length_}),
        ui::row({"Dokum.koresp./Transakcja", key_symbol_, key_document_, key_date_, pick_key, ui::space(), "Termin",
                 due_date_, ui::space(), "Kwota", amount_, "Strona", side_}),
        ui::row({"Konto", segments_.field(1), segments_.field(2), segments_.field(3), composed_, pick,
                 ui::grow(account_name_), "Kategorie", first_category_.field, first_category_.button,
                 second_category_.field, second_category_.button}),
    });
}

void FileLineEditor::show_line(const std::optional<Dekret>& line)
{
    // Without a line a default one takes its place; its record number of 0 keeps the store methods
    // from reporting anything.
    line_ = line.value_or(Dekret());
    symbol_->set_value(line_.symbol);
    document_->set_value(line_.dokument);
    date_->set_value(line_.z_dnia);
    for (const ui::Handler& load : loaders_)
        load();
    description_length_->setText(str(line_.opis.trimmed().size(), 3));
    second_description_length_->setText(str(line_.opis_2.trimmed().size(), 3));
    segments_.set_value(line_.konto);
    // The segments compose only what the chart has, but an unknown account must be seen as it is.
    show_account(line_.konto);
    setEnabled(line.has_value());
}

void FileLineEditor::show_account(const Account& account)
{
    // Only the shown account changes here; `line_` keeps its own until `store_account` compares
    // the two.
    account_ = account;
    composed_->set_value(account.text());
    const auto found = find_account(work_.book, account);
    // An account missing from the chart is shown in red as "niezdefiniowane" with its number;
    // without a line the label stays empty.
    account_name_->setText(line_.recno ? (found ? found->opis : "niezdefiniowane") + " (" + account.text() + ')' : "");
    account_name_->text_colour(found ? ui::colour::black : ui::colour::red);

    first_category_.field->set_value(line_.kat_1);
    second_category_.field->set_value(line_.kat_2);
    first_category_.offer_for(account);
    second_category_.offer_for(account);
}

void FileLineEditor::store(const Dekret& changed)
{
    // `line_` takes the change before the callback gets it, so leaving the same field again
    // reports nothing.
    if (line_.recno != 0 && changed != line_)
        line_changed(line_ = changed);
}

void FileLineEditor::store_header()
{
    const DocumentKey typed{symbol_->value(), document_->value(), date_->value()};
    // `line_` keeps the old key, because the header belongs to the whole document; the fields and
    // the line agree again after the next `show_line`.
    if (line_.recno != 0 && !is_mistyped(date_) && typed != DocumentKey::of(line_))
        header_changed(DocumentKey::of(line_), typed);
}

void FileLineEditor::store_account()
{
    if (account_ == line_.konto)
        return;
    Dekret changed = line_;
    changed.konto = account_;
    // The mark is set anew with each changed account, so a usable account also removes the mark
    // left by a bad one.
    changed.wskaznik = refuses_lines(work_.book, account_) ? AccountCheckMark::bad_account : AccountCheckMark();
    store(changed);
}

bool FileLineEditor::pick_account()
{
    const auto picked = get_kntb(work_, account_, amount_->value());
    // An accepted pick can still carry no account, which counts as nothing picked.
    const bool chosen = picked && !picked->account.is_none();
    if (chosen) {
        Dekret changed = line_;
        changed.konto = picked->account;
        changed.wskaznik =
            refuses_lines(work_.book, changed, work_.clock.now()) ? AccountCheckMark::bad_account : AccountCheckMark();
        // The settlement key is replaced only when the pick has a document number; otherwise the
        // line keeps the key it had.
        if (const auto& key = picked->key; key && !key->dokument_k.isEmpty())
            std::tie(changed.symbol_k, changed.dokument_k, changed.z_dnia_k) =
                std::tie(key->symbol_k, key->dokument_k, key->z_dnia_k);
        store(changed);
    }
    // Runs after a cancelled pick too, and then puts back the line's account if another one was
    // composed but not stored.
    show_line(line_);
    return chosen;
}

void FileLineEditor::pole_f2()
{
    // Read from the field rather than from the line, so the side on the screen counts.
    const auto side = Side(side_->value()).known();
    if (!entries_of(work_.book, account_).exists())
        return refuse({"Brak zapisów na wskazanym koncie...", "Konto: " + account_.text(), {}, 4});
    if (!side)
        return refuse(nic_z_tego("Wskaż najpierw konto i stronę zapisu..."));

    // The search gives null when the window has no such widget, and the picker then opens at its
    // default place.
    const auto picked = get_zapisy(work_.book, account_, side, window()->findChild<QWidget*>("pole_folder"));
    if (!picked || picked->chosen.key.is_empty())
        return;
    Dekret changed = line_;
    // A line holds one key, so only the chosen entry is used and the other marked ones are
    // ignored.
    changed.symbol_k = picked->chosen.key.symbol;
    changed.dokument_k = picked->chosen.key.dokument;
    changed.z_dnia_k = picked->chosen.key.z_dnia;
    store(changed);
    show_line(line_);
}

} // namespace qal
