/*
 * Holds two modal choosers, one for re-posting rules and one for category codes, together with the
 * grid in which categories are listed. The public functions build a dialog, run it, and read the
 * choice only when it was accepted; a cancelled run gives an empty result.
 */
#include "posting/ui/dictionary_pickers.h"

#include "platform/ui/kit.h"
#include "posting/category_dictionary.h"
#include "posting/reposting.h"

namespace qal {
namespace {

class GetKsa : public ui::Dialog {
public:
    GetKsa(const Book& book, const Account& source, const std::vector<KsAut>& rules)
        : Dialog("get_ksa", "Opcje przeksięgowania konta: " + source.text())
    {
        std::vector<ui::Items> rows;
        // The number of rows is fixed. With three rules, buttons 4 to 15 stay disabled with "?"
        // and an empty description; rules beyond the last row are not shown.
        for (size_t place = 0; place < row_count; ++place) {
            const QString number = QString::number(place + 1);
            auto* button = ui::button("bt_k" + number, "?")->chars_wide(19)->enabled(place < rules.size());
            auto* description = ui::text_field("pole_opis" + number, 190)->chars_wide(90)->read_only();
            if (place < rules.size()) {
                const KsAut& rule = rules[place];
                // The handler captures a copy of the rule, so it does not depend on the caller's
                // vector. `setText` ends the chain because it returns nothing.
                button->on_click([this, rule] { choose(rule); })->setText(rule.konto_trg.text());
                description->set_value(describe_target(book, rule.konto_trg));
            }
            rows.push_back({button, description});
        }
        set_content(ui::column({
            ui::table(rows),
            ui::row({ui::stretch(), ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    const KsAut& choice() const { return choice_; }

private:
    static constexpr size_t row_count = 15;

    void choose(const KsAut& rule)
    {
        // Set before the dialog closes, since `get_ksa` reads it right after `run`; without a
        // click it is still a default rule.
        choice_ = rule;
        accept();
    }

    KsAut choice_;
};

class GetKat : public ui::Dialog {
public:
    GetKat(const Book& book, const QString& type, const Account& account, const QString& typed)
        : Dialog("get_kat", "Konto: " + account.text() + "  Kategorie typu: " + type)
    {
        remove_close_box();
        set_content(ui::column({
            ui::grow(list_),
            ui::row({ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        list_->setMinimumSize(560, 300);
        // Picking a row in the list does the same as OK.
        list_->on_pick([this](const Kategor&) { accept(); });
        list_->set_rows(offered_categories(book, type, account));
        // Needs the rows to be loaded already. Blanks around the typed text are ignored, and blank
        // text matches the first row.
        list_->go_to_first([&](const Kategor& row) { return row.kategoria.startsWith(typed.trimmed()); });
    }

    // An empty list has no current row and gives an empty code, the same result as a cancelled
    // dialog.
    QString choice() const { return list_->current().value_or(Kategor()).kategoria; }

private:
    ui::Grid<Kategor>* list_ = category_list("grid1");
};

} // namespace

std::optional<KsAut> get_ksa(const Book& book, const Account& source, const std::vector<KsAut>& rules)
{
    GetKsa chooser(book, source, rules);
    return chooser.run() ? std::optional(chooser.choice()) : std::nullopt;
}

QString pick_category(const Book& book, const QString& type, const Account& account, const QString& typed)
{
    GetKat picker(book, type, account, typed);
    return picker.run() ? picker.choice() : QString();
}

ui::Grid<Kategor>* category_list(const QString& name)
{
    const auto large = [](const Kategor&) { return ui::CellStyle({}, {}, true, 11); };
    return ui::grid<Kategor>(name, {{"Konto", 125, &Kategor::konto},
                                    ui::Column<Kategor>("Kategoria", 100, &Kategor::kategoria).style(large),
                                    {"Opis", 290, &Kategor::opis}});
}

} // namespace qal
