/*
 * Turns invoices into posting lines, a file for each day, and writes the files as DBF.
 * `post_and_write` sets the order of a run: check the folder, open the transaction, make the
 * lines, commit, write. Within it `invoice_postings` sorts the invoices by date and asks one
 * `ContractorAccounts` for the account of each that brings none, which may add accounts and cards
 * to the book. Lines are built at their full widths, and `laid_out` narrows them to the source's
 * layout just before writing.
 */
#include "exchange/sources/invoice_postings.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/text.h"
#include "shell/contractor_cards.h"
#include "shell/tables/chart.h"
#include "shell/texts.h"

#include <algorithm>

namespace qal {
namespace {

// The most that the four digits of prefix-nnnn-000000 can hold; `taken_` has one place more, so
// that this number is itself an index.
constexpr int highest_number = 9999;
/// The numbers of the accounts that invoices without a contractor share: Type 1's and the XML invoices'.
constexpr std::array shared_numbers{8888, 9999};

/// The ten posting fields; the contractor fields follow them in the row.
const QStringList posting_fields{"symbol",   "dokument", "z_dnia", "symbol_k", "dokument_k",
                                 "z_dnia_k", "kwota",    "konto",  "strona",   "opis"};
// Without `nazwa`, which only two of the layouts have and which they put in front of these.
const QStringList contractor_fields{"nazwa_1", "nazwa_2", "nazwa_3", "nazwa_4", "nip"};

/// The lines as the layout has them: its fields, in its order, at its widths.
TableView laid_out(const TableView& lines, SourceLayout layout)
{
    // `only` picks the fields and `resized` changes the widths that differ from `SourceLine`. A
    // layout that does not resize `dokument` keeps its 30 characters.
    switch (layout) {
    case SourceLayout::postings:
        return lines.only(posting_fields).resized(u"dokument", 20);
    case SourceLayout::with_contractor:
        return lines.only(posting_fields + QStringList{"nazwa"} + contractor_fields)
            .resized(u"dokument", 20)
            .resized(u"nazwa", 15);
    case SourceLayout::purchase_list:
        return lines.only(posting_fields + contractor_fields).resized(u"nip", 14);
    case SourceLayout::sales_list:
        return lines.only(posting_fields + QStringList{"kod_stawki", "nazwa"} + contractor_fields).resized(u"nip", 14);
    }
    return lines;
}

/// The number of a contractor account prefix-nnnn-000000; nothing for an account of another form.
std::optional<int> contractor_number(const QString& account, const QString& prefix)
{
    // "201-0042-000000" gives 42, while "201-0042-000001" gives nothing. The fixed positions 4 and
    // 8 fit a prefix of three characters.
    if (account.size() != 15 || !account.startsWith(prefix + '-') || account.mid(8) != u"-000000")
        return std::nullopt;
    const QString digits = account.mid(4, 4);
    // `toInt` alone would also accept a sign or a leading space, and "-042" would become a
    // negative index into `taken_`. With digits only, the result lies within 0 to 9999.
    if (!std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return digits.toInt();
}

// Leaves `symbol_k`, `dokument_k` and `z_dnia_k` empty, as the net and VAT lines need them;
// `contractor_line` fills them for its own line.
SourceLine line_of(const Invoice& invoice, const Account& konto, Side strona, Amount kwota)
{
    return {.symbol = invoice.symbol,
            .dokument = fit(invoice.dokument, 30),
            .z_dnia = invoice.data,
            .kwota = kwota,
            .konto = konto,
            .strona = strona,
            .opis = fit(invoice.opis.isEmpty() ? invoice.contractor.opis : invoice.opis, 50)};
}

/// The contractor line, keyed by the invoice itself so that its payment settles it. `names` are those it carries.
SourceLine contractor_line(const Invoice& invoice, const Account& konto, Side strona,
                           const std::array<QString, 4>* names)
{
    SourceLine line = line_of(invoice, konto, strona, invoice.brutto);
    line.symbol_k = line.symbol;
    // The key field holds 20 characters where `dokument` holds 30, so a longer number is keyed by
    // its first 20.
    line.dokument_k = fit(line.dokument, 20);
    line.z_dnia_k = line.z_dnia;
    if (names) {
        line.nazwa = fit(invoice.contractor.nazwa_krotka, 20);
        line.nazwa_1 = fit((*names)[0], 60);
        line.nazwa_2 = fit((*names)[1], 60);
        line.nazwa_3 = fit((*names)[2], 60);
        line.nazwa_4 = fit((*names)[3], 60);
        line.nip = fit(invoice.contractor.nip.value_or(QString()), 15);
    }
    return line;
}

} // namespace

// The book is held by reference and must outlive this object.
ContractorAccounts::ContractorAccounts(Book& book, QString prefix, QString unnamed)
    : book_(book), prefix_(std::move(prefix)), unnamed_(std::move(unnamed))
{
}

Account ContractorAccounts::unnamed() const
{
    // Prefix "201" with "8888" gives "201-8888-000000".
    return Account(prefix_ + '-' + unnamed_ + "-000000");
}

Result<Account> ContractorAccounts::resolve(const InvoiceContractor& contractor)
{
    // Cleared first, so that the shared account and a newly created one both report that no card
    // was found.
    found_ = false;
    if (!contractor.nip)
        return unnamed();
    std::optional<Account> found;
    // One tax number may have cards under several synthetic accounts. Returning true passes over a
    // card outside the prefix, and false stops at the first that fits.
    book_.rows(adr_knt2).key(cnv_nip(*contractor.nip)).for_each([&](const AdrKnt& card) {
        if (!card.konto.text().startsWith(prefix_))
            return true;
        found = card.konto;
        return false;
    });
    found_ = bool(found);
    if (found)
        return *found;
    return create(contractor);
}

Result<Account> ContractorAccounts::create(const InvoiceContractor& contractor)
{
    // Empty means that the accounts were not read yet; once filled, the table serves all later
    // creations of this object.
    if (taken_.empty()) {
        // One pass over the prefix's accounts instead of a seek for every number tried.
        taken_.assign(highest_number + 1, false);
        book_.rows(konta).prefix(prefix_ + '-').only(&Konto::konto).for_each([&](const Konto& row) {
            if (const auto number = contractor_number(row.konto.text(), prefix_))
                taken_[*number] = true;
        });
        // Marked even when the book has no such accounts, so that neither number is ever given to
        // a contractor.
        for (const int number : shared_numbers)
            taken_[number] = true;
    }
    // Starts at 1 and only moves up, so 0000 is never given. With 1, 2 and 4 taken, the first
    // creation gets 3 and the next one 5. The limit is tested first, which keeps the index within
    // the table.
    while (next_ <= highest_number && taken_[next_])
        ++next_;
    if (next_ > highest_number)
        return nic_z_tego(QString("Pod kontem %1 nie ma już wolnego numeru konta kontrahenta (zajęte są %1-0001 do "
                                  "%1-9998, a %1-8888 i %1-9999 są wspólne dla faktur bez kontrahenta) - nic nie "
                                  "zapisano.")
                              .arg(prefix_));
    // The table is not read again, so the new number has to be marked here or the next creation
    // would take it too.
    taken_[next_] = true;
    const Account account(QString("%1-%2-000000").arg(prefix_).arg(next_, 4, 10, QChar('0')));
    // Account and card belong together: `resolve` searches the cards, so an account without one
    // would not be found by its tax number.
    book_.insert(KONTA, {.konto = account, .opis = fit(contractor.opis, 60)});
    store_card(book_, {.konto = account,
                       .nazwa_1 = fit(contractor.nazwa[0], 50),
                       .nazwa_2 = fit(contractor.nazwa[1], 50),
                       .nazwa_3 = fit(contractor.nazwa[2], 50),
                       .nazwa_4 = fit(contractor.nazwa[3], 50),
                       // Whole, for the card's sought number: cut here, the next import would miss the card.
                       .nip = contractor.nip.value_or(QString())});
    return account;
}

QString daily_file_name(const QString& prefix, Date date)
{
    // Prefix "FU" and 5 March 2024 give "FU240305.QAL".
    return QString("%1%2%3%4.QAL")
        .arg(prefix)
        .arg(date.year() % 100, 2, 10, QChar('0'))
        .arg(date.month(), 2, 10, QChar('0'))
        .arg(date.day(), 2, 10, QChar('0'));
}

Result<SourcePostings> invoice_postings(Book& book, const std::vector<Invoice>& invoices, const InvoiceRules& rules)
{
    SourcePostings made;
    // Pointers into the caller's invoices: sorting moves these and leaves the invoices in their
    // order.
    std::vector<const Invoice*> dated;
    for (const Invoice& invoice : invoices) {
        if (invoice.data.is_empty())
            ++made.undated;
        else
            dated.push_back(&invoice);
    }
    // Brings the invoices of a day together, which the file grouping below relies on. Being
    // stable, it keeps the source's order within a day.
    std::ranges::stable_sort(dated, {}, &Invoice::data);

    // One object for the whole run, so the taken numbers are read at most once and numbering goes
    // on from invoice to invoice.
    ContractorAccounts accounts(book, rules.contractors, rules.unnamed);
    const Side contractor_side(rules.purchase ? Side::ma : Side::wn);
    const Side other_side(rules.purchase ? Side::wn : Side::ma);
    for (const Invoice* invoice : dated) {
        const QString name = daily_file_name(rules.file_prefix, invoice->data);
        // Only the last file is compared. Were the dates not sorted, a day that came back after
        // another would open a second file of the same name.
        if (made.files.empty() || made.files.back().name != name)
            made.files.push_back({name, {}});
        // An account given by the source bypasses `resolve`, and `found_card` then still tells of
        // an earlier invoice. That is why the names' condition below tests `konto` as well.
        const auto account = invoice->konto ? Result<Account>(*invoice->konto) : accounts.resolve(invoice->contractor);
        if (!account)
            return account.refusal();
        if (rules.also)
            rules.also(*invoice, *account);
        // Declared outside the condition because `names` may point to it until the contractor line
        // is made. Card names replace the four name lines only; the short name and tax number
        // still come from the invoice, and without a card row the source's names stay.
        std::array<QString, 4> card_names;
        const std::array<QString, 4>* names = rules.carries_contractor ? &invoice->contractor.nazwa : nullptr;
        if (names && rules.names_from_card && !invoice->konto && accounts.found_card()) {
            if (const auto card = book.rows(adr_knt1).key(*account).first()) {
                card_names = {card->nazwa_1, card->nazwa_2, card->nazwa_3, card->nazwa_4};
                names = &card_names;
            }
        }
        std::vector<SourceLine>& lines = made.files.back().lines;
        // A sale of 100 net and 23 VAT with a gross of 123 gives 123 on "WN", then 100 and 23 on
        // "MA"; a purchase has the sides swapped. The gross is the source's own figure, the other
        // two are sums over the rates.
        lines.push_back(contractor_line(*invoice, *account, contractor_side, names));
        lines.push_back(line_of(*invoice, rules.net, other_side, invoice->net()));
        if (rules.zero_vat_line || !invoice->vat().is_zero())
            lines.push_back(line_of(*invoice, rules.vat, other_side, invoice->vat()));
        ++made.invoices;
    }
    return made;
}

QStringList write_source_postings(const QString& folder, const std::vector<SourcePostingFile>& files,
                                  const SourceFileForm& form)
{
    QStringList written;
    // All files are built in memory before the first is replaced, so a failure while building one
    // leaves the folder as it was.
    std::vector<std::pair<QString, QByteArray>> contents;
    for (const SourcePostingFile& file : files) {
        written << path_in(folder, file.name);
        contents.emplace_back(written.back(),
                              dbf_file(written.back(), laid_out(TableView(file.lines), form.layout), form.encoding));
    }
    replace_files(contents);
    return written;
}

Result<SourcePostings> post_and_write(Book& book, const QString& folder, const SourceFileForm& form,
                                      const std::function<Result<SourcePostings>()>& make)
{
    if (!folder_exists(folder))
        return nic_z_tego(QString("Nie ma foldera z dekretami %1 - nic nie zapisano.").arg(folder));
    // Opened before `make`, which may insert accounts and cards. Both early returns below leave
    // without a commit, so a refusal halfway through the invoices does not keep the accounts
    // created before it.
    Transaction transaction = book.write();
    auto made = make();
    if (!made)
        return made;
    if (made->files.empty())
        return nothing_posted(*made);
    transaction.commit();
    // The accounts stay also when a file cannot be written: a new run finds them.
    write_source_postings(folder, made->files, form);
    return made;
}

Result<SourcePostings> convert_invoices(Book& book, const std::vector<Invoice>& invoices, const InvoiceRules& rules,
                                        const QString& folder, const SourceFileForm& form)
{
    // Capturing by reference is enough, since `post_and_write` calls the function before it
    // returns.
    return post_and_write(book, folder, form, [&] { return invoice_postings(book, invoices, rules); });
}

std::optional<Amount> field_amount(const QString& text)
{
    // Callers must tell nothing from 0: in the invoice lists the first refuses the file, while a
    // net of 0 only skips the row.
    const auto number = parse_field_amount(text, Amount::places);
    return number ? std::optional(Amount(*number)) : std::nullopt;
}

namespace {

QString undated_count(const SourcePostings& made)
{
    // Brings its own line break and is empty for a count of 0, so both messages can append it
    // without a condition.
    return made.undated > 0 ? QString("\nFaktur bez poprawnej daty (pominiętych): %1.").arg(made.undated) : QString();
}

} // namespace

QString postings_made(const SourcePostings& made)
{
    return QString("Dekrety zostały wygenerowane...\n\nFaktur: %1, plików: %2.")
               .arg(made.invoices)
               .arg(made.files.size()) +
           undated_count(made);
}

Refusal nothing_posted(const SourcePostings& made)
{
    // The count tells a source with only undated invoices from one with none, where the message
    // ends after its first sentence.
    return nic_z_tego("Źródło nie zawiera żadnej faktury do zadekretowania - nie zapisano żadnego pliku z dekretami." +
                      undated_count(made));
}

} // namespace qal
