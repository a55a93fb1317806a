/*
 * Reads a document file and a contractor file into posting lines and a map of contractors, then
 * books the lines into one file a day. While reading, the last document row supplies the sale
 * flag, number, date and contractor code to the lines after it. The code is the link between the
 * files: document_text_postings looks it up in the map to find or create the contractor's account.
 * Apart from that path, converted_copy rewrites either source as comma-separated text, sharing the
 * field numbers but checking no contents.
 */
#include "exchange/sources/document_texts.h"

#include "platform/files/csv.h"
#include "platform/files/files.h"
#include "platform/values/code_page.h"
#include "platform/values/text.h"
#include "shell/texts.h"

#include <algorithm>
#include <set>

namespace qal {
namespace {

/// The fields of the document file, from 0.
enum DocumentField { etyp = 0, estn = 1, ekw = 2, ekn = 3, edat = 5, ekod = 9 };
/// The fields of the contractor file that are used, from 0.
enum ContractorField { kod = 0, enazwa = 11, emiasto = 14, eadres = 16, ekodp = 19, enip = 37 };

/// A code as the files write it: a whole number, perhaps with a decimal part of zeros.
std::optional<qint64> code_in(QString text)
{
    // Both files' codes pass through here, so that different spellings meet as one number: "12",
    // "12,00" and "12." all give 12, while "12,50" gives none.
    text = text.trimmed().replace(u',', u'.');
    if (const qsizetype point = text.indexOf(u'.'); point >= 0) {
        if (!std::ranges::all_of(text.mid(point + 1), [](QChar digit) { return digit == u'0'; }))
            return std::nullopt;
        text.truncate(point);
    }
    bool number = false;
    const qint64 code = text.toLongLong(&number);
    // Negative codes are turned away, which leaves -1 free to mean a document without a code.
    return number && code >= 0 ? std::optional(code) : std::nullopt;
}

/// The copy's line of field names, and the fields, from 0, that hold numbers.
struct CopyLayout {
    // A name's place in the list is the field's number, so the order must follow the source's
    // fields.
    QStringList names;
    std::set<int> numbers;
};

CopyLayout copy_layout(DocumentTextFile kind)
{
    if (kind == DocumentTextFile::documents)
        return {{"etyp", "estn", "ekw", "ekn", "enaz", "edat", "edat2", "ew1", "ebrutto", "ekod", "enic", "enip"},
                {ekw, 8, ekod, 10}};
    // Fields without a name here are called by their place counted from 1, so field 1 becomes
    // "pole2" and field 11 stays "enazwa".
    const std::map<int, QString> named{{kod, "ekod"},      {enazwa, "enazwa"}, {emiasto, "emiasto"},
                                       {eadres, "eadres"}, {ekodp, "ekodp"},   {enip, "enip"}};
    // The loop adds fields 0 to 10 to these four numeric ones.
    CopyLayout layout{{}, {31, 35, 36, 40}};
    for (int field = 0; field < 42; ++field) {
        layout.names << (named.contains(field) ? named.at(field) : QString("pole%1").arg(field + 1));
        if (field <= 10)
            layout.numbers.insert(field);
    }
    return layout;
}

/// A field of the copy: a number with its decimal point, a text in quotes when it holds a comma or a quote.
QString copy_field(QString field, bool number)
{
    // Once its comma is a point, a number needs no quotes: "1234,50" becomes 1234.50.
    if (number)
        return field.trimmed().replace(u',', u'.');
    if (!field.contains(u',') && !field.contains(u'"'))
        return field;
    // Quotes inside the text are doubled: a "b", c is written as "a ""b"", c".
    return '"' + field.replace(QChar(u'"'), QString("\"\"")) + '"';
}

} // namespace

QString converted_copy_name(DocumentTextFile kind)
{
    return kind == DocumentTextFile::documents ? "e_dokum2.txt" : "e_kontr2.txt";
}

QByteArray converted_copy(const InputFile& source, DocumentTextFile kind)
{
    const CopyLayout layout = copy_layout(kind);
    // Latin-1 keeps each byte as one character, so that the texts' bytes come out as they went in, whatever their
    // code page: the separators and quotes are the same bytes in all of them.
    QByteArray copy = layout.names.join(u',').toLatin1() + "\r\n";
    for (const InputLine& line : lines_of(source)) {
        const QStringList fields = quoted_fields(QString::fromLatin1(line.bytes), u';');
        QStringList out;
        // The place alone decides what is a number, whatever the kind of row, and a short row
        // stays short.
        for (int field = 0; field < fields.size(); ++field)
            out << copy_field(fields[field], layout.numbers.contains(field));
        copy += out.join(u',').toLatin1() + "\r\n";
    }
    return copy;
}

Read<DocumentTexts> read_document_texts(const InputFile& documents, const InputFile& contractors)
{
    DocumentTexts texts;
    for (const InputLine& line : lines_of(contractors)) {
        // value() gives an empty text for a field that the row lacks, so short rows need no check
        // of their own.
        const QStringList row = quoted_fields(outside_text(line.bytes), u';');
        const auto code = code_in(row.value(kod));
        // A row without a usable code is passed over, since no document line could refer to it.
        if (!code)
            continue;
        const QString name = fit(row.value(enazwa), 100);
        // The 100 characters of the name fill the first two card lines, 50 each; the postcode with
        // the city and the street make the third and fourth.
        InvoiceContractor party{.nazwa = {name.left(50), name.mid(50, 50),
                                          fit(row.value(ekodp), 6) + ' ' + fit(row.value(emiasto), 50),
                                          fit(row.value(eadres), 50)},
                                .nip = fit(row.value(enip), 20).trimmed()};
        party.opis = party.nazwa[0].trimmed() + ' ' + party.nazwa[1].trimmed();
        texts.parties.try_emplace(*code, std::move(party));
    }

    struct Document {
        bool sale = false;
        QString number;
        Date date;
        qint64 code = 0;
    };
    // Empty until the first document row, which is how a posting line that comes too early is
    // recognised.
    std::optional<Document> document;
    for (const InputLine& line : lines_of(documents)) {
        const QStringList row = quoted_fields(outside_text(line.bytes), u';');
        const QString kind = fit(row.value(etyp), 3).trimmed();
        // Passed over, a document row in small letters would hand its lines to the document before it.
        if (const QString capitals = kind.toUpper();
            capitals != kind && (capitals == u"DOK" || capitals == u"ZAP" || capitals == u"ZAK"))
            return Unreadable::at(
                documents, FilePart::line, line.number,
                QString("rodzaj wiersza \"%1\" nie jest zapisany wielkimi literami (DOK, ZAP, ZAK)").arg(kind));
        if (kind == u"DOK") {
            // The same fields mean different things by row kind. Here estn tells a sale by its
            // "S", ekn is the number and edat the date; in a posting line they are the side, the
            // account and the contractor mark. A code that cannot be read becomes -1, which is
            // never in `parties`.
            document = Document{.sale = fit(row.value(estn), 10).contains(u'S'),
                                .number = fit(row.value(ekn), 20).trimmed(),
                                .date = Date::parse(fit(row.value(edat), 10).trimmed()),
                                .code = code_in(row.value(ekod)).value_or(-1)};
            // An undated document still becomes the current one. Its lines then carry the empty
            // date and are left out of the postings, instead of joining the document before it.
            if (document->date.is_empty())
                ++texts.undated;
            continue;
        }
        // Other rows do not end the document: posting lines after them still belong to the last
        // document row. They may also stand before the first one.
        if (kind != u"ZAP" && kind != u"ZAK")
            continue;
        if (!document)
            return Unreadable::at(documents, FilePart::line, line.number,
                                  "wiersz dekretu stoi przed pierwszym wierszem dokumentu (DOK)");
        const QString written = fit(row.value(ekw), 20);
        const auto amount = field_amount(written);
        if (!amount)
            return Unreadable::at(documents, FilePart::line, line.number,
                                  QString("kwota \"%1\" nie jest liczbą").arg(written.trimmed()));
        // In a posting line this field holds a mark, not a date: "1" for the customer of a sale,
        // "2" for the supplier of a purchase.
        const QString role = fit(row.value(edat), 10).trimmed();
        TextLine posting{.sale = document->sale,
                         .dokument = document->number,
                         .data = document->date,
                         .kwota = *amount,
                         .strona = Side(fit(row.value(estn), 10).left(2)),
                         .kod = document->code};
        // The mark goes before the account, so a marked contractor line is never taken for VAT. A
        // mark of the wrong direction does not count: a sale line with "2" is VAT if its account
        // starts with 221, and otherwise keeps the default, net.
        if (document->sale && role == u"1")
            posting.role = TextLineRole::customer;
        else if (!document->sale && role == u"2")
            posting.role = TextLineRole::supplier;
        else if (fit(row.value(ekn), 20).trimmed().startsWith("221"))
            posting.role = TextLineRole::vat;
        texts.lines.push_back(std::move(posting));
    }
    return texts;
}

Result<SourcePostings> document_text_postings(Book& book, const DocumentTexts& texts,
                                              const DocumentTextAccounts& accounts)
{
    SourcePostings made;
    made.undated = texts.undated;
    ContractorAccounts customers(book, accounts.customers), suppliers(book, accounts.suppliers);
    // Contractor lines whose code is not in `parties` are all resolved with this one card, so they
    // do not stop the run.
    const InvoiceContractor unknown{.nazwa = {"???"}, .nip = "XXX"};
    // Holds places in made.files, not pointers, which would break when the vector grows.
    std::map<Date, size_t> file_of_day;
    // Counts documents, not lines. Sales and purchases are kept apart, so one number used in both
    // on the same day counts twice; a document without posting lines is not counted.
    std::set<std::pair<bool, QString>> documents;
    for (const TextLine& posting : texts.lines) {
        if (posting.data.is_empty())
            continue;
        // size() is the place that a new file is about to take. If days come as A, B, A, the third
        // line finds A again at 0; files thus stand in the order in which their days first appear,
        // not by date.
        auto [day, added] = file_of_day.try_emplace(posting.data, made.files.size());
        if (added)
            made.files.push_back({daily_file_name(posting.sale ? "FU" : "FZ", posting.data), {}});
        documents.emplace(posting.sale, posting.dokument + posting.data.text());
        // The symbol follows the line's own document, so a file named "FU" can also hold "FZ"
        // lines.
        SourceLine line{.symbol = posting.sale ? "FV" : "FZ",
                        .dokument = fit(posting.dokument, 20),
                        .z_dnia = posting.data,
                        .kwota = posting.kwota,
                        .strona = posting.strona,
                        .opis = fit((posting.sale ? "Sprzedaż wg: " : "Zakup wg: ") + posting.dokument, 50)};
        switch (posting.role) {
        case TextLineRole::customer:
        case TextLineRole::supplier: {
            const auto party = texts.parties.find(posting.kod);
            ContractorAccounts& under = posting.role == TextLineRole::customer ? customers : suppliers;
            const auto account = under.resolve(party == texts.parties.end() ? unknown : party->second);
            // Accounts may already have been created for earlier lines, so undoing them on a
            // refusal rests with the caller's transaction.
            if (!account)
                return account.refusal();
            line.konto = *account;
            // Only contractor lines repeat the symbol, number and date in the _k fields; net and
            // VAT lines leave them at their defaults.
            line.symbol_k = line.symbol;
            line.dokument_k = line.dokument;
            line.z_dnia_k = line.z_dnia;
            break;
        }
        case TextLineRole::vat:
            line.konto = posting.sale ? accounts.sales_vat : accounts.purchase_vat;
            break;
        case TextLineRole::net:
            line.konto = posting.sale ? accounts.sales_net : accounts.purchase_net;
            break;
        }
        made.files[day->second].lines.push_back(std::move(line));
    }
    made.invoices = int(documents.size());
    return made;
}

Result<SourcePostings> convert_document_texts(Book& book, const DocumentTexts& texts,
                                              const DocumentTextAccounts& accounts, const QString& folder)
{
    // The postings are passed as a function, not made beforehand, because making them can create
    // accounts and has to happen within the transaction.
    return post_and_write(book, folder, as_852, [&] { return document_text_postings(book, texts, accounts); });
}

} // namespace qal
