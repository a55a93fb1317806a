#pragma once

#include "platform/print/sheet.h"
#include "platform/print/table_plan.h"

#include <map>

namespace qal::print {

/// Lays a report out on pages of one size.
class Composer {
public:
    /// Measures the tables and counts the pages, telling of each. The size is that within the margins, in points.
    /// Each of these two walks, and the painting, reads the rows anew; throws when they differ.
    Composer(const Report& report, QSizeF page_size, const std::function<void(int page)>& counted);

    int page_count() const { return page_count_; }
    /// Paints every page for which the source gives a painter. Throws, leaving the output unfinished, when the
    /// rows are no longer those counted.
    void paint(const Sheet::PageSource& source) const;

private:
    /// Lays the blocks out and returns the count of pages; throws unless each table meets what is expected of it.
    int compose(const Sheet::PageSource& source, const std::vector<Tally>& expected) const;
    bool followed_by_signatures(size_t block) const;
    void write(Sheet& sheet, const Paragraph& paragraph) const;
    void write(Sheet& sheet, const Facts& facts) const;
    void write(Sheet& sheet, const Signatures& signatures) const;
    void write(Sheet& sheet, const PageBreak&) const { sheet.new_page(); }

    const Report& report_;
    QSizeF page_size_;
    Typefaces prose_{9.5};
    Typeface small_{7.5};
    std::map<size_t, TablePlan> plans_; ///< by the position of the table among the blocks
    std::vector<Tally> tallies_;        ///< what each table's rows came to when measured
    int page_count_ = 0;
};

} // namespace qal::print
