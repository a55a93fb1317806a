#pragma once

#include "platform/files/dbf.h"
#include "platform/values/result.h"
#include "shell/book.h"
#include "shell/tables/fields.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// What every invoice source shares: its invoices become three posting lines each, one posting file per invoice date,
// and each contractor an account found by its tax number or created for it.
//
//     const InvoiceRules rules{.file_prefix = "FU", .contractors = "201", .net = net, .vat = vat};
//     if (const auto made = convert_invoices(book, invoices, rules, folder, as_852_with_contractors))
//         ui::message(postings_made(*made), "Gotowe...", 4);
//     else
//         window.refuse(made.refusal()); // also when no invoice made a file
//
// The accounts and cards that a run creates stay, also when its files are never posted.

namespace qal {

/// A line of a source's posting file, its fields as wide as the widest file has them: each file's layout takes those
/// that it holds, at its own widths (`SourceLayout`). The amount is as wide as the journal's, so that an invoice of ten
/// million fits; the contractor fields are filled on the contractor line of the sources that carry them.
#define SOURCE_LINE_FIELDS(FIELD)                                                   \
    FIELD(symbol, C<2>)                                                             \
    FIELD(dokument, C<30>)                                                          \
    FIELD(z_dnia, D)                                                                \
    FIELD(symbol_k, C<2>)                                                           \
    FIELD(dokument_k, C<20>)                                                        \
    FIELD(z_dnia_k, D)                                                              \
    FIELD(kwota, N<16, 2>)                                                          \
    FIELD(konto, C<15, Account>)                                                    \
    FIELD(strona, C<2, Side>)                                                       \
    FIELD(opis, C<50>)                                                              \
    FIELD(kod_stawki, C<2>)                                                         \
    FIELD(nazwa, C<20>)   /* the short name, from which posting names an account */ \
    FIELD(nazwa_1, C<60>) /* two name lines, then two address lines */              \
    FIELD(nazwa_2, C<60>)                                                           \
    FIELD(nazwa_3, C<60>)                                                           \
    FIELD(nazwa_4, C<60>)                                                           \
    FIELD(nip, C<15>)
/// `QAL_TMP`: a line of an outside source's posting file.
QAL_ROW(SourceLine, SOURCE_LINE_FIELDS);

/// Who an invoice is for, as its source gives it.
struct InvoiceContractor {
    QString opis;                 ///< the description of the lines and of a new account
    std::array<QString, 4> nazwa; ///< the card's name and address lines
    QString nazwa_krotka; ///< the short name that the contractor line carries, from which posting names an account
    std::optional<QString> nip; ///< the tax number, trimmed; none: the source names no contractor
};

/// `KAR_GOT`: an invoice of a source. A source without some rate leaves its amounts 0.
struct Invoice {
    QString symbol = "FV";
    QString dokument;
    Date data; ///< empty when the source's date is not a date; such an invoice goes to no file
    Amount netto_23, vat_23, netto_8, vat_8, netto_5, vat_5, netto_0, brutto;
    InvoiceContractor contractor;
    QString opis;                 ///< the description of the lines when it is not the contractor's
    std::optional<Account> konto; ///< the contractor's account when the source gives it; none is sought or created

    Amount net() const { return netto_23 + netto_8 + netto_5 + netto_0; }
    Amount vat() const { return vat_23 + vat_8 + vat_5; }
};

/// A posting file as it will be written: its name in the folder and its lines.
struct SourcePostingFile {
    QString name;
    std::vector<SourceLine> lines;
};

/// What a source's invoices made.
struct SourcePostings {
    std::vector<SourcePostingFile> files;
    int invoices = 0; ///< put into the files
    int undated = 0;  ///< left out for want of a valid date
};

/// How a source's invoices are posted.
struct InvoiceRules {
    QString file_prefix = "FU";      ///< of the files' names, before yymmdd
    QString contractors;             ///< the synthetic account of the contractors, "201"
    Account net;                     ///< the revenue or cost account
    Account vat;                     ///< the VAT account
    bool carries_contractor = false; ///< the contractor line names the contractor
    bool names_from_card = false;    ///< with the names of the contractor's card when it had one already
    bool purchase = false;           ///< the contractor on "MA", the net and VAT on "WN"
    bool zero_vat_line = true;       ///< a VAT line also of the amount 0
    QString unnamed = "8888";        ///< the number of the account that invoices without a tax number share
    /// Called for each invoice with its contractor account before its lines are made, within the same transaction.
    std::function<void(const Invoice&, const Account&)> also;
};

/// The contractors' accounts under one synthetic account, found by tax number through the cards' index. It reads
/// the numbers taken under the account once, so a run that creates many contractors seeks nothing more.
class ContractorAccounts {
public:
    /// `prefix` is the synthetic account: the first three characters of the panel's field.
    ContractorAccounts(Book& book, QString prefix, QString unnamed = "8888");

    /// The account of the first card of this tax number under the prefix, or a new account with its card.
    Result<Account> resolve(const InvoiceContractor& contractor);
    /// The next free account prefix-nnnn-000000, with the contractor's card; never 8888 or 9999, which invoices
    /// without a contractor share. Refused when every other number is taken.
    Result<Account> create(const InvoiceContractor& contractor);
    /// prefix-8888-000000, which all invoices without a contractor share.
    Account unnamed() const;
    /// Whether the last account that `resolve` gave was found on a card that was there before.
    bool found_card() const { return found_; }

private:
    Book& book_;
    QString prefix_;
    QString unnamed_;
    bool found_ = false;
    std::vector<bool> taken_; ///< by number, 0 to 9999; read on the first creation
    int next_ = 1;
};

/// The file name of a day: prefix + yymmdd + ".QAL".
QString daily_file_name(const QString& prefix, Date date);

/// The posting files of the invoices, one per invoice date in date order. Creates the contractor accounts and cards
/// that are missing, so it runs within the caller's writing transaction.
Result<SourcePostings> invoice_postings(Book& book, const std::vector<Invoice>& invoices, const InvoiceRules& rules);

/// The fields of a source's file, in their order and at their widths.
enum class SourceLayout {
    postings,        ///< the ten posting fields, the numbers of 20 characters
    with_contractor, ///< and behind them `nazwa` C15, `nazwa_1` to `nazwa_4` C60 and `nip` C15
    purchase_list,   ///< numbers of 30 characters, then `nazwa_1` to `nazwa_4` and `nip` C14, left empty
    sales_list,      ///< numbers of 30 characters, then `kod_stawki`, `nazwa` C20, `nazwa_1` to `nazwa_4`, `nip` C14
};

/// How the files of a source are written.
struct SourceFileForm {
    DbfEncoding encoding;
    SourceLayout layout = SourceLayout::postings;
};

/// Marked 852 and texts converted to it: the posting fields alone, with the contractor, or a purchase list's.
inline constexpr SourceFileForm as_852{{CodePage::latin_852, true}};
inline constexpr SourceFileForm as_852_with_contractors{{CodePage::latin_852, true}, SourceLayout::with_contractor};
inline constexpr SourceFileForm as_852_purchase_list{{CodePage::latin_852, true}, SourceLayout::purchase_list};
/// In code page 1250, as the program keeps its texts, without a mark.
inline constexpr SourceFileForm as_1250{unmarked_dbf};
/// A sales list's, in code page 1250 and marked so, so that its names are not taken for code page 852.
inline constexpr SourceFileForm as_marked_1250_sales_list{{CodePage::windows_1250, true}, SourceLayout::sales_list};

/// Writes each file into the real folder, replacing one of its name at once, and returns their paths. A write that
/// fails throws, naming its path.
QStringList write_source_postings(const QString& folder, const std::vector<SourcePostingFile>& files,
                                  const SourceFileForm& form);

/// A source's whole run: its files made by `make` and their accounts created in one transaction, then the files
/// written into the real folder. A missing folder, and a run that makes no file, are refused before anything changes.
Result<SourcePostings> post_and_write(Book& book, const QString& folder, const SourceFileForm& form,
                                      const std::function<Result<SourcePostings>()>& make);

/// The whole run of a list of invoices.
Result<SourcePostings> convert_invoices(Book& book, const std::vector<Invoice>& invoices, const InvoiceRules& rules,
                                        const QString& folder, const SourceFileForm& form);

/// An amount in a field of a list, as `parse_field_amount` reads it: an empty field 0, nothing for a text that is no
/// amount.
std::optional<Amount> field_amount(const QString& text);

/// The closing message of a run that wrote its files: the usual words, what was written and the invoices left out.
QString postings_made(const SourcePostings& made);
/// Why a run made no file: nothing in the source had a valid date, with the count of those left out.
Refusal nothing_posted(const SourcePostings& made);

} // namespace qal
