/*
 * Shows the posting folders of a book as a table of names and paths and stores them in the
 * settings of its folder. The fields open locked; Edytuj unlocks them, and Zapisz gathers them
 * into a new record, writes it and locks them again while the dialog stays open. Rezygnacja closes
 * the dialog and drops whatever was typed since the last save.
 */
#include "posting/ui/posting_folders_dialog.h"

#include "platform/files/settings.h"
#include "platform/ui/kit.h"
#include "posting/posting_folders.h"
#include "shell/book.h"

namespace qal {
namespace {

class DeksDef : public ui::Dialog {
public:
    explicit DeksDef(const Book& book) : Dialog("deks_def", "Foldery z dekretami"), book_(book)
    {
        const auto saved = load_settings<PostingFolders>(book.folder());
        std::vector<ui::Items> rows{{{}, "Nazwa skrócona", "Położenie foldera danych"}};
        for (int row = 0; row < PostingFolders::capacity; ++row) {
            // Labels and field names count from 1, the arrays from 0: dks_n[0] and dks_k[0] appear
            // in row 1, as pole_o1 and pole_z1.
            const QString number = QString::number(row + 1);
            names_[row] = ui::text_field("pole_o" + number, 40)->chars_wide(22)->with(saved.dks_n[row]);
            folders_[row] = ui::text_field("pole_z" + number, 250)->chars_wide(60)->with(saved.dks_k[row]);
            rows.push_back({number, names_[row], folders_[row]});
        }
        set_content(ui::column({
            ui::table(rows),
            ui::row({edit_, save_, ui::stretch(), ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        set_editing(false);
    }

private:
    void edit()
    {
        set_editing(true);
        names_.front()->focus();
    }

    void save()
    {
        PostingFolders typed;
        std::ranges::transform(names_, typed.dks_n.begin(), &ui::TextField::value);
        std::ranges::transform(folders_, typed.dks_k.begin(), &ui::TextField::value);
        // Runs once both arrays are filled and before the record is written, so that its result is
        // stored with them.
        typed.count_buttons();
        save_settings(book_.folder(), typed);
        set_editing(false);
    }

    void set_editing(bool on)
    {
        // The list copies both arrays, but what they hold are pointers, so the fields on screen
        // are the ones switched.
        for (const auto& fields : {names_, folders_})
            for (ui::TextField* field : fields)
                field->read_only(!on);
        edit_->setEnabled(!on);
        save_->setEnabled(on);
    }

    const Book& book_;
    std::array<ui::TextField*, PostingFolders::capacity> names_{};
    std::array<ui::TextField*, PostingFolders::capacity> folders_{};
    ui::Button* edit_ = ui::button("bt_ed", "Edytuj", [this] { edit(); });
    ui::Button* save_ = ui::button("bt_zap", "Zapisz", [this] { save(); });
};

} // namespace

void deks_def(const Book& book)
{
    DeksDef(book).run();
}

} // namespace qal
