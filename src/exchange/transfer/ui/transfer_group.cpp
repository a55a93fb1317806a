/*
 * Shows the page group that exchanges a book with the server, together with the dialog that edits
 * the transfer's settings. Both work on a TransferWork, whose copies refer to the same settings in
 * memory, so what the dialog saves is what the next transfer uses. transfer() finds the companion
 * program, verifies the journal where the kind of transfer needs it, runs the companion and then
 * rebuilds the ledger or refreshes the window. load() decides which controls can be used from the
 * settings and the posting lock, so it has to run again after the dialog.
 */
#include "exchange/transfer/ui/transfer_group.h"

#include "exchange/transfer/server_transfer.h"
#include "ledger/ui/main_window.h"
#include "platform/files/paths.h"
#include "platform/ui/kit.h"
#include "platform/ui/waiting.h"
#include "posting/posting_lock.h"
#include "shell/book.h"
#include "shell/book_folder.h"
#include "shell/context.h"
#include "shell/settings/family_settings.h"

#include <QDir>
#include <QFileInfo>

namespace qal {
namespace {

constexpr auto nothing_doing = "Nic z tego...";
constexpr auto blank_group = "   -    ";
/// The option of debt collection, which is offered only to a book that already has it.
constexpr int collection_option = 2;

/// What the transfer's group and its settings dialog work with: the book with the paths, the working root that holds
/// the copy of the settings which the dialog edits, the secrets that protect the password, who works and when, the
/// open fiscal year, and the settings in memory.
struct TransferWork : BookFolder {
    const QString& root; ///< the working root
    const Companions& companions;
    const UserSecrets& secrets;
    const User& user;
    const Clock& clock;
    const FiscalYear& fiscal_year;
    TransferSettings& settings;

    // The values follow the order of the members, with the base first, so a new member needs the
    // same place in both lists. The members are references into the context, which therefore has
    // to outlive the work and its copies.
    static TransferWork of(Context& context)
    {
        return {{context.book(), context.paths},
                context.root.p_main,
                context.companions,
                context.secrets,
                context.user,
                context.clock,
                context.fiscal_year,
                context.settings.transfer};
    }
};

/// The working root's copy of the settings, which is the one that the dialog edits.
QString root_file(const TransferWork& work)
{
    return path_in(work.root, "trns.mem");
}

bool root_file_exists(const TransferWork& work)
{
    return QFileInfo(root_file(work)).isFile();
}

Refusal missing_root_file(const TransferWork& work)
{
    return {"Brak pliku: " + QDir::toNativeSeparators(work.root + '/') + "trns", nothing_doing, {}, 4};
}

/// Reads the working root's copy over the family in memory; a password kept in clear is protected at once.
void restore_root_file(const TransferWork& work)
{
    TransferSettings& family = work.settings;
    restore_settings_file(root_file(work), family);
    // Changes the password in memory; the protected form reaches the file at the next save().
    family.trans_haslo = crypt_wis(work.secrets, family.trans_haslo);
}

// Gives the option's place on the dialog, 0 to 3, or -1 for a type that is not known, which leaves
// no place to select. type_of() goes the other way, so both have to follow the order of the
// options in opc_typ.
int option_of(const QString& trans_typ)
{
    const auto kind = transfer_kind(trans_typ);
    if (!kind)
        return -1;
    switch (*kind) {
    case TransferKind::import:
        return 0;
    case TransferKind::export_:
        return 1;
    case TransferKind::collection:
        return collection_option;
    case TransferKind::analysis:
        break;
    }
    return 3;
}

QString type_of(int option)
{
    static const std::array<const char*, 4> types{"IMPORT", "EKSPORT", "WIND", "QV"};
    // An option outside 0 to 3, such as -1, gives an empty type. transfer_kind() does not
    // recognise that, so transfer_ready() keeps the transfer button disabled.
    return option >= 0 && option < 4 ? QString(types[size_t(option)]) : QString();
}

/// `tran_opc`: the transfer's settings in the working root.
class TransferOptions : public ui::Dialog {
public:
    TransferOptions(const TransferWork& work, bool creating)
        : Dialog("tran_opc", "Parametry transferu danych"), work_(work), creating_(creating)
    {
        for (size_t place = 0; place < 5; ++place) {
            // The names count from 1 and the places from 0: p_knt1 is customers_[0].
            customers_[place] = ui::masked_field("p_knt" + QString::number(place + 1), "999-!!!!");
            suppliers_[place] = ui::masked_field("d_knt" + QString::number(place + 1), "999-!!!!");
        }
        type_->on_change([this] {
            // Another type empties the password field, so the password has to be typed again
            // before saving.
            password_->set_value({});
            follow_type();
        });
        ui::Items customers{"Konta odbiorców"};
        ui::Items suppliers{"Konta dostawców"};
        customers.insert(customers.end(), customers_.begin(), customers_.end());
        suppliers.insert(suppliers.end(), suppliers_.begin(), suppliers_.end());
        set_content(ui::column({
            ui::form({{"Serwer", server_},
                      {"Baza danych MySQL", database_},
                      {"Użytkownik", user_},
                      {"Hasło dostępu", password_},
                      {"Ścieżka do QAL_TRANSFER.EXE", folder_}}),
            ui::group("Typ transferu", type_),
            ui::row({client_caption_, number_, ui::space(), left_out_caption_, left_out_, ui::stretch()}),
            ui::row(customers),
            ui::row(suppliers),
            ui::row({"Rok bilansowy", fiscal_year_, ui::space(), first_day_, "do", last_day_, ui::stretch()}),
            ui::row({ui::stretch(), ui::button("bt_zapisz", "Zapisz dane", [this] { save(); }),
                     ui::button("bt_rez", "Rezygnacja", [this] { reject(); })}),
        }));
        // Comes after the fields have been created and laid out, because it fills them and shows
        // or hides some.
        load();
    }

private:
    void load()
    {
        // When creating there is no file to read, and defaults_ fills the fields instead.
        // Otherwise the file replaces the settings in memory already here, before the user decides
        // whether to save.
        if (!creating_)
            restore_root_file(work_);
        const TransferSettings& family = creating_ ? defaults_ : work_.settings;
        server_->set_value(family.trans_serwer);
        database_->set_value(family.trans_baza);
        user_->set_value(family.trans_user);
        // A password that cannot be decrypted shows as an empty field and has to be typed again.
        password_->set_value(decrypt_wis(work_.secrets, family.trans_haslo).value_or(QString()));
        folder_->set_value(family.trans_pth);
        const int option = option_of(family.trans_typ);
        type_->set_value(option);
        // Decided once, from the stored type: switching away from debt collection leaves the
        // option on offer while the dialog is open, but once another type is saved, the next
        // opening hides it.
        offers_collection_ = option == collection_option;
        number_->set_value(QString::number(family.trans_nr));
        left_out_->set_value(family.trans_dok);
        for (size_t place = 0; place < 5; ++place) {
            customers_[place]->set_value(family.trans_odb[place]);
            suppliers_[place]->set_value(family.trans_dst[place]);
        }
        // The period always follows the open book, whatever an older file holds.
        const FiscalYear& year = work_.fiscal_year;
        fiscal_year_->set_value(QString::number(year.first.year).rightJustified(4, u'0'));
        first_day_->set_value(year.first.first_day());
        last_day_->set_value(year.last.last_day());
        follow_type();
    }

    void follow_type()
    {
        // One number field serves two meanings, a branch for debt collection and a client for the
        // other types, and the caption tells which. The document type to leave out is shown for
        // debt collection alone, the one kind for which transfer_arguments() sends it.
        const bool collection = type_->value() == collection_option;
        type_->option(collection_option)->setVisible(offers_collection_);
        type_->option(collection_option)->setEnabled(offers_collection_);
        client_caption_->setText(collection ? "Numer oddziału" : "Numer klienta");
        left_out_caption_->shown(collection);
        left_out_->shown(collection);
    }

    static QString group_of(const ui::MaskedField* field)
    {
        // Keeps a group at eight characters, the length of the field's mask: 201-1 gets three
        // spaces behind it.
        const QString typed = field->value();
        return typed.isEmpty() ? QString(blank_group) : typed.leftJustified(8, u' ');
    }

    void save()
    {
        // Tested again at saving, since the file may have gone while the dialog was open. When
        // creating, its absence is expected.
        if (!creating_ && !root_file_exists(work_))
            return refuse(missing_root_file(work_));
        // Starts from the settings in memory, so that those without a field here, such as
        // trans_tls, trans_ca and trans_czas, are carried over into the file.
        TransferSettings family = work_.settings;
        family.trans_serwer = server_->value().trimmed();
        family.trans_baza = database_->value().trimmed();
        family.trans_user = user_->value().trimmed();
        family.trans_haslo = crypt_wis(work_.secrets, password_->value().trimmed());
        family.trans_pth = folder_->value().trimmed();
        family.trans_typ = type_of(type_->value());
        // Text that is no number, an empty field included, is saved as 0.
        family.trans_nr = number_->value().trimmed().toInt();
        family.trans_dok = left_out_->value().isEmpty() ? QString("XX") : left_out_->value();
        for (size_t place = 0; place < 5; ++place) {
            family.trans_odb[place] = group_of(customers_[place]);
            family.trans_dst[place] = group_of(suppliers_[place]);
        }
        family.trans_rok = fiscal_year_->value().remove(u' ');
        family.trans_od = first_day_->value().compact();
        family.trans_do = last_day_->value().compact();
        // The file is written first: if that throws, the settings in memory stay as they were and
        // the dialog is not accepted.
        save_settings_file(root_file(work_), family);
        work_.settings = family;
        accept();
    }

    // const covers the references and not what they refer to, so save() can still assign to
    // work_.settings.
    const TransferWork work_;
    const bool creating_;
    // Settings as they are constructed, whose initial values are the defaults offered for a new
    // file.
    TransferSettings defaults_;
    bool offers_collection_ = false;
    ui::TextField* server_ = ui::text_field("p_ser", 200)->chars_wide(40);
    ui::TextField* database_ = ui::text_field("p_baz", 200)->chars_wide(40);
    ui::TextField* user_ = ui::text_field("p_usr", 200)->chars_wide(40);
    ui::TextField* password_ = ui::password_field("p_has", 200)->chars_wide(40);
    ui::TextField* folder_ = ui::text_field("p_pth", 200)->chars_wide(40);
    ui::OptionGroup* type_ = ui::option_group(
        "opc_typ", {"import przez klienta biura rachunkowego", "eksport z biura rachunkowego do klienta",
                    "transfer do systemu windykacji VO_DOZA", "transfer danych do QV_QAL"});
    ui::Label* client_caption_ = ui::label("lab_kl", "Numer klienta");
    ui::MaskedField* number_ = ui::masked_field("p_nr", "9999");
    ui::Label* left_out_caption_ = ui::label("lab_dok", "Pomiń dokumenty typu:");
    ui::MaskedField* left_out_ = ui::masked_field("p_dok", "!!");
    std::array<ui::MaskedField*, 5> customers_{};
    std::array<ui::MaskedField*, 5> suppliers_{};
    ui::TextField* fiscal_year_ = ui::text_field("p_rok", 20)->chars_wide(6);
    ui::DateField* first_day_ = ui::date_field("p_rod")->read_only();
    ui::DateField* last_day_ = ui::date_field("p_rdo")->read_only();
};

class TransferGroup : public OptionsGroup {
public:
    explicit TransferGroup(MainWindow& window)
        : OptionsGroup("grp_trans"), window_(window), work_(TransferWork::of(window.context()))
    {
        counter_->shown(false);
        set_group("Transfer danych",
                  // The choice of scope has a row of its own: beside the buttons it would push "Opcje" out of
                  // the narrow frame.
                  ui::column({ui::row({transfer_, options_, ui::stretch()}), ui::row({scope_, ui::stretch()}),
                              ui::row({statistics_, counter_, release_, ui::stretch()}), ui::grow(info_)}));
    }

    void load() override
    {
        // The choice of scope is shown together with the enabled button, so it is not offered
        // while the settings are incomplete.
        const bool ready = transfer_ready(work_.settings);
        transfer_->enabled(ready);
        scope_->shown(ready);
        // 0 means that no workstation holds the posting lock, and there is nothing to release.
        const int holder = posting_lock_holder(work_.book);
        release_->setText("odblokuj stanowisko nr: " + QString::number(holder));
        release_->enabled(holder != 0);
    }

private:
    void edit_options()
    {
        if (!work_.user.is_administrator())
            return refuse({"Brak uprawnień...", nothing_doing, {}, 4});
        bool creating = false;
        if (!root_file_exists(work_)) {
            refuse(missing_root_file(work_));
            // Nothing else makes the file, so the administrator may start it from the defaults.
            if (!ui::ask("Utworzyć plik z parametrami transferu z wartości domyślnych?", "Parametry transferu danych"))
                return;
            creating = true;
        }
        TransferOptions(work_, creating).run();
        // Needed after a cancelled dialog too, because opening it may have reread the file over
        // the settings in memory.
        load();
    }

    void show_statistics() { info_->set_value(journal_statistics(work_.book)); }

    void release_lock()
    {
        release_posting_lock(work_.book, work_.clock.now());
        // The caption keeps the old number until the next load().
        release_->enabled(false);
    }

    void transfer()
    {
        const TransferSettings& settings = work_.settings;
        const auto kind = transfer_kind(settings.trans_typ);
        // Looked for before the journal is touched, so that a missing program is reported without
        // a long verification first. The folder from the settings is given first, then the default
        // one.
        const auto program = work_.companions.find(
            transfer_program_name, {settings.trans_pth, TransferSettings().trans_pth, work_.paths, work_.book.folder()},
            {"Brak programu komunikacyjnego...", nothing_doing, {}, 4});
        if (!program)
            return refuse(program.refusal());
        Book& book = work_.book;
        if (kind == TransferKind::analysis) {
            // alone lives to the end of this block, so the exclusive hold covers the packing and
            // the adding up and is over before the companion is started on the same folder.
            const auto alone = book.take_alone();
            if (!alone)
                return refuse({"Wymagana wyłączoność...", nothing_doing});
            info_->set_value("Weryfikacja...");
            // Paints the text before the verification begins, without waiting for the event loop.
            info_->repaint();
            const JournalTotals totals =
                ui::waiting("Weryfikacja...", [&] { return verify_journal_for_analysis(book); });
            info_->set_value(journal_totals_text(totals));
            // Compares the sums of the whole journal, where the check before an export goes
            // document by document. The totals are already on show, so the user can see the
            // difference.
            if (totals.totals.wn != totals.totals.ma)
                return refuse({"Wymagana spójność dziennika zapisów...", nothing_doing});
        }
        // Built before the export's check, so that a wrong setting is refused before the walk
        // through the journal. The second option, with value 1, means a full transfer; other
        // values mean an incremental one.
        const auto arguments =
            transfer_arguments(settings, book.folder(),
                               scope_->value() == 1 ? TransferScope::full : TransferScope::incremental, work_.paths);
        if (!arguments)
            return refuse(arguments.refusal());
        // An export and a transfer for debt collection send nothing unless each document balances.
        // An import goes on without a check of the journal.
        if (kind == TransferKind::export_ || kind == TransferKind::collection) {
            const auto alone = book.take_alone();
            if (!alone)
                return refuse({"Wymagana wyłączoność...", nothing_doing});
            if (!check_journal())
                return refuse({"Błędne dane - sprawdź spójność księgi...", nothing_doing, {}, 4});
        }

        // Decrypted here, after the checks, and handed over for this one run; if it cannot be
        // decrypted, an empty password is sent.
        const QString password = decrypt_wis(work_.secrets, settings.trans_haslo).value_or(QString());
        const ProgramRun run = ui::waiting("Transfer danych, czekaj...",
                                           [&] { return run_transfer(*program, *arguments, password, book.folder()); });
        // The present text of the box is passed as the fallback, so a companion that succeeds
        // without a word leaves the result of the verification on show.
        info_->set_value(transfer_report(run, info_->value()));
        if (run.end == ProgramRun::End::not_started)
            return refuse({"Program komunikacyjny nie dał się uruchomić...", nothing_doing});
        // New rows in the book call for a rebuilt ledger. A receipt that left none ends in the
        // plain refresh, as do the other kinds, whether they succeeded or not.
        if (kind == TransferKind::import && receipt_reached_book(run))
            return window_.rebuild_ledger();
        window_.refresh();
    }

    bool check_journal()
    {
        info_->set_value("Weryfikacja dziennika, czekaj...");
        counter_->shown(true);
        // Hides the counter on every way out, an exception from the check included.
        const auto hide = qScopeGuard([this] { counter_->shown(false); });
        const JournalCheck check =
            check_journal_for_transfer(work_.book, Progress([this](const QString&, qint64 left, qint64) {
                                           counter_->setText(QString::number(left));
                                           // The walk does not return to the event loop, so the
                                           // number has to be painted at once to be seen.
                                           counter_->repaint();
                                       }));
        // Shows the lines of the first unbalanced document, or the sentence that the book is
        // consistent.
        info_->set_value(check.listing);
        return check.fault == 0;
    }

    MainWindow& window_;
    const TransferWork work_;
    ui::Button* transfer_ = ui::button("bt_tr", "Transfer danych", [this] { transfer(); });
    ui::OptionGroup* scope_ = ui::option_group("opc_trans", {"przyrostowy", "pełny"}, Qt::Horizontal);
    ui::Button* options_ = ui::button("bt_op", "Opcje", [this] { edit_options(); });
    ui::Button* statistics_ = ui::button("Command6", "?", [this] { show_statistics(); });
    ui::Label* counter_ = ui::label("lba_r")->chars_wide(10);
    ui::Button* release_ = ui::button("bt_odbl", "odblokuj stanowisko nr: 0", [this] { release_lock(); });
    ui::TextBox* info_ = ui::text_view("pole_info")->fixed_pitch();
};

} // namespace

OptionsGroup* transfer_group(MainWindow& window)
{
    return new TransferGroup(window);
}

} // namespace qal
