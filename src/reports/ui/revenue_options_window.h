#pragma once

#include "platform/ui/kit.h"

#include <map>

namespace qal {

struct Context;

/// The editor of the account lists that feed the revenue-and-expense book.
class OpcKsp : public ui::Window {
public:
    explicit OpcKsp(Context& context);

private:
    void escape() override { close(); }
    void save();

    Context& context_;
    ui::TextField* customers_;
    ui::TextField* suppliers_;
    std::map<int, ui::TextField*> columns_; ///< by the place of the column's list in the settings
};

} // namespace qal
