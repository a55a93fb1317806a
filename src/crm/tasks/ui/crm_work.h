#pragma once

#include "platform/values/date.h"

#include <functional>
#include <optional>

namespace qal {

class Book;
class Clock;
struct Context;
struct CrmCategories;
struct GeneralSettings;
struct User;

/// What the CRM windows work with: the book, who works in it, the clock, the category names as the options page last
/// saved them, the year's prefixes of customers and employees, and the calendar that picks a due date.
struct CrmWork {
    Book& book;
    const User& user;
    const Clock& clock;
    CrmCategories& categories;
    const GeneralSettings& general;
    /// Shows the calendar of an employee's schedule from a due date; the day picked, or nothing. The day is also
    /// the date that forms hand to one another, which the next posting proposes.
    std::function<std::optional<Date>(Date due, int employee)> kalend;

    /// The CRM's share of the running program.
    static CrmWork of(Context& context);
};

} // namespace qal
