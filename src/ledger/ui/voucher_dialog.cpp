/*
 * Shows a posted document as a voucher and offers actions on it. `read` loads the voucher from the
 * book and fills the fields from it; printing, copying and saving then work on that same loaded
 * voucher and not on a fresh reading. The dialog reads again whenever it is activated. Printing
 * and renumbering close it, while copying and saving leave it open.
 */
#include "ledger/ui/voucher_dialog.h"

#include "ledger/clipboard.h"
#include "ledger/renumbering.h"
#include "ledger/sound_files.h"
#include "ledger/ui/journal_columns.h"
#include "ledger/ui/voucher_print.h"
#include "platform/files/paths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/program_state.h"
#include "shell/settings/general_settings.h"
#include "shell/ui/letterhead.h"
#include "shell/user.h"

namespace qal {
namespace {

class PkDrk : public ui::Dialog {
public:
    PkDrk(Book& book, const PrintedBy& printer, const GeneralSettings& general, Clipboard& clipboard,
          const Paths& paths, const JournalKey& document)
        : Dialog("pk_drk", "Wydruk PK"), book_(book), printer_(printer), clipboard_(clipboard), paths_(paths),
          document_(document)
    {
        // Only administrators get this button; for other users a null pointer takes its place in
        // the row.
        auto* renumber =
            printer.user.is_administrator()
                ? ui::button("bt_renum", "Przenumeruj zapisy w ramach dokumentu", [this] { renumber_lines(); })
                : nullptr;
        auto* print = ui::button("bt_drk", "Drukuj PK", [this] {
            print_voucher(printer_, voucher_);
            accept();
        });
        // A lone "&" of the folder's name would be taken for the mark of an access letter.
        const QString folder = printer.user.has_folder.trimmed().replace('&', "&&");
        set_content(ui::column({
            ui::form(
                {{"Polecenie księgowania:", ui::text_field("pole_pk", 23)->read_only()->with(voucher_number(document))},
                 {"Dokument", source_, "z dnia:", issued_},
                 {"Rejestrował", registrar_, ui::stretch(), turnover_}}),
            ui::grow(lines_->back_colour(general.std_bcol)),
            ui::row({ui::button("bt_buf", "do bufora", [this] { copy_to_clipboard(); }),
                     ui::button("bt_zapisz", "zapisz do foldera " + folder, [this] { save(); }), renumber,
                     ui::stretch(), print, ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        // The fields are filled before the dialog is shown, and the focus on the print button
        // makes printing the first thing at hand.
        read();
        print->setFocus();
    }

private:
    // The journal may have changed while another window was in front, so the voucher is loaded
    // anew.
    void activated() override { read(); }

    void read()
    {
        // Comes first, because everything below is derived from it. A document without lines gives
        // an empty voucher, hence the test before `front()`.
        voucher_ = posted_voucher(book_, document_);
        source_->set_value(voucher_.source_document());
        issued_->set_value(voucher_.lines.empty() ? Date() : voucher_.lines.front().z_dnia);
        registrar_->set_value(voucher_.pk_user);
        const Sides turnover = totals(voucher_.lines);
        turnover_->setText("Obroty WN: " + turnover.wn.text() + ", MA: " + turnover.ma.text());
        // Keeps the user's place in the list, which would otherwise be lost at each activation.
        lines_->set_rows(voucher_.lines, ui::Place::keep);
    }

    void renumber_lines()
    {
        // The qualifier is needed: without it the name would find this method, which takes no
        // arguments. Closing afterwards means that the voucher loaded before, with its old line
        // numbers, is not used again.
        qal::renumber_lines(book_, document_);
        ui::message("Gotowe...", "...", 4);
        accept();
    }

    void copy_to_clipboard()
    {
        // Replaces what the clipboard held. The clipboard belongs to the caller, so the lines
        // remain after the dialog has closed.
        clipboard_.buf = c_dok(voucher_.lines);
        // The journal's field of that name is not a line's number at a station.
        for (Dokum& line : clipboard_.buf)
            line.rekord = 0;
        ui::play_sound(sound_file(book_.folder(), 3));
        lines_->go_first();
    }

    void save()
    {
        // The user's folder is trimmed and resolved against the book's folder. The name that comes
        // back has no extension, as it stands for two files.
        const QString name =
            save_voucher(voucher_, document_, paths_.resolve(printer_.user.has_folder.trimmed(), book_.folder()));
        ui::message("Plik: " + name + " został wygenerowany...", "Gotowe...", 4);
    }

    Book& book_;
    // The printer's data and the document's key are copies, while the book, clipboard and paths
    // are references that must outlive the dialog. `pk_drk` sees to that by running it to its end
    // within the call.
    const PrintedBy printer_;
    Clipboard& clipboard_;
    const Paths& paths_;
    const JournalKey document_;
    Voucher voucher_;

    ui::TextField* source_ = ui::text_field("pole_dokument", 35)->read_only();
    ui::DateField* issued_ = ui::date_field("pole_z_dnia")->read_only();
    ui::TextField* registrar_ = ui::text_field("pole_user", 38)->read_only();
    ui::Label* turnover_ = ui::label("lab_obroty")->bold();
    // The description column joins two fields of the line, each trimmed, with one blank between
    // them.
    ui::Grid<Zapis>* lines_ = ui::grid<Zapis>(
        "grid_pk", {{"Zapis", 45, &Zapis::zapis},
                    {"Konto", 115, &Zapis::konto},
                    side_column(Side::wn),
                    side_column(Side::ma),
                    {"Opis", 340, [](const Zapis& line) { return line.opis.trimmed() + ' ' + line.opis_2.trimmed(); }},
                    {"Kateg.1", 70, &Zapis::kat_1},
                    {"Kateg.2", 70, &Zapis::kat_2}});
};

} // namespace

void pk_drk(Book& book, const PrintedBy& printer, const GeneralSettings& general, Clipboard& clipboard,
            const Paths& paths, const JournalKey& document)
{
    PkDrk(book, printer, general, clipboard, paths, document).run();
}

} // namespace qal
