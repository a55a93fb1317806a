/*
 * Runs the window that spreads one line over several rows. The rows live in split_: typing goes
 * through take() into it, and the show methods copy it back into the controls. Row 0 stands for
 * the line itself and shows the remainder, while the rows from 1 up are for typing. The posting
 * file is handed over in save() alone, to split_.apply(), so leaving by Rezygnacja changes nothing
 * in it.
 */
#include "posting/ui/line_split_dialog.h"

#include "ledger/accounts.h"
#include "posting/line_split.h"
#include "posting/reposting.h"
#include "posting/ui/chart_list.h"
#include "posting/ui/line_controls.h"
#include "shell/book.h"
#include "shell/program_state.h"

namespace qal {
namespace {

/// The controls of one row.
struct RowControls {
    ui::MaskedField* account;
    // Read-only for typing; in the rows from 1 up a click switches it to the other side.
    ui::TextField* side;
    ui::AmountField* amount;
    ui::TextField* description;
    ui::TextField* account_name;
    ui::Button* repost;
};

class DeksKst : public ui::Dialog {
public:
    DeksKst(Book& book, const LedgerFlags& flags, PostingFile& file, const Dekret& line)
        : Dialog("deks_kst", '[' + line.kwota.text() + "]   dekretacja szczegółowa"), book_(book), flags_(flags),
          file_(file), split_(line)
    {
        std::vector<ui::Items> table{
            {"Kwota bazowa", {}, ui::amount_field("pole_kw")->with(line.kwota)->read_only()},
            {"Konto", "Str.", "Kwota", "Opis", "Opis konta"},
        };
        // The bound is inclusive, so there are row_count + 1 rows and a position in rows_ equals
        // the row number in split_.
        for (int number = 0; number <= LineSplit::row_count; ++number) {
            const RowControls& row = rows_.emplace_back(make_row(number));
            table.push_back({row.account, row.side, row.amount, row.description, row.account_name, row.repost});
            number == 0 ? lock(row) : handle_typing(number);
        }
        prepare_chart();
        set_content(ui::column({
            ui::row({ui::table(table), ui::grow(chart_)}),
            ui::row({ui::stretch(), ui::button("Command15", "Zapisz", [this] { save(); }),
                     ui::button("Command16", "Rezygnacja", [this] { reject(); })}),
        }));
        // Comes after the loop because it goes through rows_ up to row_count.
        show_rows();
    }

private:
    RowControls make_row(int number)
    {
        const QString suffix = number == 0 ? QString() : QString::number(number);
        return {
            ui::masked_field("pole_konto" + suffix, "999-!!!!-!!!!!!"),
            ui::text_field("pole_klasa" + suffix, 2)->chars_wide(5)->read_only(),
            ui::amount_field("pole_kwota" + suffix, "9999999.99")->chars_wide(13),
            ui::text_field("pole_opis" + suffix, 50)->chars_wide(30),
            ui::text_field("p_o" + suffix, 50)->chars_wide(24)->read_only(),
            ui::button("bt_k" + QString::number(number), "?", [=, this] { repost(number); })->compact()->no_tab_stop(),
        };
    }

    // The side needs no lock: it is read-only from the start, and row 0 gets no click handler. Its
    // re-posting button stays in use.
    static void lock(const RowControls& row)
    {
        row.account->read_only();
        row.amount->read_only();
        row.description->read_only();
    }

    void handle_typing(int number)
    {
        const RowControls& row = rows_[number];
        // The handlers capture row by copy and so hold the control pointers themselves; a
        // reference into rows_ would dangle when the vector grows for a later row.
        const auto take_account = [=, this] {
            // Stored first, since show_account() and locate() read the account from split_.
            take(number, &SplitRow::konto, Account(row.account->value()));
            show_account(number);
            locate(number);
        };
        row.account->on_typed(take_account)->on_focus([=, this] { locate(number); });
        row.account->on_leave([this] { chart_->hide(); });
        row.amount->on_typed([=, this] { take(number, &SplitRow::kwota, row.amount->value()); });
        row.description->on_typed([=, this] { take(number, &SplitRow::opis, row.description->value()); });
        ui::on(row.side, ui::Gesture::click, [=, this] {
            take(number, &SplitRow::strona, opposite(split_.row(number).strona));
            show_side(number);
        });
    }

    void prepare_chart()
    {
        chart_->set_query(book_.rows(konta));
        // A click in the chart must not take the focus, because leaving the account field hides
        // the chart.
        chart_->setFocusPolicy(Qt::NoFocus);
        chart_->setMinimumWidth(335);
        // Its room stays while it is hidden, or the rows would jump with every move of the focus.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        policy.setRetainSizeWhenHidden(true);
        chart_->setSizePolicy(policy);
        chart_->shown(false);
    }

    // Changes one member and writes the whole row back, then refreshes the remainder. Member is
    // deduced from both arguments, so the value must have the member's exact type; that is why the
    // account text is wrapped in Account.
    template <class Member>
    void take(int number, Member SplitRow::*member, const Member& value)
    {
        SplitRow row = split_.row(number);
        row.*member = value;
        split_.set_row(number, row);
        pole_sum();
    }

    /// Shows where the row's account lies in the chart.
    void locate(int number)
    {
        chart_->show();
        chart_->go_to({.konto = split_.row(number).konto});
    }

    void repost(int number)
    {
        // Asked before the rule is chosen, so that the user does not pick one for which there is
        // no room.
        if (!split_.has_room_below(number))
            return;
        if (const auto rule = choose_reposting_rule(book_, split_.row(number).konto)) {
            split_.repost(number, *rule);
            show_rows();
        }
    }

    void save()
    {
        // A refusal leaves the window open with the rows as typed.
        if (const auto applied = split_.apply(file_))
            accept();
        else
            refuse(applied.refusal());
    }

    void show_rows()
    {
        for (int number = 0; number <= LineSplit::row_count; ++number) {
            const SplitRow row = split_.row(number);
            rows_[number].account->set_value(row.konto.text());
            rows_[number].amount->set_value(row.kwota);
            rows_[number].description->set_value(row.opis);
            show_side(number);
            show_account(number);
        }
        pole_sum();
    }

    void show_side(int number)
    {
        const Side side = split_.row(number).strona;
        ui::TextField* field = rows_[number].side->with(side.text());
        field->text_colour(side == Side::wn ? ui::colour::black : ui::colour::red);
        field->setAlignment(side == Side::wn ? Qt::AlignLeft : Qt::AlignRight);
    }

    void show_account(int number)
    {
        const Account account = split_.row(number).konto;
        const auto found = find_account(book_, account);
        rows_[number].account_name->set_value(found ? found->opis : number == 0 || account.is_empty() ? "" : "???");
        rows_[number].repost->setEnabled(!reposting_rules(book_, account).empty());
    }

    /// Shows the remainder.
    void pole_sum()
    {
        const Amount remainder = split_.remainder();
        // Row 0 takes the remainder; zero and less are red.
        rows_.front().amount->with(remainder)->text_colour(remainder.is_positive() ? ui::colour::black
                                                                                   : ui::colour::red);
    }

    Book& book_;
    const LedgerFlags& flags_;
    PostingFile& file_;
    LineSplit split_;
    std::vector<RowControls> rows_;
    ui::Grid<Konto>* chart_ = chart_list("grid_konta", {{"Opis konta", 180, [this](const Konto& row) {
                                                             return indented_description(book_, flags_, row);
                                                         }}});
};

} // namespace

bool deks_kst(Book& book, const LedgerFlags& flags, PostingFile& file, RecordNo line)
{
    return DeksKst(book, flags, file, file.line(line)).run();
}

} // namespace qal
