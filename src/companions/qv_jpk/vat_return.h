#pragma once

#include "companions/qv_jpk/records.h"
#include "platform/values/result.h"

namespace qal::qv_jpk {

/// A return is made in whole złoty.
using Zloty = Decimal<0>;

/// The P_ boxes that a return fills, by their numbers.
using Boxes = std::map<int, Zloty>;

/// The box with the surplus that passes to the next period.
inline constexpr int carried_forward_box = 62;

/// One of the four forms of the return.
struct ReturnForm {
    bool quarterly = false;
    int variant = 0; ///< of the JPK_V7 schema

    /// The form that a mode such as "QAL_DEC_M22" asks for.
    static std::optional<ReturnForm> of_mode(const QString& mode);

    /// "M" or "K".
    QString type() const { return quarterly ? "K" : "M"; }
    /// The code of the file that carries this form, such as "JPK_V7M (2)".
    QString file_code() const;
    /// The form's own code, such as "VAT-7 (22)".
    QString code() const;
};

/// Fills the return from the period's records and the surplus of the period before. Refused when a sum has a sign
/// that its box may not have.
Result<Boxes> fill_return(const RecordSums& sums, Zloty earlier_surplus);

/// The element `Deklaracja` of the period that ends with `month`, its tags carrying `prefix`.
QString return_element(ReturnForm form, Month month, const Boxes& boxes, const QString& prefix);

} // namespace qal::qv_jpk
