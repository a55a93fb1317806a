/*
 * Walks the blocks of a report down a sheet, with the same code for counting pages and for
 * painting them. Construction first measures each table into a plan and a tally, then composes
 * once without a painter to learn the page count. Painting composes again with the real painters.
 * Both walks compare what a table yields with its first tally, so changed rows end in an exception
 * instead of a wrong total or page number.
 */
#include "platform/print/composer.h"

#include "platform/print/table_writer.h"
#include "platform/values/error.h"

#include <algorithm>

namespace qal::print {
namespace {

constexpr double block_gap = 9;
constexpr double signing_room = 34;
// 34 points above the line for the name and the signature and 22 below it for the role, 56 in all.
constexpr double signatures_height = signing_room + 22;
constexpr double longest_signature = 150;

/// The rows are read anew for each walk, and another copy of the program may have posted in between.
Error changed_meanwhile()
{
    return Error(ErrorKind::busy, "Dane wydruku zmieniły się w czasie jego przygotowania");
}

} // namespace

Composer::Composer(const Report& report, QSizeF page_size, const std::function<void(int page)>& counted)
    : report_(report), page_size_(page_size)
{
    for (size_t index = 0; index < report.blocks.size(); ++index) {
        if (const auto* table = std::get_if<Table>(&report.blocks[index])) {
            // The plan is keyed by the block's position, while the tallies are numbered by table
            // alone.
            tallies_.push_back(plans_.try_emplace(index, *table, page_size.width()).first->second.tally());
            if (table->worked_out_from && *table->worked_out_from != tallies_.back().sums)
                throw changed_meanwhile();
        }
    }
    // The page count is still 0 during this walk, which does no harm as a null painter leaves the
    // footer undrawn.
    page_count_ = compose(
        [&](int page) {
            counted(page);
            return nullptr;
        },
        tallies_);
}

void Composer::paint(const Sheet::PageSource& source) const
{
    // Rows can keep their tally and still wrap to another height, so the page count printed in the
    // footers is checked as well.
    if (compose(source, tallies_) != page_count_)
        throw changed_meanwhile();
}

int Composer::compose(const Sheet::PageSource& source, const std::vector<Tally>& expected) const
{
    Sheet sheet(report_, page_size_, page_count_, source);
    // Counts tables, not blocks: with a paragraph, a table, signatures and a table, the plans are
    // at 1 and 3 but the tallies at 0 and 1.
    size_t tables = 0;
    for (size_t index = 0; index < report_.blocks.size(); ++index) {
        std::visit(
            [&]<class Kind>(const Kind& block) {
                if constexpr (std::same_as<Kind, Table>) {
                    // Signatures right after the table add 9 + 56 = 65 points, which the table is
                    // told of in advance.
                    const Tally met = write_table(sheet, block, plans_.at(index),
                                                  followed_by_signatures(index) ? block_gap + signatures_height : 0);
                    if (met != expected.at(tables++))
                        throw changed_meanwhile();
                } else {
                    write(sheet, block);
                }
                // A gap after a page break would push the new page's content down, and would make
                // the page count as begun, so that a second break left it blank.
                if constexpr (!std::same_as<Kind, PageBreak>)
                    sheet.advance(block_gap);
            },
            report_.blocks[index]);
    }
    sheet.finish();
    return sheet.page();
}

bool Composer::followed_by_signatures(size_t block) const
{
    return block + 1 < report_.blocks.size() && std::holds_alternative<Signatures>(report_.blocks[block + 1]);
}

void Composer::write(Sheet& sheet, const Paragraph& paragraph) const
{
    const Typeface& face = prose_.pick(paragraph.bold);
    const double left = sheet.width() * paragraph.indent;
    // The pair goes first, or each CR LF would turn into two line breaks.
    const QString text = QString(paragraph.text).replace("\r\n", "\n").replace('\r', '\n');
    for (const QString& line : face.wrap(text, sheet.width() - left)) {
        // Room is asked for line by line, so a long paragraph can run on to the next page.
        sheet.need(face.line_height());
        sheet.text({left, sheet.top(), sheet.width() - left, 0}, {line}, face, paragraph.align);
        sheet.advance(face.line_height());
    }
}

void Composer::write(Sheet& sheet, const Facts& facts) const
{
    double left = 0;
    // The widest caption sets one left edge for the values of the whole block.
    for (const Facts::Fact& fact : facts.facts)
        left = std::max(left, prose_.regular.width(fact.caption) + block_gap);

    for (const Facts::Fact& fact : facts.facts) {
        const QStringList lines = prose_.bold.wrap(cell_text(fact.value), sheet.width() - left);
        const double height = static_cast<double>(lines.size()) * prose_.bold.line_height() + 1;
        // A fact is moved to the next page whole, so its caption stays beside its value.
        sheet.need(height);
        sheet.text({0, sheet.top(), left, 0}, {fact.caption}, prose_.regular, Align::left);
        sheet.text({left, sheet.top(), sheet.width() - left, 0}, lines, prose_.bold, Align::left);
        sheet.advance(height);
    }
}

void Composer::write(Sheet& sheet, const Signatures& signatures) const
{
    sheet.need(signatures_height);
    // On a width of 500 with two places, each share is 250 and each line min(232, 150) = 150,
    // starting at 50 and 300. The lower bound of 1 keeps an empty list from dividing by zero.
    const double share = sheet.width() / static_cast<double>(std::max<size_t>(signatures.places.size(), 1));
    const double length = std::min(share - 2 * block_gap, longest_signature);
    const double line = sheet.top() + signing_room;
    double left = (share - length) / 2;
    for (const Signatures::Place& place : signatures.places) {
        const QStringList name = small_.wrap(place.name, length);
        const double name_height = static_cast<double>(name.size()) * small_.line_height();
        // The name grows upwards from the line, so a wrapped one takes from the room for signing.
        sheet.text({left, line - name_height - 1, length, 0}, name, small_, Align::centre);
        sheet.rule(left, left + length, line, Qt::DotLine);
        sheet.text({left, line + 2, length, 0}, small_.wrap(place.role, length), small_, Align::centre);
        left += share;
    }
    sheet.advance(signatures_height);
}

} // namespace qal::print
