/*
 * Runs two repairs of posted entries: renumbering the documents of one month and station, and
 * moving an account's lines to another account. Each dialog gathers the choice, calls the ledger
 * function under a wait line and accepts only after the work. The move can be refused before or
 * during the work, and then accept() is not reached.
 */
#include "ledger/ui/repair_dialogs.h"

#include "ledger/accounts.h"
#include "ledger/renumbering.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/numbers.h"
#include "shell/program_state.h"

namespace qal {
namespace {

class Renum : public ui::Dialog {
public:
    // The title joins the padded parts, such as 2024-03/01/000057.
    Renum(Book& book, const JournalKey& document)
        : Dialog("renum", "Dokument: " + strzero(document.rok, 4) + '-' + strzero(document.miesiac, 2) + '/' +
                              strzero(document.stanowisko, 2) + '/' + strzero(document.pozycja, 6)),
          book_(book), document_(document)
    {
        const auto shown = [](const QString& name, int digits, int value) {
            return ui::integer_field(name, digits)->read_only()->with(value);
        };
        set_content(ui::column({
            ui::row({"Rok", shown("pole_rok", 4, document.rok), "Miesiąc", shown("pole_mies", 2, document.miesiac),
                     "Stanowisko", shown("pole_stan", 2, document.stanowisko), "Pozycja",
                     shown("pole_poz", 6, document.pozycja)}),
            "Przenumeruj dokumenty w obrębie miesiąca i stanowiska",
            scope_,
            ui::row({ui::stretch(), ui::button("bt_ok", "Wykonaj", [this] { renumber(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

private:
    void renumber()
    {
        {
            // The block takes the wait line down before the message appears.
            const ui::WaitLine wait;
            // Option 0 renumbers all documents of the month and station, option 1 those from the
            // shown position on.
            renumber_documents(book_, document_,
                               scope_->value() == 0 ? RenumberScope::all : RenumberScope::from_current);
        }
        ui::message("Gotowe...", "...", 4);
        accept();
    }

    Book& book_;
    const JournalKey document_;
    ui::OptionGroup* scope_ = ui::option_group("opc_zakres", {"wszystkie", "od bieżącej pozycji do końca"});
};

class DekMove : public ui::Dialog {
public:
    DekMove(Book& book, LedgerFlags& flags, const Account& source,
            const std::function<void(const Account&)>& edit_account)
        : Dialog("dek_move", "Przeniesienie zapisów konta"), book_(book), flags_(flags), source_(source)
    {
        // `edit_account` is captured by value because the button keeps this handler after the
        // constructor has returned. The target is looked up again, as the new account may be the
        // one already typed.
        const auto create = [this, edit_account] {
            edit_account(Account());
            show_target();
        };
        // The target starts as a copy of the source, so only the differing segments need typing.
        target_->with(source.text())->on_typed([this] { show_target(); });
        set_content(ui::column({
            ui::form({{"z konta", ui::masked_field("pole_z", mask)->read_only()->with(source.text()),
                       ui::label("lab_z", description(source))},
                      {"na konto", target_, target_name_}}),
            ui::row({edit_account ? ui::button("bt_new", "Załóż konto", create) : nullptr, ui::stretch(), move_,
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        show_target();
    }

private:
    static constexpr auto mask = "999-!!!!-!!!!!!";

    Account target() const { return Account(target_->value()); }

    QString description(const Account& account) const
    {
        const auto row = find_account(book_, account);
        return row ? row->opis : "???";
    }

    void show_target()
    {
        target_name_->setText(description(target()));
        move_->setEnabled(is_leaf_account(book_, target()));
    }

    void move_lines()
    {
        if (const auto allowed = check_account_move(book_, source_, target()); !allowed)
            return refuse(allowed.refusal());
        if (!ui::ask("Czy jesteś przekonany, że chcesz to zrobić?!", "Na pewno?", {.default_no = true}))
            return;
        // The temporary wait line lives until the move returns, so its progress callback stays
        // valid throughout and the line is gone before a message shows.
        const auto moved = move_account_lines(book_, source_, target(), ui::WaitLine().progress());
        if (!moved)
            return refuse(moved.refusal());
        // Raised only after a successful move; MainWindow::accounts_tab_turned() tests the
        // context's flag of this name and offers the rebuild.
        flags_.glob_awar = true;
        ui::message("Zapisy konta: " + source_.text() + " zostały przeniesione na konto: " + target().text() +
                        "\nPAMIĘTAJ O WYKONANIU 'ODTWARZANIA KSIĘGI'...",
                    "Gotowe...", 6);
        accept();
    }

    Book& book_;
    LedgerFlags& flags_;
    const Account source_;
    ui::MaskedField* target_ = ui::masked_field("pole_na", mask);
    ui::Label* target_name_ = ui::label("lab_na")->chars_wide(56);
    ui::Button* move_ = ui::button("bt_move", "Przenieś", [this] { move_lines(); });
};

} // namespace

void renum(Book& book, const JournalKey& document)
{
    Renum(book, document).run();
}

bool dek_move(Book& book, LedgerFlags& flags, const Account& source,
              const std::function<void(const Account&)>& edit_account)
{
    // True only when the lines were moved, since move_lines() accepts as its last step.
    return DekMove(book, flags, source, edit_account).run();
}

} // namespace qal
