/*
 * Turns the data of a letter into a report made of blocks, printed in the order they are added.
 * Small helpers build single blocks or tables, and the `drk_` functions join them and name the
 * layout. A demand and its copy come from one helper, so their texts and amounts agree. The
 * callers prepare the texts and supply the rows; nothing is read from the book here.
 */
#include "settlement/ui/letter_layouts.h"

#include <algorithm>

namespace qal {
namespace {

/// The addressee stands on the right, where the window of an envelope shows it.
constexpr double addressee_indent = 0.55;
/// A demand of more invoices than this would push its copy onto a second sheet.
constexpr size_t invoices_beside_copy = 3;
/// The envelope's offsets are counted in characters of about a 150th of its width, and never push the addressee off.
constexpr double characters_across_envelope = 150;
// Reached at 105 characters, as 105 / 150 = 0.7; a larger offset moves the addressee no further.
constexpr double farthest_envelope_indent = 0.7;
constexpr int most_envelope_lines = 30;

/// The blocks in this order. Made one by one: a list of them in braces meets a false warning of the compiler.
template <class... Kinds>
std::vector<print::Block> blocks_of(Kinds&&... kinds)
{
    std::vector<print::Block> blocks;
    // The fold below runs from left to right, so the blocks keep the order of the arguments.
    blocks.reserve(sizeof...(kinds));
    (blocks.emplace_back(std::forward<Kinds>(kinds)), ...);
    return blocks;
}

// Empty lines are kept, so an address with gaps takes the same height as a full one.
print::Paragraph addressee_block(const QStringList& lines)
{
    return {.text = lines.join('\n'), .bold = true, .indent = addressee_indent};
}

print::Paragraph prepared_on(Date prepared)
{
    return {.text = "Sporządzono dnia: " + prepared.text(), .align = print::Align::right};
}

print::Paragraph cut_line()
{
    return {.text = QString("- ").repeated(60), .align = print::Align::centre};
}

// A single row that shows both sides of the balance as of the letter's date.
print::Table balance_table(const ConfirmationLetter& letter)
{
    return {.columns = {print::label("Saldo na dzień"), print::amount("Nasze").under("Na dobro"),
                        print::amount("Wasze").under("Na dobro")},
            .rows = std::vector<print::Row>{{{letter.as_of, letter.balance.ours, letter.balance.theirs}}}};
}

// Lists the entries behind the balance, each amount in one of two columns, with a total row.
print::Table specification_table(const std::vector<ConfirmationRow>& rows)
{
    const auto to_row = [](const ConfirmationRow& row) {
        // Chooses the column: an entry of 100.00 from `List::charges` goes under "Obciążenie", one
        // from any other list under "Rozliczenie".
        const bool charge = row.list == List::charges;
        // Trimming the joined texts removes the space between them when one of the two is empty.
        return print::Row{{row.symbol, row.dokument, row.z_dnia, print::only_if(charge, row.kwota),
                           print::only_if(!charge, row.kwota), (row.opis + ' ' + row.opis_2).trimmed(),
                           (row.symbol_k + ' ' + row.dokument_k).trimmed(), row.z_dnia_k}};
    };
    return {.columns = {print::label("Symbol"), print::label("Dokument"), print::label("z dnia"),
                        print::amount("Obciążenie"), print::amount("Rozliczenie"), print::text("Opis"),
                        print::label("Transakcja"), print::label("z dnia")},
            .rows = print::rows_of(rows, to_row),
            .total = "Razem"};
}

/// Part B, which the contractor signs and sends back.
std::vector<print::Block> part_b(const ConfirmationLetter& letter)
{
    return blocks_of(cut_line(), print::Paragraph{.text = "ODCINEK B", .align = print::Align::centre, .bold = true},
                     print::Facts{{{"Konto:", letter.konto.text() + "  " + letter.account_name.trimmed()},
                                   {"Stan na dzień:", letter.as_of},
                                   {"Na dobro Nasze:", letter.balance.ours},
                                   {"Na dobro Wasze:", letter.balance.theirs}}},
                     print::Paragraph{"Potwierdzamy zgodność / niezgodność* powyższego salda z naszymi księgami."},
                     print::Signatures{{{"Data"}, {"Pieczęć i podpis kontrahenta"}}},
                     print::Paragraph{"* niepotrzebne skreślić"});
}

// Shows each overdue item by its transaction key, `symbol_k` and `dokument_k`, and not by its own
// document.
print::Table overdue_table(const std::vector<WezPart>& overdue)
{
    // The second parameter takes the row's ordinal, which fills the "Lp." column.
    const auto to_row = [](const WezPart& row, qint64 ordinal) {
        return print::Row{{ordinal, row.symbol_k.trimmed() + " / " + row.dokument_k.trimmed(), row.z_dnia_k, row.termin,
                           row.dni, row.kwota}};
    };
    return {.columns = {print::number("Lp."), print::text("Faktura"), print::label("z dnia"),
                        print::label("Termin płatności"), print::number("Dni po terminie"), print::amount("Kwota")},
            .rows = print::rows_of(overdue, to_row),
            .total = "Razem"};
}

/// How much of a demand a copy repeats.
enum class Copy {
    whole,  ///< the letter as it is sent
    for_us, ///< shares the sheet with the original: the addressee in one line, and nobody signs it
};

/// A copy of a demand, headed by which copy it is.
std::vector<print::Block> demand_blocks(const DemandLetter& letter, const QString& which, Copy copy)
{
    QStringList addressee = letter.addressee;
    // Serves the one-line form, where an empty line would leave a doubled comma: "A", "", "B", ""
    // becomes "A, B". The whole letter uses the unfiltered lines.
    addressee.removeAll(QString());
    const QString dates = QString("%1, stan na dzień %2, sporządzono dnia %3")
                              .arg(letter.konto.text(), letter.as_of.text(), letter.prepared.text());
    std::vector<print::Block> blocks =
        blocks_of(print::Paragraph{.text = which, .align = print::Align::right, .bold = true});
    // A shared sheet has little room, so the copy gets its addressee as one fact, or no such line
    // at all when every address line is empty.
    if (copy == Copy::whole)
        blocks.push_back(addressee_block(letter.addressee));
    else if (!addressee.isEmpty())
        blocks.push_back(print::Facts{{{"Adresat:", addressee.join(", ")}}});
    blocks.push_back(print::Facts{{{"Konto:", dates}}});
    blocks.push_back(print::Paragraph{letter.text_1});
    // `overdue` is null by default and is not tested here, so the caller must set it before asking
    // for any demand.
    blocks.push_back(overdue_table(*letter.overdue));
    blocks.push_back(print::Facts{{{"Do zapłaty:", letter.amount}}});
    blocks.push_back(print::Paragraph{letter.text_2});
    if (copy == Copy::whole)
        blocks.push_back(print::Signatures{{{"Sporządził", letter.prepared_by}, {"Pieczęć i podpis"}}});
    return blocks;
}

} // namespace

// Part A comes first, then the optional list of entries, the signatures and part B.
print::Report drk_pts(const ConfirmationLetter& letter)
{
    std::vector<print::Block> blocks =
        blocks_of(addressee_block(letter.addressee), prepared_on(letter.prepared),
                  print::Facts{{{"Numer i nazwa rachunku - konta - rozliczenia:",
                                 letter.konto.text() + "  " + letter.account_name.trimmed()}}},
                  print::Paragraph{letter.text}, balance_table(letter));
    // The pointer decides twice: whether the entries are printed here and which layout name is
    // used below. A non-null pointer to an empty list still counts as a specification.
    if (letter.specification) {
        blocks.push_back(print::Paragraph{"Na podane saldo składają się następujące zapisy księgowe:"});
        blocks.push_back(specification_table(*letter.specification));
    }
    blocks.push_back(print::Signatures{{{"Sporządził", letter.prepared_by}, {"Pieczęć i podpis"}}});
    // Part B has to stay last, since its cut line separates everything above from the slip that is
    // sent back.
    std::ranges::move(part_b(letter), std::back_inserter(blocks));
    return {.layout = letter.specification ? "drk_pts" : "drk_ptAB",
            .letterhead = letter.sender,
            .title = "POTWIERDZENIE SALDA",
            .subtitles = {"na dzień " + letter.as_of.text()},
            .blocks = std::move(blocks)};
}

print::Report drk_wez(const DemandLetter& letter, const QString& copy)
{
    return {.layout = "drk_wez",
            .letterhead = letter.sender,
            .title = letter.title,
            .blocks = demand_blocks(letter, copy, Copy::whole)};
}

// Three invoices fit, four do not. `drk_wez2` does not check this itself, so the caller has to ask
// first.
bool fits_one_sheet(size_t invoices)
{
    return invoices <= invoices_beside_copy;
}

print::Report drk_wez2(const DemandLetter& letter)
{
    // The original is printed whole, with its signatures; the copy below the cut line goes without
    // them.
    std::vector<print::Block> blocks = demand_blocks(letter, "Oryginał", Copy::whole);
    blocks.push_back(cut_line());
    std::ranges::move(demand_blocks(letter, "Kopia", Copy::for_us), std::back_inserter(blocks));
    return {.layout = "drk_wez2", .letterhead = letter.sender, .title = letter.title, .blocks = std::move(blocks)};
}

// Out-of-range offsets are pulled to the nearest limit instead of being refused: `top` = 40 gives
// 30 lines, and a negative value of either gives 0.
print::Report drk_wezk(const print::Letterhead& sender, const QStringList& addressee, int top, int left)
{
    // The divisor is a double, so no fraction is lost: `left` = 30 gives an indent of 0.2.
    const double indent = std::clamp(left / characters_across_envelope, 0.0, farthest_envelope_indent);
    const int lines = std::clamp(top, 0, most_envelope_lines);
    // Of the sender, only `company` is taken over; the other letterhead fields keep their
    // defaults.
    print::Letterhead head{.company = sender.company};
    return {.layout = "drk_wezk",
            .orientation = print::Orientation::landscape,
            .letterhead = head,
            .blocks = blocks_of(print::Paragraph{QString(lines, u'\n')},
                                print::Paragraph{.text = addressee.join('\n'), .bold = true, .indent = indent})};
}

} // namespace qal
