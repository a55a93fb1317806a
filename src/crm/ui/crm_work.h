#pragma once

namespace qal {

class Book;
class Clock;
struct Context;
struct CrmCategories;
struct GeneralSettings;
struct PostingDefaults;
struct User;

/// What the CRM windows work with: the book, who works in it, the clock, the category names as the options page last
/// saved them, the year's prefixes of customers and employees, and the date that forms hand to one another.
struct CrmWork {
    Book& book;
    const User& user;
    const Clock& clock;
    CrmCategories& categories;
    const GeneralSettings& general;
    PostingDefaults& defaults;

    /// The CRM's share of the running program.
    static CrmWork of(Context& context);
};

} // namespace qal
