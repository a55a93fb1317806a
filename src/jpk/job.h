#pragma once

#include "platform/values/date.h"
#include "platform/values/result.h"
#include "shell/company.h"

namespace qal {

/// The kinds of audit file, in the order in which the page offers them.
enum class JpkKind { vat7m, vat7k, kr, vat };

/// "VAT7M", "VAT7K", "KR" or "VAT", as it stands in a file's name.
QString kind_code(JpkKind kind);
/// Whether the kind is JPK_V7M or JPK_V7K, which can carry the VAT return.
bool is_v7(JpkKind kind);
/// Whether a file of this kind and month closes a period of the VAT return.
bool return_is_due(JpkKind kind, int month);
/// The "Cel złożenia" of a kind's first filing.
int first_purpose(JpkKind kind);
/// The same for JPK_VAT, whose numbering began at 1 until 2017.
int first_vat_purpose(int year);
/// The last day that a file of this month covers: today while the month lasts. Empty when there is no such month.
Date period_end(Month month, Date today);
/// A typed birth date as yyyy-mm-dd; 1900-01-01 for an earlier or unreadable one.
QString birth_date(const QString& typed);

/// What the user asks for.
struct JpkRequest {
    JpkKind kind = JpkKind::vat7m;
    Month month;
    int purpose = 1; ///< "Cel złożenia": a first filing or a correction
    bool sales = true;
    bool purchases = true;
    bool with_return = false;
};

/// A request that has passed its checks, with all that the file's header needs.
struct JpkJob : JpkRequest {
    ServedCompany company;
    DateTime created;

    Date first_day() const { return month.first_day(); }
    Date last_day() const { return period_end(month, created.date()); }
    /// The variant of the JPK_V7 schemas that holds for the month.
    int v7_variant() const { return month.year < 2022 ? 1 : 2; }
    /// Whether the companion program is to complete the file.
    bool wants_return() const { return with_return && return_is_due(kind, month.month); }
};

/// Refuses a period, a purpose or company data from which no valid file can come.
Result<JpkJob> plan_jpk(const JpkRequest& request, const ServedCompany& company, DateTime now);

} // namespace qal
