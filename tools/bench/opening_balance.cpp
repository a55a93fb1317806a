/*
 * Times the making of the opening-balance file as the median of three whole runs, with the
 * settings, rules and order prepared once before the clock starts.
 */
#include "bench/opening_balance.h"

#include "exchange/year_end/opening_balance.h"
#include "platform/files/settings.h"
#include "sample_book/sample_book.h"

#include <algorithm>
#include <stdexcept>

namespace qal::bench {

Duration opening_balance_file(Book& book, const QString& folder)
{
    constexpr int runs = 3;
    const SettlementSettings settings = load_settings<SettlementSettings>(book.folder());
    OpeningBalanceOrder order{.specified = true};
    // The order's list decides how many accounts are copied, so the settings must hold at least as
    // many.
    std::copy_n(settings.nal_n.begin(), order.receivables.size(), order.receivables.begin());
    std::copy_n(settings.nal_z.begin(), order.payables.size(), order.payables.begin());
    const SettlementRules rules(settings);
    const Date today(sample_year, 12, 31);
    return median_of(runs, [&] {
        return timed([&] {
            // A refusal is thrown, so that a run which made no file cannot pass for a fast one.
            if (const auto made = make_opening_balance(book, rules, order, folder, "BIL_OTW", today); !made)
                throw std::runtime_error(made.refusal().text.toStdString());
        });
    });
}

} // namespace qal::bench
