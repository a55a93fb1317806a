#pragma once

#include "platform/ui/kit.h"
#include "reports/ui/report_work.h"

#include <map>

namespace qal {

/// The editor of the account lists that feed the revenue-and-expense book.
class OpcKsp : public ui::Window {
public:
    explicit OpcKsp(const ReportWork& work);

private:
    void escape() override { close(); }
    void save();

    const ReportWork work_;
    ui::TextField* customers_;
    ui::TextField* suppliers_;
    std::map<int, ui::TextField*> columns_; ///< by the place of the column's list in the settings
};

} // namespace qal
