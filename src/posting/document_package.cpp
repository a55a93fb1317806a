/*
 * Writes the rows of a posting file as nested blocks of tagged text and reads such text back into
 * rows. The writer puts the values shared by a document once, in front of a block for each of its
 * rows. The reader follows the same nesting as a state machine: the current block decides which
 * keys count, each row starts from the document's values, and it is collected at its closing
 * marker. Keys are field names, so widths and types come from the description of the row.
 */
#include "posting/document_package.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/code_page.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "posting/file_documents.h"

#include <QFileInfo>

namespace qal {
namespace {

constexpr int longest_line = 250;
constexpr CodePage package_page = CodePage::windows_1250;

/// Builds a package's text, indented by the depth of its blocks.
class PackageWriter {
public:
    PackageWriter(const std::vector<Dekret>& lines, const QString& file_name)
    {
        start("PAKIET");
        // The mark is made from the file name: "AB250314" gives "AB", four spaces and "20250314".
        // It is added to the text directly and so is not indented like the other tags in the
        // block.
        text_ += "<#oznaczenie=" + file_name.left(2) + "    20" + file_name.mid(2, 6) + "\r\n";
        for (const auto& document : document_runs(lines))
            put_document(document);
        stop("PAKIET");
    }

    const QString& text() const { return text_; }

private:
    void put_document(std::span<const Dekret> lines)
    {
        start("DOKUMENT");
        // Only the first row supplies the header, so the rows of a run have to agree on these
        // values; a difference in a later row would not be written.
        put_header(lines.front());
        for (const Dekret& line : lines) {
            start("DEKRET");
            put_line(line);
            if (!line.nazwa.isEmpty() || !line.nazwa_1.isEmpty())
                put_contractor(line);
            stop("DEKRET");
        }
        stop("DOKUMENT");
    }

    void put_header(const Dekret& first)
    {
        put_padded(first, &Dekret::symbol);
        put_padded(first, &Dekret::dokument);
        put("z_dnia", dto_(first.z_dnia));
        put_if_set(first, &Dekret::wskaznik);
        // The form of payment goes out only together with a payment date.
        if (!first.data_plat.is_empty()) {
            put("data_plat", dto_(first.data_plat));
            put_padded(first, &Dekret::forma_plat);
        }
        put_if_set(first, &Dekret::kurs);
        if (!first.dok_id.isEmpty())
            put_padded(first, &Dekret::dok_id);
        put_if_set(first, &Dekret::system);
        put_if_set(first, &Dekret::num_ewid);
    }

    void put_line(const Dekret& line)
    {
        put_padded(line, &Dekret::konto);
        put_padded(line, &Dekret::strona);
        put("kwota", line.kwota.text());
        // The currency depends on the quantity: a row with a zero quantity is written without
        // either.
        if (!line.ilosc.is_zero()) {
            put("ilosc", Amount(line.ilosc).text()); // the format has two decimals for every number
            put_padded(line, &Dekret::waluta);
        }
        put("opis", line.opis.trimmed());
        for (const auto member : {&Dekret::opis_2, &Dekret::kat_1, &Dekret::kat_2})
            put_if_set(line, member);
        // One of the two is enough for all three keys to be written, the date then possibly as
        // zeros.
        if (!line.symbol_k.isEmpty() || !line.dokument_k.isEmpty()) {
            put("symbol_k", line.symbol_k.trimmed());
            put("dokument_k", line.dokument_k.trimmed());
            put("z_dnia_k", dto_(line.z_dnia_k));
        }
    }

    void put_contractor(const Dekret& line)
    {
        start("KONTRAHENT");
        put_padded(line, &Dekret::konto);
        // All six keys are written here, even those without content, unlike the optional keys of
        // the row itself.
        for (const auto member :
             {&Dekret::nazwa, &Dekret::nazwa_1, &Dekret::nazwa_2, &Dekret::nazwa_3, &Dekret::nazwa_4, &Dekret::nip})
            put(field_of(member).name, (line.*member).trimmed());
        stop("KONTRAHENT");
    }

    template <class Member>
    void put_padded(const Dekret& line, Member Dekret::*member)
    {
        const RowField& field = field_of(member);
        // Fills the value with spaces to the full width of its field; the reader trims them off
        // again.
        put(field.name, pad_right(as_text(field.get(&line)), field.width));
    }

    template <class Member>
    void put_if_set(const Dekret& line, Member Dekret::*member)
    {
        // A value equal to the default of its type counts as not set, so a zero number or an empty
        // text leaves no key.
        if (line.*member != Member())
            put(field_of(member).name, as_text(to_value(line.*member)).trimmed());
    }

    /// A line break in a value would let it pass for further keys.
    void put(const QString& key, QString value) { put_tag(key + '=' + value.replace('\r', ' ').replace('\n', ' ')); }
    void put_tag(const QString& tag) { text_ += QString(3 * depth_, ' ') + "<#" + tag + "\r\n"; }

    void start(const QString& block)
    {
        // The marker is written before the depth grows, and the closing one after it shrinks, so
        // both stand at the same indent.
        put_tag(block + "-START");
        ++depth_;
    }

    void stop(const QString& block)
    {
        --depth_;
        put_tag(block + "-STOP");
    }

    QString text_;
    int depth_ = 0;
};

/// The value of a line that begins with the key.
QString get_copis(const QString& line, const QString& key)
{
    return line.mid(key.size(), 250).trimmed();
}

/// Takes a package line by line. Whatever it does not know, VAT rows included, it passes over.
class PackageReader {
public:
    /// `tag` is a line without its leading "<#".
    void take(const QString& tag)
    {
        // Markers are tried before keys because they change the block. A tag that is neither a
        // marker nor a key of the current block has no effect.
        switch (block_) {
        case Block::none:
            // Starting from an empty row keeps the values of the previous document out of this
            // one.
            if (enters(tag, "DOKUMENT-START", Block::document))
                document_ = {};
            break;
        case Block::document:
            // The row begins as a copy of what the document has given so far, so document keys
            // must come before the rows: a later one would reach only the rows after it.
            if (enters(tag, "DEKRET-START", Block::line))
                line_ = document_;
            else if (!enters(tag, "DOKUMENT-STOP", Block::none))
                assign(document_, tag, document_keys_);
            break;
        case Block::line:
            if (enters(tag, "DEKRET-STOP", Block::document))
                lines.push_back(line_);
            else if (enters(tag, "KONTRAHENT-START", Block::contractor))
                clear_contractor();
            else
                assign(line_, tag, line_keys_);
            break;
        case Block::contractor:
            if (!enters(tag, "KONTRAHENT-STOP", Block::line))
                assign(line_, tag, contractor_keys_);
            break;
        }
    }

    std::vector<Dekret> lines;

private:
    enum class Block { none, document, line, contractor };

    bool enters(const QString& tag, const char* marker, Block block)
    {
        // Only the beginning is compared, so text after a marker does not matter. The block stays
        // as it is when the marker is not found.
        const bool found = tag.startsWith(QLatin1String(marker));
        if (found)
            block_ = block;
        return found;
    }

    static void assign(Dekret& row, const QString& tag, const QStringList& keys)
    {
        // The first '=' ends the key, so "opis=a=b" gives the key "opis" and the value "a=b".
        // Without the sign the index is -1 and the tag is dropped below.
        const qsizetype sign = tag.indexOf(u'=');
        const QString key = tag.left(sign);
        if (sign < 0 || !keys.contains(key))
            return;
        // "ext_id" is another name for "dok_id", and whichever comes later in the block wins. The
        // result of the search is used without a test, so each name in the key lists must be a
        // field of the row.
        const RowField& field = *Dekret::row_type().find(key == "ext_id" ? QString("dok_id") : key);
        // Cuts a text to the field's width, but throws for a number that is too wide;
        // `read_package` turns that into a refusal.
        field.set(&row, fit_to_field(get_copis(tag, key + u'='), field));
    }

    void clear_contractor()
    {
        // Empty values take the same path as real ones, so a second contractor block in a row
        // keeps nothing of the first, even for keys that it leaves out.
        for (const QString& key : contractor_keys_)
            assign(line_, key + '=', contractor_keys_);
    }

    const QStringList document_keys_{"symbol", "dokument", "z_dnia", "data_plat",
                                     "dok_id", "ext_id",   "system", "num_ewid"};
    const QStringList line_keys_{"konto",  "strona", "kwota", "ilosc",    "waluta",     "opis",
                                 "opis_2", "kat_1",  "kat_2", "symbol_k", "dokument_k", "z_dnia_k"};
    const QStringList contractor_keys_{"nazwa", "nazwa_1", "nazwa_2", "nazwa_3", "nazwa_4", "nip"};

    Block block_ = Block::none;
    Dekret document_;
    Dekret line_;
};

} // namespace

void copy_document_values(const Dekret& from, Dekret& to)
{
    to.data_plat = from.data_plat;
    to.dok_id = from.dok_id;
    to.system = from.system;
    to.num_ewid = from.num_ewid;
}

QString dto_(Date date)
{
    return date.is_empty() ? "0000-00-00" : date.iso();
}

void gen_cQAL(const std::vector<Dekret>& lines, const QString& path)
{
    const QFileInfo given(path);
    const QString name = given.completeBaseName();
    // Its own spelling is kept, as the folder may also hold the same name in other letter case.
    const bool is_package = lower(given.suffix()) == "cqal";
    // Any other extension is replaced: "AB250314.dbf" is written as "AB250314.cQAL" in the same
    // folder.
    replace_file(is_package ? path : path_in(given.path(), name + ".cQAL"),
                 encode(PackageWriter(lines, name).text(), package_page));
}

Read<std::vector<Dekret>> read_package(const InputFile& source)
{
    const QString text = decode(source.bytes, package_page);
    // Taken for an empty package, such a file would be reported as posted and then deleted.
    if (!text.trimmed().isEmpty() && !text.contains("<#PAKIET-") && !text.contains("<#DOKUMENT-START"))
        return Unreadable::at(source, FilePart::file, 0, "to nie jest pakiet dokumentów");

    PackageReader reader;
    bool opened = false;
    bool closed = false;
    // Kept outside the loop so that a missing end can be reported at the last line that was read.
    int last_line = 0;
    for (const InputLine& stored : lines_of(source)) {
        // The cut comes before the trimming, so the indent counts towards the limit, such as the
        // nine spaces before a key of a DEKRET block.
        const QString line = decode(stored.bytes, package_page).left(longest_line).trimmed();
        last_line = stored.number;
        // Stays set once the marker is seen. A file that starts directly with its documents never
        // sets it and so needs no closing marker.
        opened = opened || line.startsWith("<#PAKIET-START");
        // Assigns and tests in one step; whatever follows the first closing marker is not read.
        if ((closed = line.startsWith("<#PAKIET-STOP")))
            break;
        try {
            if (line.startsWith("<#"))
                reader.take(line.mid(2));
        } catch (const Error& error) {
            // Only a number that does not fit becomes a refusal with its line number; other errors
            // pass on to the caller.
            if (error.kind() != ErrorKind::overflow)
                throw;
            return Unreadable::at(source, FilePart::line, stored.number, error.message());
        }
    }
    // A package that was cut short, by a crash of its writer or a broken copy, would lose its last documents unseen.
    if (opened && !closed)
        return Unreadable::at(source, FilePart::line, last_line,
                              "pakiet nie ma końca (<#PAKIET-STOP) - plik jest niepełny, poproś o niego ponownie");
    return std::move(reader.lines);
}

std::vector<Dekret> read_package(const QString& path)
{
    return read_package(InputFile::read(path)).or_throw();
}

} // namespace qal
