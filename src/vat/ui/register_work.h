#pragma once

namespace qal {

class Book;
class Clock;
struct Context;
struct FiscalYear;
struct User;
struct VatSwitches;
struct VatRates;
struct YearSettings;

/// What the register page hands down to its forms and dialogs: the book and who types in it, the clock, the rates,
/// the fiscal year, and the year's settings that they read (the VAT switches, which they also change in the book's
/// folder, the contractor search and the month colours).
struct RegisterWork {
    Book& book;
    const User& user;
    const Clock& clock;
    YearSettings& settings;
    const VatRates& rates;
    const FiscalYear& fiscal_year;

    /// Reads the file of the VAT switches over them, as an editor does before it changes any.
    VatSwitches& restore_vat() const;
    /// Writes the VAT switches to the book's folder.
    void save_vat() const;

    /// The register windows' share of the running program.
    static RegisterWork of(Context& context);
};

} // namespace qal
