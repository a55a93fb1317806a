/*
 * Reads posting files of either format into lines, holds them while they are changed and writes
 * them back. Reading and storing both end in `take`, which orders a package, numbers the lines and
 * computes the mark, so that lines, numbers and mark come from the same bytes. A line's `recno` is
 * its index plus one: edits find lines by it, and those that add or drop lines renumber
 * afterwards. Two flags record unsaved changes, and `store` clears both once the file is written.
 */
#include "posting/posting_file.h"

#include "platform/files/dbf.h"
#include "platform/values/error.h"
#include "posting/account_check.h"
#include "posting/document_package.h"

#include <QFileInfo>

#include <unordered_map>
#include <unordered_set>

namespace qal {
namespace {

Read<std::vector<Dekret>> read_posting_table(const InputFile& source)
{
    const auto table = read_dbf(source);
    if (!table)
        return table.refusal();
    auto lines = table->as<Dekret>(source, FilePart::record);
    // Names are recoded only in a table without a `mark`, and only when its rows could be read,
    // since a refusal holds no lines to change.
    if (lines && !table->mark)
        std::ranges::for_each(*lines, recode_names);
    return lines;
}

/// The lines in the file's order.
Read<std::vector<Dekret>> read_lines(const InputFile& source, PostingFormat format)
{
    return format == PostingFormat::package ? read_package(source) : read_posting_table(source);
}

Refusal unavailable(const QString& reason = {})
{
    // Without a reason the text would end in a line break, which `trimmed` takes off.
    return {QString("Nie mogę w tej chwili udostępnić danych z tego pliku...\n" + reason).trimmed(), ":("};
}

} // namespace

std::vector<FileEntry> list_posting_files(const QString& folder, PostingFormat format)
{
    // The files of a statement or of an outside source were written as a set, which a crash may have left half done.
    finish_replacements(folder);
    // The lists do not overlap: `*.QAL` wants the dot directly before QAL, which a .cQAL name does
    // not have.
    return list_files(folder, format == PostingFormat::package ? "*.cQAL" : "*.QAL");
}

Date proposed_date(const QString& file_name)
{
    // WB250314.QAL gives "250314", then "20250314", which is 14 March 2025. A name with fewer than
    // six characters after its first two fails the count and gives an empty date.
    const QString digits = file_name.mid(2, 6);
    const bool all_digits = std::ranges::count_if(digits, [](QChar character) { return character.isDigit(); }) == 6;
    return all_digits ? Date::parse(QString("20" + digits)) : Date();
}

void write_posting_table(const QString& path, const std::vector<Dekret>& lines)
{
    replace_file(path, posting_table_file(path, lines));
}

QByteArray posting_table_file(const QString& path, const std::vector<Dekret>& lines)
{
    return dbf_file(path, lines, {CodePage::latin_852});
}

void check_accounts(Book& book, std::span<Dekret> lines, DateTime now)
{
    Transaction transaction = book.write();
    // All accounts are created before any is judged: a later row may name the account of an earlier one, or put a
    // sub-account under it.
    std::unordered_set<Account> present;
    // An account enters `present` only when a line of it has passed, so one that was refused is
    // tried again with the next line that names it. Lines with an empty `nazwa` take no part in
    // this pass but are still judged in the next.
    for (const Dekret& line : lines)
        if (!line.nazwa.isEmpty() && !present.contains(line.konto) && !refuses_lines(book, line, now))
            present.insert(line.konto);

    std::unordered_map<Account, bool> refused;
    for (Dekret& line : lines) {
        // `try_emplace` leaves a known account alone, so ten lines on one account are judged once
        // and share the verdict.
        const auto [verdict, is_new] = refused.try_emplace(line.konto);
        if (is_new)
            verdict->second = refuses_lines(book, line.konto);
        line.wskaznik = verdict->second ? AccountCheckMark::bad_account : AccountCheckMark();
    }
    transaction.commit();
}

Result<PostingFile> PostingFile::read(const QString& path, PostingFormat format)
{
    if (format == PostingFormat::table && FileLock::is_held(path, 0))
        return unavailable();
    PostingFile file(path, format);
    try {
        // Comes before the file is looked for or read, so that an interrupted replacement is
        // finished first.
        finish_replacements(QFileInfo(path).path());
        if (format == PostingFormat::table || file_exists(path)) {
            const InputFile source = InputFile::read(path);
            auto lines = read_lines(source, format);
            if (!lines)
                return unavailable(lines.refusal().text());
            file.take(std::move(*lines), source.bytes);
        } else {
            // An absent package goes through `take` as well, so that it too has a mark, that of no
            // lines and no bytes.
            file.take({}, {});
        }
    } catch (const Error& error) {
        return unavailable(error.message());
    }
    return file;
}

QString PostingFile::name() const
{
    return QFileInfo(path_).fileName();
}

std::vector<Dekret> PostingFile::lines_of(const DocumentKey& document) const
{
    // The copies keep their `recno`, by which `check` carries its marks back to the stored lines.
    std::vector<Dekret> lines;
    std::ranges::copy_if(
        lines_, std::back_inserter(lines), [&](const DocumentKey& key) { return key == document; }, DocumentKey::of);
    return lines;
}

std::vector<FileDocument> PostingFile::documents() const
{
    std::vector<FileDocument> documents = documents_of(lines_);
    std::ranges::sort(documents, [](const FileDocument& a, const FileDocument& b) {
        return std::tie(a.pozycja, a.key) < std::tie(b.pozycja, b.key);
    });
    return documents;
}

std::optional<Dekret> PostingFile::first_not_dated(Date date) const
{
    const auto found = std::ranges::find_if(lines_, [&](const Dekret& line) { return line.z_dnia != date; });
    return found == lines_.end() ? std::nullopt : std::optional(*found);
}

void PostingFile::check(Book& book, const DocumentKey& document, DateTime now)
{
    std::vector<Dekret> checked = lines_of(document);
    check_accounts(book, checked, now);
    for (const Dekret& line : checked)
        lines_[line.recno - 1].wskaznik = line.wskaznik;
}

FileMark PostingFile::mark(bool storno) const
{
    FileMark mark = mark_;
    mark.storno = storno;
    return mark;
}

bool PostingFile::has_bad_account() const
{
    return std::ranges::any_of(lines_, [](const Dekret& line) { return line.wskaznik.is_bad_account(); });
}

void PostingFile::replace(const Dekret& line)
{
    // `at` throws for a number outside the file. The reference stays valid to the end, as nothing
    // here adds or removes lines.
    Dekret& stored = lines_.at(line.recno - 1);
    // A package has one due date for a document, so one typed on a later line alone would not be saved.
    if (format_ == PostingFormat::package && line.data_plat != stored.data_plat) {
        for (Dekret& other : lines_)
            if (DocumentKey::of(other) == DocumentKey::of(line))
                other.data_plat = line.data_plat;
    }
    // Comes last, because the test above compares the new due date with the old one.
    stored = line;
    glob_pop_ = true;
}

void PostingFile::insert_after(RecordNo number, std::vector<Dekret> added)
{
    // Any of them may yet become the document's first line.
    if (format_ == PostingFormat::package) {
        for (Dekret& new_line : added)
            copy_document_values(line(number), new_line);
    }
    lines_.insert(lines_.begin() + number, added.begin(), added.end());
    renumber();
    glob_pop_ = true;
}

void PostingFile::remove(RecordNo number)
{
    // `number` must name an existing line, from 1 to the count of lines. The lines after it move
    // down by one.
    lines_.erase(lines_.begin() + (number - 1));
    renumber();
    glob_pop_ = true;
}

void PostingFile::rename(const DocumentKey& from, const DocumentKey& to)
{
    // Lines keep their places and numbers here; a package gets its new order when it is next
    // stored.
    for (Dekret& line : lines_)
        if (DocumentKey::of(line) == from)
            to.place(line);
    renamed_ = true;
}

void PostingFile::write()
{
    store(lines_);
}

void PostingFile::save()
{
    // A copy is sorted, so that a failure to write leaves the lines in memory in the order and
    // under the numbers that the caller knows.
    std::vector<Dekret> sorted = lines_;
    sort_by_document(sorted);
    store(sorted);
}

void PostingFile::take(std::vector<Dekret> lines, const QByteArray& content)
{
    lines_ = std::move(lines);
    if (format_ == PostingFormat::package)
        sort_by_document(lines_);
    renumber();
    mark_ = FileMark::of(path_, content, lines_);
}

void PostingFile::store(const std::vector<Dekret>& lines)
{
    if (FileLock::is_held(path_, 0))
        throw Error(ErrorKind::busy, "Plik jest otwarty w innym programie.", path_);
    if (format_ == PostingFormat::package)
        gen_cQAL(lines, path_);
    else
        write_posting_table(path_, lines);
    // Reached only when the writing has not thrown, so changes that failed to reach the file still
    // count as unsaved.
    glob_pop_ = renamed_ = false;
    // A format may keep less than a line holds, and what is shown and posted must be what was saved.
    const InputFile saved = InputFile::read(path_);
    // `write` passes `lines_` itself as `lines`, so `lines` must not be read after this call,
    // which replaces it.
    take(read_lines(saved, format_).or_throw(), saved.bytes);
}

void PostingFile::renumber()
{
    RecordNo number = 0;
    for (Dekret& line : lines_)
        line.recno = ++number;
}

} // namespace qal
