#pragma once

#include "platform/files/reading.h"
#include "platform/values/result.h"
#include "settlement/settlement_reports.h"

#include <map>

namespace qal {

/// The work orders of the sibling service system, read only: its database marker "MUV.DBC", with the orders
/// ("zlecenia": `numer`, `data`, `status`) and their invoices ("faktury": `zlecenie`, `data`) beside it.
class WorkOrders {
public:
    /// The orders in a real folder; a refusal when the folder holds no "MUV.DBC" or a table cannot be read.
    static Result<WorkOrders> open(const QString& folder);
    /// The orders of the folder's two tables, without the marker; refused at a table that lacks one of these fields
    /// or at the record whose order number is not a number. Throws when a table is missing, as `InputFile::read` does.
    static Read<WorkOrders> read(const QString& folder);

    /// Fills the work-order columns of a state copy's row from its key document and description.
    void describe(StateCopyRow& row, const Date& first_day, const Date& second_day) const;

private:
    struct Order {
        Date data;
        QString status;
    };
    QString status_on(const Order& order, qint64 number, const Date& day) const;

    std::map<qint64, Order> orders_;
    std::multimap<qint64, Date> invoices_; ///< by order number, in the table's order
};

static_assert(is_file_reader(WorkOrders::read));

} // namespace qal
