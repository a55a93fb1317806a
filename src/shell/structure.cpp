#include "shell/structure.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/store/schema.h"
#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/tables/catalogue.h"
#include "shell/version.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>

namespace qal {
namespace {

/// Tables of the program's own that came after the first books, which the stock shell reads like any other; none of
/// them takes its rows from a DBF.
constexpr const char* later_tables[] = {"PLIKI_KS"};

/// Left behind, this file names the tag whose build was interrupted.
constexpr auto tag_marker = "ERROR_I.MEM";

/// Fills a new table from the DBF file of its name. The file stays untouched.
void dod_bazy(Book& book, const AnyTable& table)
{
    const QString file = book.file(table.name + QString(".DBF"));
    if (!file_exists(file))
        return;
    const DbfTable stored = read_dbf(file);
    insert_rows_by_name(book, table, stored.fields, stored.rows);
}

/// Creates or converts one table.
void test_dbf2(Book& book, const AnyTable& table, const Progress& progress)
{
    progress(table.name);
    if (!has_table(book, table.name)) {
        create_table(book, table);
        dod_bazy(book, table);
    } else if (!matches_definition(book, table)) {
        progress(table.name + QString("   Konwersja danych"));
        convert_table(book, table);
    }
}

void validate_and_build(Book& book, Validation validation, const Progress& progress)
{
    progress("Kontrola bazy danych - czekaj...");
    const QStringList faults = integrity_faults(book);
    replace_file(book.file("err.txt"), (faults.isEmpty() ? "ok" : faults.join('\n')).toUtf8() + '\n');

    Transaction transaction = book.write();
    build_structure(book, progress);
    // New tags cure a fault that lay in a tag; any other calls for the repair.
    if (validation == Validation::on && !faults.isEmpty() && !integrity_faults(book).isEmpty())
        throw Error(ErrorKind::damaged, "Baza danych jest uszkodzona.", book.path(), faults.front());
    transaction.commit();
}

QString unused_name(const QString& path)
{
    QString name = path;
    for (int number = 2; file_exists(name); ++number)
        name = path + QString::number(number);
    return name;
}

} // namespace

void inde_dbf(Book& book, Indexing mode, const Progress& progress)
{
    const QString marker = book.file(tag_marker);
    const QString notice = QString("%1 %2  Testowanie systemu... ") +
                           (mode == Indexing::build ? "S O R TO W A N I E" : "C Z Y S Z C Z E N I E") + "... (%3)";
    Transaction transaction = book.write();
    qint64 done = 0;
    for (const AnyTag& tag : def_tagi()) {
        progress(notice.arg(tag.table.name, tag.name, book.folder()), done++, qint64(def_tagi().size()));
        if (mode == Indexing::drop) {
            drop_index(book, tag);
            continue;
        }
        if (book.sql("SELECT 1 FROM " + quoted(tag.table.name) + " LIMIT 1").next())
            write_settings_values(marker, {{"kli_tmp", QString(tag.name)}});
        create_index(book, tag);
        remove_file(marker);
    }
    transaction.commit();
}

void rebuild_tag(Book& book, const AnyTag& tag)
{
    Transaction transaction = book.write();
    drop_index(book, tag);
    create_index(book, tag);
    transaction.commit();
}

void build_structure(Book& book, const Progress& progress)
{
    Transaction transaction = book.write();
    inde_dbf(book, Indexing::drop, progress);
    for (const AnyTable& table : def_bazy())
        test_dbf2(book, table, progress);
    inde_dbf(book, Indexing::build, progress);
    transaction.commit();
}

void add_later_tables(Book& book)
{
    // A table that an earlier version made lacks the fields that came since.
    const auto missing = [&](const char* name) {
        return !has_table(book, name) || !matches_definition(book, *find_table(QString(name)));
    };
    // Every opening passes here: a write would wait for, and then fail behind, any copy busy in the book.
    if (std::ranges::none_of(later_tables, missing))
        return;
    Transaction transaction = book.write();
    for (const char* name : later_tables) {
        if (!missing(name))
            continue;
        const AnyTable& table = *find_table(QString(name));
        if (has_table(book, name))
            convert_table(book, table);
        else
            create_table(book, table);
        for (const AnyTag& tag : def_tagi())
            if (qstrcmp(tag.table.name, name) == 0)
                create_index(book, tag);
    }
    transaction.commit();
}

bool is_later_table(const AnyTable& table)
{
    return std::ranges::any_of(later_tables, [&](const char* name) { return qstrcmp(name, table.name) == 0; });
}

void wer_struc(const QString& folder, Validation validation, const Progress& progress)
{
    const QString file = Book::file_in(folder);
    QString set_aside;
    if (const FileLock alone = Book::lock(folder, FileLock::Mode::exclusive); is_kept_as_dbf(folder))
        move_file(file, set_aside = unused_name(file + ".OLD"));
    const bool is_new = !file_exists(file);

    Book book(folder, Book::Use::exclusive);
    // Undone while a failure is on its way out, which a failure of the undoing must not replace.
    const auto quietly = [](const auto& step) {
        try {
            step();
        } catch (const Error&) {
        }
    };
    auto undo = qScopeGuard([&] {
        if (is_new)
            quietly([&] { remove_file(file); });
        if (!set_aside.isEmpty())
            quietly([&] { move_file(set_aside, file); });
    });
    validate_and_build(book, validation, progress);
    undo.dismiss();

    for (const FileEntry& single_index : list_files(folder, "*.IDX"))
        remove_file(single_index.path);
    stamp_version(folder);
}

Result<> reindex(const QString& folder, const Progress& progress)
{
    const QString advice = "Skorzystaj z opcji 'weryfikacja struktur'";
    if (!Book::exists(folder))
        return Refusal{advice.chopped(1), "Ta opcja nie wystarczy"};

    QString title = "Ta opcja niestety nie wystarczy - 2";
    try {
        Book book(folder, Book::Use::exclusive);
        Transaction transaction = book.write();
        add_later_tables(book);
        title = "Ta opcja niestety nie wystarczyła";
        int number = 0;
        for (const AnyTable& table : def_bazy()) {
            progress(QString("%1.  %2 - reindeksacja tabeli").arg(++number, 5).arg(table.name));
            if (!has_table(book, table.name))
                return Refusal{advice, title};
            for (const AnyTag& tag : def_tagi())
                if (qstrcmp(tag.table.name, table.name) == 0)
                    rebuild_tag(book, tag);
        }
        transaction.commit();
        return {};
    } catch (const Error& error) {
        if (error.kind() != ErrorKind::damaged && error.kind() != ErrorKind::missing)
            throw;
        return Refusal{advice, title};
    }
}

void pack_dat(Book& book, const Progress& progress)
{
    Transaction transaction = book.write();
    for (const AnyTable& table : def_bazy()) {
        progress(table.name);
        book.pack(table);
    }
    transaction.commit();
    book.sql("VACUUM").run();
}

bool is_kept_as_dbf(const QString& folder)
{
    // A version byte, 31 more of the header, then a field's name and its type letter.
    static const QRegularExpression dbf_start(R"(^[\x03\x30\x31\xF5].{31}[A-Za-z].{10}[A-Z])",
                                              QRegularExpression::DotMatchesEverythingOption);
    QFile file(Book::file_in(folder));
    return file.open(QIODevice::ReadOnly) &&
           dbf_start.match(QString::fromLatin1(QByteArrayView(file.read(64)))).hasMatch();
}

} // namespace qal
