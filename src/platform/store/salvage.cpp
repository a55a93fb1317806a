#include "platform/store/salvage.h"

#include "platform/store/schema.h"
#include "platform/values/error.h"

#include <map>

namespace qal {
namespace {

/// No table has had more rows than this, so a search for readable ones ends here.
constexpr RecordNo farthest_leap = RecordNo(1) << 32;

class Salvage {
public:
    Salvage(const Database& damaged, Database& target, const AnyTable& table)
        : damaged_(damaged), target_(target), table_(table), fields_(stored_fields(damaged, table.name))
    {
        for (const FieldSpec& field : fields_)
            select_ += ',' + quoted(field.name);
        select_ += " FROM " + quoted(table.name) + " WHERE deleted=0 AND recno>?";
    }

    bool run()
    {
        if (fields_.empty())
            return false;
        while (!read(
            " ORDER BY recno", [this](RecordNo recno, const Row& row) { keep(recno, row); }, whole(last_))) {
            whole_ = false;
            if (!cross_damage())
                break;
        }
        return whole_;
    }

private:
    using Row = std::vector<Value>;

    /// False when the walk ran into damage.
    template <class... Bounds>
    bool read(const std::string& tail, const std::function<void(RecordNo, const Row&)>& visit, Bounds... bounds) const
    {
        try {
            Row row(fields_.size());
            for (Statement rows = damaged_.sql(select_ + tail, bounds...); rows.next();) {
                for (size_t index = 0; index < row.size(); ++index)
                    row[index] = rows.value(int(index) + 1, fields_[index]);
                visit(rows.whole(0), row);
            }
            return true;
        } catch (const Error& error) {
            if (error.kind() != ErrorKind::damaged)
                throw;
            return false;
        }
    }

    /// Leaps ever farther until the table can be entered again, then walks back to the far edge of the damage.
    bool cross_damage()
    {
        RecordNo leap = 1;
        while (leap < farthest_leap && !read(
                                           " ORDER BY recno LIMIT 1", [](RecordNo, const Row&) {}, whole(last_ + leap)))
            leap *= 2;
        if (leap == farthest_leap)
            return false;
        const RecordNo landing = last_ + leap;
        std::map<RecordNo, Row> passed;
        read(
            " AND recno<=? ORDER BY recno DESC", [&](RecordNo recno, const Row& row) { passed[recno] = row; },
            whole(last_), whole(landing));
        for (const auto& [recno, row] : passed)
            keep(recno, row);
        last_ = std::max(last_, landing);
        return true;
    }

    void keep(RecordNo recno, const Row& row)
    {
        // A record number out of order or a number too wide for its field is itself damage.
        const bool in_order = recno > last_ && recno < farthest_leap;
        whole_ = whole_ && in_order;
        if (!in_order)
            return;
        last_ = recno;
        try {
            target_.insert_by_name(table_, fields_, row);
        } catch (const Error& error) {
            if (error.kind() != ErrorKind::overflow)
                throw;
            whole_ = false;
        }
    }

    const Database& damaged_;
    Database& target_;
    const AnyTable& table_;
    const std::vector<FieldSpec> fields_;
    std::string select_ = "SELECT recno";
    RecordNo last_ = 0;
    bool whole_ = true;
};

} // namespace

bool salvage_table(const Database& damaged, Database& target, const AnyTable& table)
{
    return Salvage(damaged, target, table).run();
}

} // namespace qal
