/*
 * Turns the gathered criteria of a selection into one SQL statement, runs it, and loads, totals,
 * groups, sorts or updates rows. Where writes the conditions and collects their values side by
 * side, so the values must be bound in the order of the question marks. Key expressions and the
 * tag's condition come out in the same text that create_index uses, which is what lets SQLite
 * accept the index named in source. One list of order terms serves both ORDER BY and the boundary,
 * so a later pass can go on from a given row.
 */
#include "platform/store/selection.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

#include <algorithm>

namespace qal {
namespace {

using Term = Selection::Term;

std::string column(const Term& term)
{
    return key_expression(term.form, quoted(term.field->name));
}

/// The terms in which the rows are ordered. Those that `equal` fixes are left out, so that SQLite sees one range.
std::span<const Term> order_terms(const Selection& selection)
{
    // An order of its own is used whole, because `equal` speaks of the tag's key. With the key (a,
    // b, c) and one equal value the terms are b and c. The span points into the selection and must
    // not outlive it.
    if (selection.order)
        return *selection.order;
    return std::span(selection.key).subspan(std::min(selection.equal.size(), selection.key.size()));
}

/// The WHERE clause of a selection with the values of its parameters.
class Where {
public:
    explicit Where(const Selection& selection)
    {
        if (selection.marks != Selection::Marks::all)
            add(selection.marks == Selection::Marks::live ? "deleted=0" : "deleted<>0");
        // SQLite uses a partial index only if the query's own conditions imply the index's, so the
        // tag's condition is repeated here.
        if (selection.tag && selection.tag->condition.value)
            add(tag_condition(*selection.tag));
        add_key_range(selection);
        for (const auto& [field, comparison, value] : selection.conditions)
            add_condition({field, {}}, comparison, value, past_the_seek(selection, *field) ? "+" : "");
        if (selection.boundary)
            add_boundary(order_terms(selection), *selection.boundary);
    }

    const std::string& sql() const { return sql_; }

    // Binding goes on from the parameters already bound, so those that stand earlier in the SQL
    // must be bound first, as update does.
    void bind_to(Statement& statement) const
    {
        for (const Value& value : values_)
            statement.bind(value);
    }

private:
    void add(const std::string& condition) { sql_ += (sql_.empty() ? " WHERE " : " AND ") + condition; }

    // Collects the value and returns its placeholder, so calls must follow the order of the text.
    // The value gets the same cut and capitals as the column: for a part 3 long in capitals,
    // "abcd" is sought as "ABC".
    std::string parameter(const Term& term, const Value& value)
    {
        values_.push_back(sought_in(value, *term.field));
        return key_expression(term.form, "?");
    }

    void add_key_range(const Selection& selection)
    {
        const size_t fixed = selection.equal.size();
        // The prefix and both bounds all begin at the part after the fixed ones, so the longest
        // counts, not their sum. Three key parts with one fixed leave room for bounds of two
        // values; the check must come before the key is indexed below.
        const size_t ranged =
            std::max({size_t(selection.prefix ? 1 : 0), selection.lowest.size(), selection.highest.size()});
        if (fixed + ranged > selection.key.size())
            throw Error(ErrorKind::internal, QString("Klucz dłuższy niż indeks tabeli %1.").arg(selection.table.name));
        for (size_t part = 0; part < fixed; ++part)
            add(column(selection.key[part]) + '=' + parameter(selection.key[part], selection.equal[part]));

        // SQLite seeks by one bound a side. A boundary is the nearer one, so "+" hides its rival from the index.
        const auto hint = [&](bool ascending) {
            // An ascending boundary is a lower bound and rivals `lowest` or the prefix's start; a
            // descending one rivals the upper side. Under an order of its own the boundary
            // compares other terms, so the key's bounds keep the seek.
            return selection.boundary && !selection.order && selection.boundary->ascending == ascending ? "+" : "";
        };
        const auto rest = std::span(selection.key).subspan(fixed);
        if (selection.prefix)
            add_prefix(rest.front(), *selection.prefix, hint(true), hint(false));
        if (!selection.lowest.empty())
            add_tuple(rest, ">=", selection.lowest, hint(true));
        if (!selection.highest.empty())
            add_tuple(rest, "<=", selection.highest, hint(false));
    }

    /// SQLite seeks by the key parts that `equal` fixes and one range on the next, so a condition on a later part
    /// cannot narrow the seek; yet beside that range the planner takes it as a reason to sort all the chosen rows
    /// anew, each time a page of them is read. "+" leaves it a filter on the index's entries, read in the index's
    /// order.
    static bool past_the_seek(const Selection& selection, const RowField& field)
    {
        // The 1 stands for the part that may take the range: with a fixed in (a, b, c), only a
        // condition on c gets the "+". Fields are matched by address, not by name.
        const auto later = std::span(selection.key).subspan(std::min(selection.equal.size() + 1, selection.key.size()));
        return std::ranges::any_of(later, [&](const Term& part) { return part.field == &field; });
    }

    void add_condition(const Term& term, Is comparison, const Value& value, const char* hint)
    {
        // The operators stand in the order of `Is`. prefixed_by has no entry and must be handled
        // before the lookup.
        constexpr const char* operators[] = {"=", "<>", "<", "<=", ">", ">="};
        if (comparison == Is::prefixed_by)
            add_prefix(term, as_text(value), hint, hint);
        else
            add(hint + column(term) + operators[int(comparison)] + parameter(term, value));
    }

    /// Texts are stored without trailing blanks, yet "AB" begins with "AB " as its padded form would.
    void add_prefix(const Term& term, const QString& prefix, const char* low_hint, const char* high_hint)
    {
        add(low_hint + column(term) + ">=" + parameter(term, prefix));
        // Bound as given, blanks included, with the highest Unicode character after it: "AB" takes
        // in "ABZ" but not "AC", and "AB " takes in "AB" but not "ABA".
        values_.push_back(prefix);
        add(high_hint + column(term) + '<' + key_expression(term.form, "?") + "||char(1114111)");
    }

    void add_tuple(std::span<const Term> terms, const char* comparison, const std::vector<Value>& values,
                   const char* hint, std::optional<RecordNo> recno = {})
    {
        // Row values compare part by part: (a,b)>=(1,5) takes (1,6) and (2,0) but not (1,4). Fewer
        // values than terms compare only the first parts, so an upper bound on a alone keeps every
        // b beneath it.
        std::string left, right;
        for (size_t part = 0; part < values.size(); ++part) {
            left += hint + column(terms[part]) + ',';
            right += parameter(terms[part], values[part]) + ',';
        }
        if (recno) {
            left += "recno,";
            right += "?,";
            values_.push_back(to_value(*recno));
        }
        // The last comma becomes the closing bracket. Callers pass at least one value or a record
        // number, so neither string is empty.
        left.back() = right.back() = ')';
        add('(' + left + comparison + '(' + right);
    }

    void add_boundary(std::span<const Term> terms, const Selection::Boundary& boundary)
    {
        // One comparison serves the whole tuple because order_clause sorts all terms and recno in
        // a single direction; mixed directions would need a condition for each part.
        const char* comparison =
            boundary.ascending ? (boundary.inclusive ? ">=" : ">") : (boundary.inclusive ? "<=" : "<");
        add_tuple(terms, comparison, boundary.key, "", boundary.recno);
    }

    std::string sql_;
    std::vector<Value> values_;
};

std::string source(const Selection& selection)
{
    std::string sql = quoted(selection.table.name);
    // INDEXED BY makes SQLite refuse the statement when the index is absent or unusable, instead
    // of quietly choosing another plan.
    if (selection.tag)
        sql += std::string(" INDEXED BY ix_") + selection.tag->name;
    return sql;
}

std::string order_clause(const Selection& selection)
{
    const char* direction = selection.descending ? " DESC" : "";
    std::string sql = " ORDER BY ";
    for (const Term& term : order_terms(selection))
        sql += column(term) + direction + ',';
    // The record number makes the order total, so a boundary can fall between rows with equal
    // keys.
    return sql + "recno" + direction;
}

std::string loaded_columns(const Selection& selection)
{
    if (selection.loaded.empty())
        return "recno,deleted," + selection.connection->columns_of(selection.table.row_type());
    std::string columns = "recno,deleted";
    for (const RowField* field : selection.loaded)
        columns += ',' + quoted(field->name);
    return columns;
}

void load(const Selection& selection, const Statement& statement, void* row)
{
    const RowType& type = selection.table.row_type();
    if (selection.loaded.empty())
        return statement.load(type, row);
    // Positions follow loaded_columns: recno, deleted, then the fields from 2. Fields not listed
    // keep what the row held before.
    type.recno(row) = statement.whole(0);
    type.deleted(row) = statement.get<bool>(1);
    int column = 2;
    for (const RowField* field : selection.loaded) {
        // The row is loaded again for each row of a pass, and a text that stays, as an account, a side or a symbol
        // does from line to line, keeps its string instead of being made anew.
        if (field->type == FieldType::text) {
            const std::string_view stored = statement.bytes(column);
            const Value held = field->get(row);
            if (const QString* text = std::get_if<QString>(&held);
                text && QAnyStringView::equal(*text, QUtf8StringView(stored.data(), qsizetype(stored.size())))) {
                // The column must advance here too, or each later field would read its neighbour's
                // value.
                ++column;
                continue;
            }
        }
        field->set(row, statement.value(column++, *field));
    }
}

} // namespace

Selection::Selection(Connection& connection, const AnyTable& table) : connection(&connection), table(table) {}

Selection::Selection(Connection& connection, const AnyTag& tag) : connection(&connection), table(tag.table), tag(tag)
{
    for (const KeyPart& part : tag.key())
        key.push_back({&part.field(), part});
}

void Selection::start_at(const void* row, bool forwards, bool inclusive)
{
    // Going forwards through a descending order means towards lower keys, hence the inequality.
    // The direction, `order` and `equal` are read as they stand now, so they must be set
    // beforehand; the key's values must match the terms that add_boundary will pair them with.
    boundary = {{}, table.row_type().recno(row), forwards != descending, inclusive};
    for (const Term& term : order_terms(*this))
        boundary->key.push_back(term.field->get(row));
}

void Selection::scan(void* row, const std::function<bool()>& visit) const
{
    const Where where(*this);
    Statement statement(*connection, "SELECT " + loaded_columns(*this) + " FROM " + source(*this) + where.sql() +
                                         order_clause(*this));
    where.bind_to(statement);
    // The limit counts rows that pass `filter`, which SQL cannot see, so it is not an SQL LIMIT.
    // The default -1 is never reached, and 0 stops before the first step. `row` is overwritten
    // each time, so a visitor must copy what it keeps.
    for (qint64 given = 0; given != limit && statement.next();) {
        load(*this, statement, row);
        if (filter && !filter(row))
            continue;
        ++given;
        if (!visit())
            break;
    }
}

Statement Selection::statement() const
{
    if (filter || limit >= 0)
        throw Error(ErrorKind::internal, "Odczyt kolumn wierszy nie uwzględnia filtra ani limitu.");
    const Where where(*this);
    Statement statement(*connection, "SELECT " + loaded_columns(*this) + " FROM " + source(*this) + where.sql() +
                                         order_clause(*this));
    where.bind_to(statement);
    return statement;
}

Value Selection::aggregate(const char* function, const RowField* field) const
{
    const Where where(*this);
    Statement statement(*connection, std::string("SELECT ") + function + '(' + (field ? quoted(field->name) : "*") +
                                         ") FROM " + source(*this) + where.sql());
    where.bind_to(statement);
    // An aggregate without GROUP BY gives exactly one row even when nothing is selected: a count
    // is then 0 and a sum is NULL.
    statement.next();
    return field ? statement.value(0, *field) : to_value(statement.whole(0));
}

void Selection::group(std::span<const RowField* const> keys, std::span<const RowField* const> summed,
                      const std::function<void(const Statement&)>& visit) const
{
    if (filter || limit >= 0)
        throw Error(ErrorKind::internal, "Grupowanie wierszy nie uwzględnia filtra ani limitu.");
    std::string columns, groups, order;
    for (const RowField* key : keys) {
        columns += quoted(key->name) + ',';
        groups += (groups.empty() ? " GROUP BY " : ",") + quoted(key->name);
        order += (order.empty() ? " ORDER BY " : ",") + quoted(key->name) + (descending ? " DESC" : "");
    }
    // With two keys and one sum, the count is column 2 and the sum column 3. Without keys there is
    // a single row of totals, even over no rows.
    columns += "count(*)";
    for (const RowField* field : summed)
        columns += ",sum(" + quoted(field->name) + ')';

    const Where where(*this);
    Statement statement(*connection, "SELECT " + columns + " FROM " + source(*this) + where.sql() + groups + order);
    where.bind_to(statement);
    while (statement.next())
        visit(statement);
}

std::vector<RecordNo> Selection::sort(std::span<const RecordNo> records) const
{
    QString list;
    for (const RecordNo record : records)
        list += QString::number(record) + u',';
    // Records 3 and 7 become [3,7], a single parameter however many there are. An empty list stays
    // [] and finds nothing; repeated numbers come back once and unknown ones drop out.
    list.chop(1);
    // Not by an index: the records are few and scattered, and the table's own order reads them in one pass.
    Statement statement(*connection, "SELECT recno FROM " + quoted(table.name) +
                                         " NOT INDEXED WHERE recno IN (SELECT value FROM json_each(?))" +
                                         order_clause(*this));
    statement.bind(QString(u'[' + list + u']'));
    std::vector<RecordNo> sorted;
    while (statement.next())
        sorted.push_back(statement.whole(0));
    return sorted;
}

int Selection::update(const std::string& assignments, const std::vector<Value>& values) const
{
    if (filter || limit >= 0)
        throw Error(ErrorKind::internal, "Zmiana wielu wierszy nie uwzględnia filtra ani limitu.");
    const Where where(*this);
    Statement statement(*connection, "UPDATE " + source(*this) + " SET " + assignments + where.sql());
    // The assignments' question marks precede those of WHERE, so there must be exactly one value
    // for each, or the conditions would take the wrong ones.
    for (const Value& value : values)
        statement.bind(value);
    where.bind_to(statement);
    return statement.run();
}

std::string key_expression(const KeyPart& part, std::string operand)
{
    // Indexes are built on this exact text, so any change to it leaves the existing ones unusable
    // for queries until they are dropped and built anew. A length of 0 takes the whole operand.
    if (part.length > 0)
        operand = "substr(" + operand + ",1," + std::to_string(part.length) + ')';
    if (!part.capitals)
        return operand;
    // SQLite's upper() knows only ASCII, and a function of our own would shut the stock shell out of the book.
    operand = "upper(" + operand + ')';
    // After upper() "łódź" is "łóDź"; the nested replacements turn the remaining letters into
    // capitals.
    for (const QString letter : QString("ąćęłńóśźż"))
        operand = "replace(" + operand + ",'" + letter.toStdString() + "','" + upper(letter).toStdString() + "')";
    return operand;
}

std::string tag_condition(const AnyTag& tag)
{
    // The value is written out as a literal because an index definition cannot hold parameters and
    // the query must repeat its condition.
    return tag.condition.value ? quoted(tag.condition.part.field().name) + "='" + tag.condition.value + '\'' : "";
}

} // namespace qal
