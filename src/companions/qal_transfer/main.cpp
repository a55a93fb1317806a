// qal_transfer SERVER DATABASE USER PASSWORD NUMBER YEAR FOLDER TYPE SCOPE CUSTOMERS SUPPLIERS FISCAL_YEAR FROM TO
// [SILENCE [TLS [AUTHORITY [SERVER_KEY]]]]:
// sends the year book in FOLDER to the server database (TYPE E, W or C) or receives it from there (TYPE I). A
// PASSWORD of "-" is read from the first line of the standard input, so that it never shows in the list of
// processes. SCOPE is INC for what changed since the last transfer or ALL for everything; for W it is the document
// symbol to leave out. It reports on its standard output and ends with 0 when the transfer is complete. A receipt
// whose rows the book holds but whose note the server refused or may have lost ends with 3, saying so on its standard
// error; the next receipt fetches the same rows again. Otherwise it says why on its standard error and ends with 1 (2
// for a command line that it does not take). The book is then as it was, and the server holds nothing of the
// transfer, though a sending may have made the firm's database and its empty tables first; only where the message
// says that the outcome is unknown (the line lost at a sending's commit) may the server have it, and the next transfer
// finds out. A server silent for SILENCE seconds (60 when not given) ends the transfer so. TLS is
// "preferowane" (encrypted whenever the server offers it, the default), "wymagane" (encrypted or not at all) or
// "weryfikowane" (encrypted, with a certificate for the server's name signed by the one in the file AUTHORITY);
// SERVER_KEY names the file of the server's public key for MySQL 8's login, which with "preferowane" leaves the link
// in clear, since the key then guards the password. Either file is "X" when there is none. A failure's own words go
// to the error log of the working root.

#include "companions/qal_transfer/mirror.h"
#include "companions/qal_transfer/order.h"
#include "companions/qal_transfer/outcome.h"
#include "companions/qal_transfer/receive.h"
#include "companions/qal_transfer/send.h"
#include "companions/qal_transfer/server.h"
#include "platform/values/clock.h"
#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/error_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>
#include <iostream>
#include <new>
#include <string>

namespace qal::transfer {
namespace {

QString password_from_input()
{
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

void say(const QString& text)
{
    std::cout << text.toStdString() << std::endl;
}

int carry(const Order& order)
{
    const RowCount count = [sends = order.sends()](qint64 rows) {
        say((sends ? "Wysłano " : "Odebrano ") + QString::number(rows) + " wierszy...");
    };
    Server server(order.server, order.user, order.password, order.silence, order.encryption);
    use_database(server, order.database, order.sends());
    if (order.sends()) {
        const Book book(order.folder);
        const Outcome outcome = send(book, server, order, count);
        if (outcome.resent)
            say("Skróty wierszy na serwerze były w dawnej postaci, więc ten transfer wysłał wszystkie wiersze "
                "ponownie.");
        say("Transfer nr " + QString::number(outcome.number) + ": wysłano " + QString::number(outcome.rows) +
            " wierszy.");
        return 0;
    }
    Book book(order.folder);
    const auto outcome = receive(book, server, order, count);
    if (!outcome) {
        std::cerr << outcome.refusal().text.toStdString() << '\n';
        return 1;
    }
    if (!outcome->unnoted.isEmpty()) {
        std::cerr << outcome->unnoted.toStdString() << '\n';
        return received_unnoted;
    }
    say("Transfer nr " + QString::number(outcome->number) + ": odebrano " + QString::number(outcome->rows) +
        " wierszy.");
    return 0;
}

int run(const QStringList& arguments)
{
    const auto order = read_order(arguments, password_from_input);
    if (!order) {
        std::cerr << order.refusal().text.toStdString() << '\n';
        return 2;
    }
    try {
        return carry(*order);
    } catch (const Error& error) {
        // The year folder lies in the working root, whose error log keeps the library's own words.
        log_error(error_log_in(QFileInfo(QDir(order->folder).absolutePath()).path()), error, Clock().now());
        throw;
    }
}

} // namespace
} // namespace qal::transfer

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    try {
        return qal::transfer::run(QCoreApplication::arguments().mid(1));
    } catch (const qal::Error& error) {
        // A library's own words stay out: the server's, which its keeper needs, are in the text already.
        std::cerr << error.text().toStdString() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "Zabrakło pamięci na transfer. Transfer przerwano.\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "Transfer przerwano z powodu błędu programu.\nSzczegóły: " << error.what() << '\n';
        return 1;
    }
}
