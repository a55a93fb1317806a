/*
 * Puts windows on the mail forms and registers them as console procedures that parse a text line
 * into their input. The free message and the file copy let the user edit a draft, then convert it
 * with `as_mail` and pass it to `compose`. The invoice notice has no editor: it finds the
 * customer, asks for a missing address, optionally writes a spreadsheet and composes at once. All
 * of them work on the settings, user and folders of one shared context, which must outlive the
 * registered procedures.
 */
#include "dormant/mail/ui/mail_windows.h"

#include "dormant/mail/mail_forms.h"
#include "dormant/ui/console_words.h"
#include "ledger/contractor_link.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/ui/kit.h"
#include "platform/values/error.h"
#include "shell/book_folder.h"
#include "shell/console.h"
#include "shell/context.h"
#include "shell/family/family_store.h"
#include "shell/identity.h"
#include "shell/settings/mail_program.h"

namespace qal {
namespace {

/// Where remarks about the program go unless the user names another address.
constexpr auto feedback_address = "uwagi@orvane.example";

/// What the mail forms work with: the book's folder, whose general settings name the mail program and keep the last
/// recipient, who sends, and when.
struct MailWork : BookFolder {
    // These are references into the context, so a window that stores its own `MailWork` still sees
    // the current settings and depends on the context staying alive.
    GeneralSettings& general;
    const User& user;
    const Clock& clock;

    static MailWork of(Context& context)
    {
        // The inner braces initialise the `BookFolder` base; the rest follow the order of the
        // members above.
        return {{context.book(), context.paths}, context.settings.general, context.user, context.clock};
    }
};

MailProgram mail_program(const MailWork& work)
{
    const GeneralSettings& settings = work.general;
    // The folder is kept in both forms: the resolved one for finding the program, the typed one
    // for messages to the user.
    const QString folder = thunderbird_folder(settings);
    return {settings.std_mail_mtyp, work.resolve(folder), folder};
}

/// `s_mail`: a free message, without an attachment.
class FreeMailWindow : public ui::Window {
public:
    FreeMailWindow(const MailWork& work, const MailDraft& draft) : Window("s_mail", "e-mail"), work_(work)
    {
        address_->set_value(draft.recipient);
        title_->set_value(draft.subject);
        text_->set_value(draft.text);
        // The sender starts locked with saving disabled, the same state that `edit(false)`
        // restores.
        sender_->read_only();
        save_->enabled(false);
        address_->on_typed([this] {
            if (address_->value().contains(u'@'))
                send_->enabled(true);
        });
        text_->setMinimumSize(520, 200);
        set_content(ui::column({
            ui::form({{"Adres e-mail", ui::row({address_})},
                      {"Tytuł e-maila", ui::row({title_})},
                      {"Treść e-maila", ui::grow(text_)},
                      {"Wysyłaj z adresu:", ui::row({sender_, edit_, save_})}}),
            ui::row({ui::stretch(), send_, ui::button("bt_end", "Koniec", [this] { close(); })}),
        }));
    }

protected:
    void escape() override { close(); }

private:
    void send()
    {
        const Result<> handed =
            compose(as_mail({address_->value(), title_->value(), text_->value(), {}}, {}), mail_program(work_));
        // A refusal returns before close(), so the window stays open with the typed text.
        if (!handed)
            return refuse(handed.refusal());
        close();
    }

    // Switches the row of the sender between two modes. While it is edited, sending and a second
    // "Edytuj" are disabled and "Zapisz" is the way back.
    void edit(bool editing)
    {
        sender_->read_only(!editing);
        save_->enabled(editing);
        send_->enabled(!editing);
        edit_->enabled(!editing);
        if (editing)
            sender_->focus();
    }

    const MailWork work_;
    ui::TextField* address_ = ui::text_field("SendTo", 60);
    ui::TextField* title_ = ui::text_field("pole_title", 80);
    ui::TextBox* text_ = ui::text_box("pole_mail");
    ui::TextField* sender_ = ui::text_field("pole_adres", 50);
    // The buttons are members because `edit` switches them later. Their handlers capture `this`
    // and run after construction.
    ui::Button* send_ = ui::button("bt_send", "Wyślij", [this] { send(); });
    ui::Button* edit_ = ui::button("bt_edit", "Edytuj", [this] { edit(true); });
    ui::Button* save_ = ui::button("bt_zap", "Zapisz", [this] { edit(false); });
};

/// `drk_mail` and its older form `dr_mail`: a file copy of the chart printouts as an attachment.
class CopyMailForm : public ui::Dialog {
public:
    CopyMailForm(const QString& name, const MailWork& work, const CopyFile& file, bool sends)
        : Dialog(name, "Wysyłanie e-maila"), work_(work), sends_(sends)
    {
        // The recipient offered is the one stored by the last `send`, taken from the general
        // settings.
        const MailDraft draft = copy_mail(file, work.general.std_mail, work.user.full_name(), ap_ver, work.clock.now());
        recipient_->set_value(draft.recipient);
        title_->set_value(draft.subject);
        // The box breaks lines at either character, so the pair would show as two breaks.
        text_->set_value(QString(draft.text).replace("\n\r", "\n"));
        attachment_->with(draft.attachment)->read_only();
        name_->with(file.plk)->read_only();
        folder_->with(file.pth)->read_only();
        text_->setMinimumSize(560, 180);
        set_content(ui::column({
            ui::form({{"Adresat:", ui::row({recipient_})},
                      {"Tytuł", ui::row({title_})},
                      {"Treść:", ui::grow(text_)},
                      {"Załącznik", ui::row({attachment_})},
                      {"pod nazwą:", ui::row({name_, "w katalogu:", folder_})}}),
            ui::row({ui::stretch(), send_, end_}),
        }));
    }

private:
    void send()
    {
        send_->enabled(false);
        GeneralSettings& settings = work_.restore(work_.general);
        // The recipient is stored before it is checked, so even a blank one replaces the former,
        // and it is kept whether or not the message goes out.
        settings.std_mail = recipient_->value();
        work_.save(settings);
        send_->enabled(true);
        // Focus moves to "Rezygnacja" ahead of the checks, so it rests there when the dialog stays
        // open.
        end_->focus();
        if (recipient_->value().trimmed().isEmpty())
            return ui::message("Niezdefiniowany adres odbiorcy...", "Nic z tego...", 4);
        // `dr_mail` stops here: it stores the recipient and stays open without composing anything.
        if (!sends_)
            return;
        // The field holds the path as typed. The draft carries that form, while the resolved path
        // goes separately as the file to attach.
        const QString attachment = attachment_->value().trimmed();
        const Mail mail =
            as_mail({recipient_->value(), title_->value(), text_->value(), attachment}, work_.resolve(attachment));
        // After a refusal the dialog remains open for another try; accept() is reached only once
        // the program has started.
        if (const Result<> handed = compose(mail, mail_program(work_)); !handed)
            return refuse(handed.refusal());
        accept();
    }

    const MailWork work_;
    bool sends_;
    ui::TextField* recipient_ = ui::text_field("pole_adresat", 60);
    ui::TextField* title_ = ui::text_field("pole_tytul", 80);
    ui::TextBox* text_ = ui::text_box("pole_tresc");
    ui::TextField* attachment_ = ui::text_field("pole_zal", 80);
    ui::TextField* name_ = ui::text_field("pole_plk", 40);
    ui::TextField* folder_ = ui::text_field("pole_pth", 50);
    ui::Button* send_ = ui::button("bt_mail", "Wyślij e-mail", [this] { send(); });
    ui::Button* end_ = ui::button("bt_end", "Rezygnacja", [this] { reject(); });
};

/// `get_mail`: the customer's missing address.
class CustomerAddress : public ui::Dialog {
public:
    explicit CustomerAddress(const OdbCard& card) : Dialog("get_mail", "Weryfikacja adresu mailowego")
    {
        QStringList names;
        for (const QString& line : {card.nazwa_1, card.nazwa_2, card.nazwa_3, card.nazwa_4})
            names << line.trimmed();
        // Blank name lines are kept, so there are four lines to match the height set below.
        names_->set_value(names.join(u'\n'));
        names_->lines_high(4);
        address_->set_value(card.e_mail);
        set_content(ui::column({
            ui::form({{"Nazwa odbiorcy", ui::grow(names_)}, {"Adres poczty elektronicznej", ui::row({address_})}}),
            ui::row({ui::stretch(), ui::button("bt_ok", "Gotowe", [this] { accept(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    QString value() const { return address_->value(); }

private:
    ui::TextBox* names_ = ui::text_view("pole_nazwa");
    ui::TextField* address_ = ui::text_field("pole_mail", 60);
};

/// Whether the lines go with the notice as a spreadsheet: the invoicing system's own setting in STD.MEM.
bool attaches_sheet(const Context& context)
{
    const auto values = read_settings_values(path_in(context.folder(), GeneralSettings::file_name));
    if (!values)
        return true;
    // The settings are a list of name and value pairs, searched by name.
    const auto found = std::ranges::find(*values, QString("std_mail_xls"), &std::pair<QString, Value>::first);
    const QString* setting = found == values->end() ? nullptr : std::get_if<QString>(&found->second);
    // The sheet is attached by default: a missing entry or a value that is not text counts as yes.
    // Of the text values only "T" does, so "N" turns it off.
    return !setting || *setting == u"T";
}

/// `pole_mail`: tells a customer of an invoice just issued.
void pole_mail(Context& context, const InvoiceFacts& facts)
{
    const QString folder = context.resolve(register_folder(context.settings.general, SiblingTable::customers));
    auto read = read_customers(folder);
    if (!read)
        return ui::message(read.refusal().refusal());
    // A reference to the loaded list, so the address entered below can be written into the same
    // card.
    std::vector<OdbCard>& customers = *read;
    const int number = notice_customer(facts);
    const auto card = std::ranges::find(customers, number, &OdbCard::kod);
    // A customer number without a card ends the notice without a message.
    if (card == customers.end())
        return;
    if (card->e_mail.trimmed().isEmpty()) {
        CustomerAddress asking(*card);
        // Giving up on the address gives up on the whole notice, and nothing is stored.
        if (!asking.run())
            return;
        try {
            // Failure arrives in two ways here: a returned refusal and a thrown error. Both end
            // the notice with a message.
            if (const Result<> stored = store_customer_address(folder, number, asking.value()); !stored)
                return ui::message(stored.refusal());
        } catch (const Error& error) {
            // An address that was not stored would be asked for again, so the notice waits for it.
            return ui::message(error.text(), "Nic z tego...");
        }
        // Brings the loaded card in line with the register, so the recipient below is the new
        // address without reading the table again.
        card->e_mail = asking.value();
    }
    const QString recipient = card->e_mail.trimmed();
    // "Gotowe" can be pressed on a blank field, so the address is tested once more.
    if (recipient.isEmpty())
        return;
    // Without a mail program no sheet is written either: it would only wait in "eksport" for nobody.
    const MailProgram program = mail_program(MailWork::of(context));
    if (const Result<QString> client = mail_client(program); !client)
        return ui::message(client.refusal());

    const CompanyLines& company = context.installation.line_adr;
    // One flag decides both the attachment and the postscript that mentions it, so the text cannot
    // promise a missing sheet.
    const bool with_sheet = attaches_sheet(context);
    QString attachment;
    if (with_sheet) {
        const QString exports = path_in(context.folder(), "eksport");
        // The folder has to exist before the sheet is written into it.
        make_folder(exports);
        attachment = path_in(exports, notice_sheet_name(facts.lab_nr_fak));
        auto store = open_family_store(context.root.p_main);
        if (!store)
            return ui::message(store.refusal());
        // The table is checked before its rows are read, so its absence gives a readable message.
        if (!(*store)->has(FAK))
            return ui::message(nic_z_tego("Brak tabeli FAK z pozycjami faktury..."));
        try {
            // All rows of `FAK` go into the sheet with no filter by invoice number, so the table
            // must hold the lines of this invoice alone.
            write_notice_sheet(attachment, (*store)->rows(FAK).all());
        } catch (const Error& error) {
            // The mail program would find no sheet, or another invoice's, so nothing goes.
            return ui::message(error.text(), "Nic z tego...");
        }
    }
    // Without a sheet `attachment` is still empty, and `compose` then skips its check for the
    // file.
    const Mail mail{recipient, notice_subject(facts, company[0]),
                    notice_html(facts, company, context.user.full_name(), with_sheet), attachment};
    if (const Result<> handed = compose(mail, program); !handed)
        ui::message(handed.refusal());
}

CopyFile copy_file_of(const QString& line)
{
    const QStringList words = console_words(line);
    if (words.size() != 5)
        throw Error(ErrorKind::bad_format, "oczekiwano: co frm ork plik folder");
    // A word that is not a number becomes 0, which `copy_mail` treats as "any other": a yearly
    // statement for `co`, XLS for `frm`, turnovers for `ork`.
    return {words[0].toInt(), words[1].toInt(), words[2].toInt(), words[3], words[4]};
}

InvoiceFacts invoice_of(const QString& line)
{
    const QStringList fields = line.split(u';');
    // Empty fields count, so a trailing semicolon makes an eighth field and is rejected.
    if (fields.size() != 7)
        throw Error(ErrorKind::bad_format, "oczekiwano: numer;brutto;data;data_dostawy;termin;odbiorca;płatnik");
    // The order follows the members of `InvoiceFacts`. An empty payer field converts to 0, so the
    // notice goes to the customer.
    return {fields[0],
            Amount::from_text(fields[1]),
            Date::parse(fields[2].trimmed()),
            Date::parse(fields[3].trimmed()),
            Date::parse(fields[4].trimmed()),
            fields[5].trimmed().toInt(),
            fields[6].trimmed().toInt()};
}

} // namespace

void add_mail_procedures(ConsoleProcedures& procedures, Context& context)
{
    // The handler's copy of the shared pointer keeps the window's holder alive after this function
    // returns.
    auto free_window = std::make_shared<ui::Single<FreeMailWindow>>();
    procedures.add("s_mail", [&context, free_window](const QString& line) {
        // Splitting at each semicolon means that a message text containing one is cut there, since
        // `free_mail` takes the third value alone.
        const QStringList given = line.trimmed().isEmpty() ? QStringList() : line.split(u';');
        // The earlier window is discarded first, together with anything typed in it, so the new
        // draft is the one shown.
        free_window->destroy();
        free_window->open(MailWork::of(context), free_mail(given, feedback_address));
        return QString();
    });
    procedures.add("drk_mail", [&context](const QString& line) {
        CopyMailForm("drk_mail", MailWork::of(context), copy_file_of(line), true).run();
        return QString();
    });
    procedures.add("dr_mail", [&context](const QString& line) {
        CopyMailForm("dr_mail", MailWork::of(context), copy_file_of(line), false).run();
        return QString();
    });
    procedures.add("pole_mail", [&context](const QString& line) {
        // The line is parsed before the notice begins, so a malformed one throws before any
        // customer is looked up or file written.
        pole_mail(context, invoice_of(line));
        return QString();
    });
}

} // namespace qal
