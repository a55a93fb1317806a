/*
 * Lets the user compose an account number from three segments while looking at journal lines that
 * fit it. show_account() is the callback of the segments and brings the names, the number and the
 * list into line with them. "Gotowe" gives back the account alone, while a double click on a line
 * of that account adds the key of its transaction. Giving up returns nothing.
 */
#include "ledger/ui/account_editor.h"
#include "ledger/ui/account_segments.h"
#include "ledger/ui/pickers.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"
#include "shell/tables/journal.h"

namespace qal {
namespace {

constexpr QColor same_amount{183, 234, 254};
constexpr QColor same_account{252, 245, 160};

class GetKntb : public ui::Dialog {
public:
    GetKntb(const AccountWork& work, const Account& start, Amount amount)
        : Dialog("get_kntb", "WYSZUKIWANIE KONTA"), work_(work), segments_(work.book, [this] { show_account(); })
    {
        set_content(ui::column({
            ui::form({{"Syntetyka", segments_.field(1), ui::grow(names_[0])},
                      {"Analityka I", segments_.field(2), names_[1]},
                      {"Analityka II", segments_.field(3), names_[2]}}),
            ui::row({"Konto:", account_, ui::stretch(), ui::button("bt_ok", "Gotowe", [this] { accept(); }),
                     ui::button("bt_new", "Załóż konto", [this] { nowe_konto(work_, Account()); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
            ui::grow(entries_),
        }));
        for (const int level : {1, 2, 3})
            segments_.field(level)->on_double_click([this, level] { segments_.pick(level); });
        entries_->setMinimumSize(800, 280);
        entries_->back_colour(QColor(work.general.std_bcol))
            ->row_style([this, amount](const Zapis& line) {
                // The amount is tested first, so a line that matches both the amount and the
                // account gets the colour of the amount.
                return line.kwota == amount ? same_amount : line.konto == segments_.value() ? same_account : QColor();
            })
            ->on_double_click([this](const Zapis& line) { take_entry(line); });
        // show_account() works on widgets declared after segments_, so the first value is set
        // here, when all of them exist.
        segments_.set_value(start);
    }

    ComposedAccount choice() const { return {segments_.value(), key_}; }

private:
    void show_account()
    {
        for (const int level : {1, 2, 3})
            names_[level - 1]->setText(segments_.description(level).value_or("."));
        account_->set_value(segments_.value().text());

        const QString prefix = segments_.value().short_form();
        const auto by_account = work_.book.rows(zapisy3);
        // The list is looked up by the short form of the number, so a partly composed account
        // already finds lines; with no match it is emptied.
        by_account.prefix(prefix).exists() ? entries_->set_query(by_account.from(prefix)) : entries_->clear();
    }

    void take_entry(const Zapis& line)
    {
        // The list can hold lines whose account merely begins alike; a double click on one of
        // those does nothing.
        if (line.konto != segments_.value())
            return;
        // The key is taken from the transaction code fields, not from the document shown in the
        // grid's second column.
        key_ = {line.symbol_k, line.dokument_k, line.z_dnia_k};
        accept();
    }

    const AccountWork work_;
    AccountSegments segments_;
    // Stays empty unless a line was taken, which tells the caller that just an account was chosen.
    std::optional<ComposedAccount::Key> key_;

    std::array<ui::Label*, 3> names_{ui::label("lab_syn"), ui::label("lab_an1"), ui::label("lab_an2")};
    ui::TextField* account_ = ui::text_field("pole_konto", Account::length)->read_only();
    ui::Grid<Zapis>* entries_ = ui::grid<Zapis>(
        "grid1",
        {{"Konto", 120, &Zapis::konto},
         {"Dokument", 220,
          [](const Zapis& line) {
              return QString(line.symbol + '/' + line.dokument.trimmed() + '/' + line.z_dnia.text());
          }},
         {"Opis", 280, [](const Zapis& line) { return QString(line.opis.trimmed() + ' ' + line.opis_2.trimmed()); }},
         {"Kwota", 100, &Zapis::kwota},
         {"Strona", 50, &Zapis::strona}});
};

} // namespace

std::optional<ComposedAccount> get_kntb(const AccountWork& work, const Account& start, Amount amount)
{
    GetKntb composer(work, start, amount);
    return composer.run() ? std::optional(composer.choice()) : std::nullopt;
}

} // namespace qal
