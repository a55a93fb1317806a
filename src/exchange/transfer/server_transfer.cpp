/*
 * Prepares and judges the exchange of a book with the server, which a separate companion program
 * carries out. transfer_arguments() turns the settings into the companion's positional arguments
 * or a refusal, run_transfer() starts it with the password on standard input, and
 * receipt_reached_book() and transfer_report() interpret how it ended. Two journal walks can
 * precede a transfer: one stops at the first unbalanced document, the other adds up the whole
 * journal. Both work in one write transaction, rely on the lines of a document coming one after
 * another, and renumber the misnumbered documents after the walk.
 */
#include "exchange/transfer/server_transfer.h"

#include "ledger/renumbering.h"
#include "platform/values/picture.h"
#include "shell/book.h"
#include "shell/dates.h"
#include "shell/settings/family_settings.h"
#include "shell/tables/journal.h"

#include <QRegularExpression>
#include <QStringList>

namespace qal {
namespace {

constexpr auto unused_group = "000-0000";

QString groups_argument(const Texts<5>& groups)
{
    // Groups left at 000-0000 are dropped and the rest joined: 201-0001, 000-0000 and 202-0001
    // give 201-0001#202-0001. X stands for a list with no group in use, so the argument is not
    // empty.
    QStringList used;
    for (const QString& group : groups) {
        if (group != QLatin1String(unused_group))
            used << group;
    }
    return used.isEmpty() ? QString("X") : used.join(u'#');
}

QString or_x(const QString& text)
{
    return text.isEmpty() ? QString("X") : text;
}

QString counted(qint64 count)
{
    return format_picture(Number{count, 0}, u"999,999").trimmed();
}

/// One document's lines as the check walks them.
struct DocumentLines {
    JournalKey key;
    Sides totals;
    QString listing;
    RecordNo last = 0;
    bool numbered = true;
    int count = 0;
};

} // namespace

std::optional<TransferKind> transfer_kind(const QString& trans_typ)
{
    // The match is exact, with no trimming or change of case: import in small letters gives no
    // kind.
    if (trans_typ == u"IMPORT")
        return TransferKind::import;
    if (trans_typ == u"EKSPORT")
        return TransferKind::export_;
    if (trans_typ == u"WIND")
        return TransferKind::collection;
    if (trans_typ == u"QV")
        return TransferKind::analysis;
    return std::nullopt;
}

bool transfer_ready(const TransferSettings& settings)
{
    // The user name is not tested here, and neither are the groups and the encryption, which
    // transfer_arguments() checks itself.
    return transfer_kind(settings.trans_typ) && !settings.trans_serwer.isEmpty() && !settings.trans_baza.isEmpty() &&
           !settings.trans_haslo.isEmpty();
}

Result<QStringList> transfer_arguments(const TransferSettings& settings, const QString& year_folder,
                                       TransferScope scope, const Paths& paths)
{
    const QString customers = groups_argument(settings.trans_odb);
    const QString suppliers = groups_argument(settings.trans_dst);
    // Blanks are looked for in the joined text, so one blank in one used group refuses the whole
    // list.
    if (customers.contains(u' '))
        return Refusal{"Konta odbiorców nie mogą zawierać spacji...", "Nic z tego...", {}, 4};
    if (suppliers.contains(u' '))
        return Refusal{"Konta dostawców nie mogą zawierać spacji...", "Nic z tego...", {}, 4};

    // A blank setting means preferowane. Other text goes to the companion as it was set, once
    // link_encryption_named() has recognised it.
    const QString encryption = settings.trans_tls.trimmed().isEmpty() ? QString("preferowane") : settings.trans_tls;
    const auto mode = link_encryption_named(encryption);
    if (!mode)
        return Refusal{"Ustawienie trans_tls to preferowane, wymagane albo weryfikowane, a nie: " + encryption,
                       "Nic z tego...",
                       {},
                       4};
    if (*mode == LinkEncryption::verified && settings.trans_ca.trimmed().isEmpty())
        return Refusal{
            "Szyfrowanie „weryfikowane” wymaga pliku certyfikatu w ustawieniu trans_ca.", "Nic z tego...", {}, 4};
    const auto file = [&](const QString& typed) {
        return typed.trimmed().isEmpty() ? QString("X") : paths.resolve(typed.trimmed(), year_folder);
    };

    const auto kind = transfer_kind(settings.trans_typ);
    // The last branch takes export_ and also a type that transfer_kind() does not know, since an
    // empty optional equals none of the kinds.
    const QString type = kind == TransferKind::import       ? "I"
                         : kind == TransferKind::collection ? "W"
                         : kind == TransferKind::analysis   ? "C"
                                                            : "E";
    // For debt collection this place carries the type of documents to leave out, XX when none is
    // set, and the scope has no effect. The other kinds send INC or ALL.
    const QString range = kind == TransferKind::collection ? (settings.trans_dok.isEmpty() ? "XX" : settings.trans_dok)
                          : scope == TransferScope::incremental ? "INC"
                                                                : "ALL";
    // The arguments are told apart by position, so none can be moved or dropped on its own. The
    // year is the last four characters of the folder, 2024 for one that ends in /2024, so
    // year_folder has to end with the year and without a closing slash.
    return QStringList{settings.trans_serwer,
                       settings.trans_baza,
                       settings.trans_user,
                       "-",
                       QString::number(settings.trans_nr),
                       year_folder.right(4),
                       year_folder,
                       type,
                       range,
                       customers,
                       suppliers,
                       or_x(settings.trans_rok),
                       or_x(settings.trans_od),
                       or_x(settings.trans_do),
                       QString::number(settings.trans_czas),
                       encryption,
                       file(settings.trans_ca),
                       file(settings.trans_klucz)};
}

ProgramRun run_transfer(const QString& program, const QStringList& arguments, const QString& password,
                        const QString& folder)
{
    // The password is sent as one line in UTF-8, ended by the line break.
    return run_program({program, arguments, folder, password.toUtf8() + '\n'}, no_time_limit);
}

bool receipt_reached_book(const ProgramRun& run)
{
    constexpr int received_unnoted = 3;
    // The exit code counts only for a run that exited by itself, so a crash that happens to carry
    // the code 3 is not taken for a receipt.
    return run.succeeded() || (run.end == ProgramRun::End::exited && run.exit_code == received_unnoted);
}

QString transfer_report(const ProgramRun& run, const QString& shown)
{
    switch (run.end) {
    case ProgramRun::End::not_started:
        return "Program komunikacyjny nie dał się uruchomić.";
    case ProgramRun::End::crashed:
        return "Program komunikacyjny przerwał pracę; księga nie została zmieniona.";
    case ProgramRun::End::timed_out:
    case ProgramRun::End::exited:
        break;
    }
    // A success is reported from the standard output and a failure from the error output.
    const QString said = QString::fromUtf8(run.succeeded() ? run.output : run.errors).trimmed();
    if (run.succeeded()) {
        // The counts that the companion gives while it works mean nothing once it has ended; its other lines, the
        // word that it sent every row again among them, are its report.
        static const QRegularExpression count("^(Wysłano|Odebrano) \\d+ wierszy\\.\\.\\.$");
        QStringList report;
        for (const QString& line : said.split(u'\n')) {
            // The pattern has to cover the whole line: "Wysłano 500 wierszy..." is dropped, while
            // a line with more words after it stays.
            if (const QString text = line.trimmed(); !text.isEmpty() && !count.match(text).hasMatch())
                report << text;
        }
        return report.isEmpty() ? shown : report.join(u'\n');
    }
    return said.isEmpty() ? "Transfer nie powiódł się (kod " + QString::number(run.exit_code) + ")." : said;
}

JournalCheck check_journal_for_transfer(Book& book, const Progress& progress)
{
    // One transaction spans the walk and the renumbering, so the new numbers are committed
    // together.
    Transaction transaction = book.write();
    const qint64 total = book.rows(ZAPISY).count();
    qint64 left = total;
    JournalCheck check;
    std::optional<DocumentLines> document;
    std::vector<JournalKey> to_number;

    // Ends the current document and returns false if its sides differ, with its last record and
    // listing put in check. Before the first line there is no document, which counts as balanced.
    // The numbering is noted before the balance is tested, so an unbalanced document is renumbered
    // as well.
    const auto close = [&]() -> bool {
        if (!document)
            return true;
        if (!document->numbered)
            to_number.push_back(document->key);
        if (document->totals.wn == document->totals.ma)
            return true;
        check = {document->last, document->listing};
        return false;
    };
    const Query<Zapis> lines = book.rows(zapisy9).only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko,
                                                       &Zapis::pozycja, &Zapis::zapis, &Zapis::strona, &Zapis::kwota);
    for (const Zapis& line : lines.all()) {
        const JournalKey key = JournalKey::of(line);
        if (!document || !(document->key == key)) {
            if (!close())
                break;
            document = DocumentLines{.key = key};
        }
        const int number = ++document->count;
        // One wrong number marks the whole document: stored numbers 1, 2, 4 fail at the third
        // line, where 3 is expected.
        document->numbered = document->numbered && line.zapis == number;
        const bool debit = line.strona.counted() == Side::wn;
        document->totals = document->totals + Sides::on(line.strona, line.kwota);
        // Kept up for balanced documents too, since a difference shows only after the last line.
        // Debits are set off by 2 spaces and credits by 20, which makes two columns.
        document->listing += "Zapis: " + QString::number(number) + QString(debit ? 2 : 20, u' ') + line.strona.text() +
                             "   " + format_picture(line.kwota, u"9999999.99") + '\n';
        document->last = line.recno;
        // Reports when the lines left are a multiple of 1000: starting from 2500, that is at 2000,
        // 1000 and 0.
        if (--left % 1000 == 0)
            progress("", left, total);
    }
    // The last document has no following key to close it, so it is closed here, unless the loop
    // has already stopped at a fault. An empty journal passes as consistent.
    if (check.fault == 0 && close())
        check.listing = "Księga spójna, eksport możliwy";
    // Runs after a fault too: the documents walked so far get their numbers, those behind the
    // fault are left as they were. Waiting for the end of the walk keeps these changes out of the
    // rows being read.
    for (const JournalKey& key : to_number)
        renumber_lines(book, key);
    transaction.commit();
    return check;
}

JournalTotals verify_journal_for_analysis(Book& book)
{
    Transaction transaction = book.write();
    // Packing comes first, so that the walk below numbers and adds up what is left after it.
    book.pack(ZAPISY);
    JournalTotals result;
    std::vector<JournalKey> to_number;
    std::optional<JournalKey> current;
    int count = 0;
    bool numbered = true;
    const auto close = [&] {
        if (current && !numbered)
            to_number.push_back(*current);
    };
    const Query<Zapis> lines =
        book.rows(zapisy1).only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::zapis,
                                &Zapis::strona, &Zapis::kwota, &Zapis::ilosc);
    for (const Zapis& line : lines.all()) {
        const JournalKey key = JournalKey::of(line);
        if (!current || !(*current == key)) {
            close();
            current = key;
            count = 0;
            numbered = true;
        }
        // After a misnumbered line the && no longer advances count, so count is not the number of
        // lines; the document is already marked, and the next one starts again from 0.
        numbered = numbered && line.zapis == ++count;
        // Added over the whole journal, not by document: one document 10 over on debit and another
        // 10 over on credit still give equal totals.
        result.totals = result.totals + Sides::on(line.strona, line.kwota);
        if (!line.kwota.is_zero() || !line.ilosc.is_zero())
            ++result.lines;
    }
    close();
    for (const JournalKey& key : to_number)
        renumber_lines(book, key);
    transaction.commit();
    return result;
}

QString journal_totals_text(const JournalTotals& totals)
{
    return "WN: " + format_picture(totals.totals.wn, u"999999999.99") +
           "\nMA: " + format_picture(totals.totals.ma, u"999999999.99") +
           "\nilość dekretów: " + format_picture(Number{totals.lines, 0}, u"9999999999");
}

QString journal_statistics(const Book& book)
{
    // Thirteen places let the month serve as the index, with place 0 unused. Lines whose month
    // lies outside 1 to 12 enter neither the list nor the sum.
    std::array<qint64, 13> per_month{};
    for (const auto& [miesiac, lines] : book.rows(ZAPISY).group_by(&Zapis::miesiac).count()) {
        if (miesiac >= 1 && miesiac <= 12)
            per_month[size_t(miesiac)] += lines;
    }
    QString text = "Statystyka: \n\n";
    qint64 sum = 0;
    for (int month = 1; month <= 12; ++month) {
        text += mies(month) + ": ilość dekretów: " + counted(per_month[size_t(month)]) + '\n';
        sum += per_month[size_t(month)];
    }
    return text + "\nSumaryczna ilość dekretów: " + counted(sum) + '\n';
}

} // namespace qal
