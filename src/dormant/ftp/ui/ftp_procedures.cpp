#include "dormant/ftp/ui/ftp_procedures.h"

#include "dormant/ftp/ftp_client.h"
#include "dormant/ui/console_words.h"
#include "platform/ui/kit.h"
#include "platform/values/error.h"
#include "shell/console.h"
#include "shell/context.h"

namespace qal {
namespace {

class FtpPassword : public ui::Dialog {
public:
    explicit FtpPassword(const FtpServer& server) : Dialog("ftp_haslo", "Hasło serwera FTP")
    {
        set_content(ui::column({
            "Hasło użytkownika " + server.user + " na serwerze " + server.host + ':',
            password_,
            ui::row({ui::stretch(), ui::button("bt_ok", "Gotowe", [this] { accept(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    QString value() const { return password_->text(); }

private:
    ui::TextField* password_ = ui::password_field("pole_haslo", 40)->stretchy();
};

/// The words of a line, of which `least` are required and `most` taken.
QStringList arguments(const QString& line, int least, int most, const char* form)
{
    const QStringList words = console_words(line);
    if (words.size() < least || words.size() > most)
        throw Error(ErrorKind::bad_format, QString("oczekiwano: ") + form);
    return words;
}

/// The server of a line's first two words, with the password asked for; nothing when the user gave up.
std::optional<FtpServer> server_of(const QStringList& words)
{
    FtpServer server = FtpServer::at(words[0], words[1], {});
    FtpPassword asking(server);
    if (!asking.run())
        return std::nullopt;
    server.password = asking.value();
    return server;
}

FtpTransfer transfer_of(const QStringList& words, int position)
{
    return words.size() > position && words[position] == u"1" ? FtpTransfer::ascii : FtpTransfer::binary;
}

const FtpNotices notices{
    .message = [](const Refusal& refusal) { ui::message(refusal); },
    .note = [](const QString& text, int seconds) { ui::notice(text, seconds); },
};

QString listing(const TftpDir& folder)
{
    QStringList lines{"fpath | fileattr | filesize | isfile | dircount | filecount"};
    for (const FtpEntry& row : folder.csResult())
        lines << QString("%1 | %2 | %3 | %4 | %5 | %6")
                     .arg(row.fpath)
                     .arg(row.fileattr)
                     .arg(row.filesize)
                     .arg(logical_text(row.isfile))
                     .arg(row.dircount)
                     .arg(row.filecount);
    return lines.join(u'\n');
}

constexpr auto gave_up = "Rezygnacja";

/// Lists the folder and its sub-folders, and tells the user of a listing that failed.
void scan(TftpDir& folder)
{
    folder.ScanFiles();
    if (folder.failure())
        notices.message(*folder.failure());
}

/// The folder and pattern of a line's third and fourth words on its server, scanned; nothing when the user gave up or
/// the server could not be reached, with what the console answers then in `answer`.
std::optional<TftpDir> scanned_folder(const QStringList& words, QString& answer)
{
    const auto server = server_of(words);
    if (!server) {
        answer = gave_up;
        return std::nullopt;
    }
    auto folder = TftpDir::create(*server, words[2], words[3]);
    if (!folder) {
        answer = "brak połączenia";
        return std::nullopt;
    }
    scan(*folder);
    return folder;
}

} // namespace

void add_ftp_procedures(ConsoleProcedures& procedures, const Context& context)
{
    procedures.add("ftpget", [&context](const QString& line) {
        const QStringList words = arguments(line, 4, 5, "serwer użytkownik plik_na_serwerze plik [1|2]");
        const auto server = server_of(words);
        return server ? logical_text(FtpGet(*server, words[2], context.resolve(words[3].trimmed()),
                                            transfer_of(words, 4), notices))
                      : gave_up;
    });
    procedures.add("ftpput", [&context](const QString& line) {
        const QStringList words = arguments(line, 4, 5, "serwer użytkownik plik plik_na_serwerze [1|2]");
        const auto server = server_of(words);
        return server ? logical_text(FtpPut(*server, context.resolve(words[2].trimmed()), words[3],
                                            transfer_of(words, 4), notices))
                      : gave_up;
    });
    procedures.add("connect2ftp", [](const QString& line) {
        const auto server = server_of(arguments(line, 2, 2, "serwer użytkownik"));
        return server ? logical_text(connect2ftp(*server, notices).has_value()) : gave_up;
    });
    procedures.add("fptdelete", [](const QString& line) {
        const QStringList words = arguments(line, 3, 3, "serwer użytkownik plik_na_serwerze");
        const auto server = server_of(words);
        return server ? logical_text(FptDelete(*server, words[2])) : gave_up;
    });
    procedures.add("del_ftp", [](const QString& line) {
        const QStringList words = arguments(line, 4, 4, "serwer użytkownik folder plik");
        const auto server = server_of(words);
        if (!server)
            return QString(gave_up);
        del_ftp(*server, words[2], words[3]);
        return QString();
    });
    procedures.add("ftpcreatedir", [](const QString& line) {
        const QStringList words = arguments(line, 3, 3, "serwer użytkownik folder_na_serwerze");
        const auto server = server_of(words);
        return server ? logical_text(FtpCreateDir(*server, words[2], notices)) : gave_up;
    });
    procedures.add("tftpdir", [](const QString& line) {
        QString answer;
        const auto folder = scanned_folder(arguments(line, 4, 4, "serwer użytkownik folder wzorzec"), answer);
        return folder ? listing(*folder) : answer;
    });
    procedures.add("downloads", [&context](const QString& line) {
        const QStringList words = arguments(line, 6, 6, "serwer użytkownik folder wzorzec plik folder_lokalny");
        QString answer;
        auto folder = scanned_folder(words, answer);
        if (!folder)
            return answer;
        // The name is joined to the folder as it stands, so a folder typed without its separator stays without.
        QString local = context.resolve(words[5]);
        if ((words[5].endsWith(u'\\') || words[5].endsWith(u'/')) && !local.endsWith(u'/'))
            local += u'/';
        return "llsuccess = " + logical_text(downloads(*folder, words[4], local));
    });
}

} // namespace qal
