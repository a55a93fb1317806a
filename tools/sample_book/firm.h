#pragma once

#include "platform/values/result.h"
#include "shell/account.h"
#include "shell/book.h"
#include "shell/company.h"
#include "shell/user.h"

// The invented firm, a timber merchant: who it is, whom it trades with and how its chart is laid out.

namespace qal::sample {

/// The numbers of its VAT registers.
inline constexpr int sales_register = 1;
inline constexpr int purchase_register = 2;

/// The firm's name, address and tax data.
ServedCompany company();
/// The user who posts the documents.
User bookkeeper();

/// An account from its short form: "401-0002".
Account account(const QString& short_form);
/// A tax number with a right check digit; different serials give different numbers.
QString tax_number(int serial);

/// Adds the users, the chart with the contractors, the registers, rates, categories and re-posting rules.
void add_base_data(Book& book);

/// Stops the run when one of the program's rules refuses the sample's data.
[[noreturn]] void throw_refused(const Refusal& refusal);

/// The value of a result that must not be a refusal.
template <class T>
auto accepted(const Result<T>& result)
{
    if (!result)
        throw_refused(result.refusal());
    if constexpr (!std::is_void_v<T>)
        return *result;
}

} // namespace qal::sample
