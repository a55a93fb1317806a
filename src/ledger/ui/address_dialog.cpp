/*
 * A form over one account: it opens on a freshly read record, collects the description and the
 * contractor's fields, and hands them together to correct_address(), which either stores them or
 * gives a refusal to show.
 */
#include "ledger/ui/address_dialog.h"

#include "ledger/account_editing.h"
#include "ledger/accounts.h"
#include "ledger/ui/address_fields.h"
#include "platform/ui/kit.h"

namespace qal {
namespace {

class KorAdr : public ui::Dialog {
public:
    KorAdr(Book& book, const Konto& account)
        : Dialog("kor_adr", "Korygowanie danych adresowych"), book_(book), account_row_(account.recno)
    {
        // An account without a card gets an empty AdrKnt, so the contractor fields start blank and
        // can still be filled in.
        contractor_.set_value(find_card(book, account.konto).value_or(AdrKnt()));
        set_content(ui::column({
            ui::form({
                {"Konto", ui::masked_field("pole_konto", "999-!!!!-!!!!!!")->read_only()->with(account.konto.text())},
                {"Opis", description_->with(account.opis)},
                {"Nazwisko i imię / Nazwa", contractor_.lines[0]},
                {"", contractor_.lines[1]},
                {"Kod pocztowy, miasto", contractor_.lines[2]},
                {"Adres", contractor_.lines[3]},
                {"NIP", contractor_.nip},
            }),
            ui::row({ui::stretch(), ui::button("bt_ok", "Zapisz", [this] { save(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

private:
    void opened() override { contractor_.lines[0]->focus(); }

    void save()
    {
        // A refusal leaves the dialog open with what was typed; accept() is reached after a
        // successful save.
        if (const auto saved = correct_address(book_, account_row_, description_->value(), contractor_.value()); !saved)
            return refuse(saved.refusal());
        accept();
    }

    Book& book_;
    // The record number alone is kept, so saving names the row and not a copy of it.
    const RecordNo account_row_;
    ui::TextField* description_ = ui::text_field("pole_opis", 60);
    AddressFields contractor_;
};

} // namespace

void kor_adr(Book& book, const Konto& account)
{
    // The caller's copy may be minutes old, and the description is written back.
    KorAdr(book, book.record(KONTA, account.recno).value_or(account)).run();
}

} // namespace qal
