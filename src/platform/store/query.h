#pragma once

#include "platform/store/selection.h"
#include "platform/store/transaction.h"

namespace qal {

template <class Row, class... Keys>
class Grouping;

/// A choice of rows in an order. It is a plain value: each step gives a new query, and nothing is read or held open
/// until one of the last group of functions runs. Rows marked deleted are left out unless asked for.
///
///     book.rows(konta).key(account).first()                          // a seek
///     book.rows(konta).prefix("201").all()                           // every key that begins so
///     book.rows(zapisy1).from(2025, 3).first()                       // the nearest key
///     book.rows(zapisy1).key(2025, 3, station).last()                // the end of a range
///     book.rows(zapisy3).key(account).where(&Zapis::strona, Side(Side::wn)).sum(&Zapis::kwota)
///     book.rows(zapisy1).key(2025, 3).group_by(&Zapis::konto, &Zapis::strona).sum(&Zapis::kwota)
template <class Row>
class Query {
public:
    explicit Query(Selection selection) : selection_(std::move(selection)) {}

    /// The next parts of the tag's key equal these values.
    template <class... Values>
    Query key(const Values&... values) const
    {
        Query next = *this;
        (next.selection_.equal.push_back(to_value(values)), ...);
        return next;
    }
    /// The key part after those given to `key` begins with this text.
    Query prefix(const QString& text) const { return with(&Selection::prefix, text); }
    /// The key parts after those given to `key` are, taken together, at or after these values.
    template <class... Values>
    Query from(const Values&... values) const
    {
        return with(&Selection::lowest, std::vector<Value>{to_value(values)...});
    }
    /// Likewise at or before these values.
    template <class... Values>
    Query until(const Values&... values) const
    {
        return with(&Selection::highest, std::vector<Value>{to_value(values)...});
    }

    /// A condition on any field, tested by the store.
    template <class Member>
    Query where(Member Row::*member, Is comparison, const auto& value) const
    {
        Query next = *this;
        next.selection_.conditions.push_back({&field_of(member), comparison, to_value(value)});
        return next;
    }
    template <class Member>
    Query where(Member Row::*member, const auto& value) const
    {
        return where(member, Is::equal, value);
    }
    /// A condition tested on each loaded row, for what `where` cannot say.
    Query filter(std::function<bool(const Row&)> accept) const
    {
        return with(&Selection::filter, [accept, earlier = selection_.filter](const void* row) {
            return (!earlier || earlier(row)) && accept(*static_cast<const Row*>(row));
        });
    }
    Query with_deleted(bool shown = true) const
    {
        return with(&Selection::marks, shown ? Selection::Marks::all : Selection::Marks::live);
    }
    Query only_deleted() const { return with(&Selection::marks, Selection::Marks::deleted); }

    /// Sorts by these fields, then by record number, in place of the tag's order. The sorting reads the whole choice.
    template <class... Members>
    Query order_by(Members Row::*... members) const
    {
        return with(&Selection::order, std::vector<Selection::Term>{{&field_of(members), {}}...});
    }
    /// The same rows in the opposite order.
    Query backwards() const { return with(&Selection::descending, !selection_.descending); }
    /// The rows that follow this one in the order. Like the two below, it comes after `key` and `order_by`.
    Query after(const Row& row) const { return bounded(row, true, false); }
    /// This row, if it is still there, and those that follow.
    Query starting_at(const Row& row) const { return bounded(row, true, true); }
    /// The rows that precede this one, in the same order: `before(row).last()` is the previous row.
    Query before(const Row& row) const { return bounded(row, false, false); }
    /// At most so many rows.
    Query limit(qint64 rows) const { return with(&Selection::limit, rows); }
    /// Loads only these fields, for a pass over many rows. Such a row must not be written back whole.
    template <class... Members>
    Query only(Members Row::*... members) const
    {
        return with(&Selection::loaded, std::vector<const RowField*>{&field_of(members)...});
    }

    /// Loads only the whole fields of the tag's key and those that its index carries, which are read from the index
    /// alone. Such a row must not be written back whole.
    Query from_index() const
    {
        std::vector<const RowField*> fields;
        for (const KeyPart& part : selection_.tag.value().key())
            if (!part.capitals && part.length == 0)
                fields.push_back(&part.field());
        for (const KeyPart& part : selection_.tag.value().carried)
            fields.push_back(&part.field());
        return with(&Selection::loaded, std::move(fields));
    }

    /// Calls `visit` for each row; one that returns a bool stops the walk with false. It must not change this table.
    template <class Visit>
    void for_each(Visit visit) const
    {
        Row row;
        selection_.scan(&row, [&] {
            if constexpr (std::is_void_v<decltype(visit(row))>)
                return visit(std::as_const(row)), true;
            else
                return visit(std::as_const(row));
        });
    }
    /// The chosen rows as a raw statement, for the tightest loops, which read only the columns that they need and
    /// convert nothing that they do not use: `recno`, `deleted`, then the fields given to `only`, in that order.
    /// Throws for a `filter` or `limit`.
    Statement statement() const { return selection_.statement(); }
    /// Calls `visit` for each row, reading them by key a page at a time. Each page is read whole and let go before
    /// its rows are visited, so the visitor may take its time, show progress or turn the event loop, and no writer
    /// waits for it longer than a page takes to read. A query that loads only some fields must load its order's.
    template <class Visit>
    void in_pages(Visit visit, qint64 page_rows = 2000) const
    {
        for (std::vector<Row> page = limit(page_rows).all();; page = after(page.back()).limit(page_rows).all()) {
            for (const Row& row : page)
                visit(row);
            if (static_cast<qint64>(page.size()) < page_rows)
                return;
        }
    }
    /// Every row, read as `in_pages` reads them.
    std::vector<Row> all_in_pages() const
    {
        std::vector<Row> rows;
        in_pages([&](const Row& row) { rows.push_back(row); });
        return rows;
    }
    std::vector<Row> all() const
    {
        std::vector<Row> rows;
        for_each([&](const Row& row) { rows.push_back(row); });
        return rows;
    }
    std::optional<Row> first() const
    {
        std::optional<Row> found;
        for_each([&](const Row& row) { return found = row, false; });
        return found;
    }
    std::optional<Row> last() const { return backwards().first(); }
    bool exists() const { return first().has_value(); }
    qint64 count() const
    {
        if (is_plain())
            return value_as<qint64>(selection_.aggregate("count", nullptr));
        qint64 rows = 0;
        for_each([&](const Row&) { ++rows; });
        return rows;
    }
    template <class Member>
    Member sum(Member Row::*member) const
    {
        if (is_plain())
            return value_as<Member>(selection_.aggregate("sum", &field_of(member)));
        Member total{};
        for_each([&](const Row& row) { total += row.*member; });
        return total;
    }

    /// The chosen rows in groups that share the values of these fields, for sums and counts by key.
    template <class... Keys>
    Grouping<Row, Keys...> group_by(Keys Row::*... keys) const
    {
        return Grouping<Row, Keys...>(selection_, keys...);
    }

    /// These record numbers of the table in this query's order; its other conditions do not apply.
    std::vector<RecordNo> in_order(std::span<const RecordNo> records) const { return selection_.sort(records); }
    /// All rows of the table in record order, as `Database::rows` gives them, whatever this query chose.
    Query whole_table() const { return Query({*selection_.connection, selection_.table}); }
    /// Begins a run of reads on the query's book, as `Database::read` does.
    Transaction read() const { return {*selection_.connection, Transaction::Kind::read}; }

private:
    friend class Database;

    const Selection& selection() const { return selection_; }
    template <class Member, class T>
    Query with(Member Selection::*member, T value) const
    {
        Query next = *this;
        next.selection_.*member = std::move(value);
        return next;
    }
    Query bounded(const Row& row, bool forwards, bool inclusive) const
    {
        Query next = *this;
        next.selection_.start_at(&row, forwards, inclusive);
        return next;
    }
    bool is_plain() const { return !selection_.filter && selection_.limit < 0; }

    Selection selection_;
};

/// The rows of a query in groups, summed and counted by the store. Each group is a tuple of its values in the key
/// fields, then its figures, and the groups come in the order of those values (backwards for `backwards()`):
///
///     for (const auto& [konto, strona, kwota] : lines.group_by(&Zapis::konto, &Zapis::strona).sum(&Zapis::kwota))
///         turnovers[konto] += Sides::on(strona.counted(), kwota);
///     for (const auto& [miesiac, lines] : journal.group_by(&Zapis::miesiac).count())
///
/// What `where` cannot say, `filter` and `limit`, a grouping cannot take: it throws an internal error.
template <class Row, class... Keys>
class Grouping {
public:
    Grouping(Selection selection, Keys Row::*... keys) : selection_(std::move(selection)), keys_(keys...) {}

    /// The count of rows in each group.
    std::vector<std::tuple<Keys..., qint64>> count() const
    {
        std::vector<std::tuple<Keys..., qint64>> groups;
        walk({}, [&](const Statement& group) {
            groups.push_back(std::tuple_cat(keys_of(group), std::tuple(group.whole(key_count))));
        });
        return groups;
    }
    /// The sums of these fields in each group.
    template <class... Members>
    std::vector<std::tuple<Keys..., Members...>> sum(Members Row::*... members) const
    {
        std::vector<std::tuple<Keys..., Members...>> groups;
        walk({&field_of(members)...}, [&](const Statement& group) {
            // The count comes first.
            [&]<size_t... Index>(std::index_sequence<Index...>)
            {
                groups.push_back(
                    std::tuple_cat(keys_of(group), std::tuple(group.get(members, key_count + 1 + int(Index))...)));
            }
            (std::index_sequence_for<Members...>());
        });
        return groups;
    }

private:
    static constexpr int key_count = int(sizeof...(Keys));

    void walk(std::vector<const RowField*> summed, const std::function<void(const Statement&)>& visit) const
    {
        const std::vector<const RowField*> keys =
            std::apply([](auto... members) { return std::vector<const RowField*>{&field_of(members)...}; }, keys_);
        selection_.group(keys, summed, visit);
    }
    std::tuple<Keys...> keys_of(const Statement& group) const
    {
        return [&]<size_t... Index>(std::index_sequence<Index...>)
        {
            return std::tuple<Keys...>(group.get(std::get<Index>(keys_), int(Index))...);
        }
        (std::index_sequence_for<Keys...>());
    }

    Selection selection_;
    std::tuple<Keys Row::*...> keys_;
};

} // namespace qal
