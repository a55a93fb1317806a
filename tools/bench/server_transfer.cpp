/*
 * Runs `qal_transfer` against a MariaDB server started for the bench, sending the office's book
 * out and receiving it in an empty client book. The whole book goes first; then a hundred
 * documents are posted and only the increment is carried over. The second round builds on the
 * first, as the client must already hold what the increment leaves out.
 */
#include "bench/server_transfer.h"

#include "platform/system/program.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"
#include "support/mariadb_server.h"

#include <stdexcept>

namespace qal::bench {
namespace {

using namespace std::chrono_literals;

/// The companion beside the bench, with the password on its standard input.
void transfer(const MariaDbServer& server, const QString& folder, const QString& type, const QString& scope)
{
    const auto program = find_program("qal_transfer", own_program_folder());
    if (!program)
        throw std::runtime_error("qal_transfer is not built beside the bench");
    // The password goes in as input because arguments show in the system's list of processes.
    const ProgramRun run = run_program({*program,
                                        {server.address(), "bench", MariaDbServer::user, "-", "1", "2025", folder, type,
                                         scope, "201-0000", "202-0000", "2025", "20250101", "20251231"},
                                        {},
                                        QByteArray(MariaDbServer::password) + '\n'},
                                       1h);
    // The program's own error output becomes the message, and a failed transfer yields no time.
    if (!run.succeeded())
        throw std::runtime_error("the transfer failed: " + run.errors.toStdString());
}

/// A hundred documents of four lines at the end of the office's December.
void post_hundred_documents(Book& book)
{
    // All 400 lines go in under one commit, so the book does not show part of the documents.
    Transaction transaction = book.write();
    for (int document = 1; document <= 100; ++document) {
        for (int line = 1; line <= 4; ++line)
            book.insert(ZAPISY, {.rok = 2025,
                                 .miesiac = 12,
                                 .stanowisko = 20,
                                 .pozycja = document,
                                 .zapis = line,
                                 .data = Date(2025, 12, 31),
                                 .symbol = "PK",
                                 .dokument = "PK " + QString::number(document),
                                 .kwota = Amount::whole(10),
                                 .konto = Account(line % 2 == 1 ? "100-0000-000000" : "130-0000-000000"),
                                 .strona = line % 2 == 1 ? "WN" : "MA"});
    }
    transaction.commit();
}

} // namespace

TransferTimes server_transfer(Book& office, const QString& folder)
{
    // Lives until the function returns, so the second round finds on the server what the first one
    // left there.
    const MariaDbServer server;
    if (!server.running())
        throw std::runtime_error("the bench's MariaDB server did not start");
    const QString client = folder + "/2025";
    new_book(client, {2025, 1});

    TransferTimes times;
    // Both directions make one figure, which includes starting the program twice.
    times.whole_book = timed([&] {
        transfer(server, office.folder(), "E", "ALL");
        transfer(server, client, "I", "ALL");
    });
    // Posted after the whole transfer and outside both timers, so that these documents are what
    // the increment has to carry.
    post_hundred_documents(office);
    times.new_documents = timed([&] {
        transfer(server, office.folder(), "E", "INC");
        transfer(server, client, "I", "INC");
    });
    return times;
}

} // namespace qal::bench
