/*
 * Converts the rows of the two entry tables into `VatEntry` and back, with one template body for
 * purchases and sales. Both directions copy the plain fields directly, the amounts rate by rate,
 * and the markers through row fields that are looked up by name. The contractor is not filled in
 * here: its row lies in a table of its own, which `contractor_row` queries by the same register,
 * position and registration time.
 */
#include "vat/entry_tables.h"

namespace qal {
namespace {

/// The marker fields of a row type; a type lacks some.
struct MarkerFields {
    std::vector<std::pair<Marker, const RowField*>> markers;

    explicit MarkerFields(const RowType& type)
    {
        // A marker whose field the row type lacks is skipped, so it is neither read nor written
        // there. `ue` and `zag` lie beyond `field_count` and travel in `status` instead.
        for (size_t index = 0; index < Markers::field_count; ++index)
            if (const RowField* field = type.find(QString(Markers::field_name(Marker(index)))))
                markers.emplace_back(Marker(index), field);
    }

    void read(const void* row, VatEntry& entry) const
    {
        for (const auto& [marker, field] : markers)
            entry.markers.set_letter(marker, as_text(field->get(row)));
    }

    void write(const VatEntry& entry, void* row) const
    {
        // Anything but a set marker is written as "N", so a blank one becomes "N" once its entry
        // is read and saved.
        for (const auto& [marker, field] : markers)
            field->set(row, to_value(entry.markers.has(marker) ? "T" : "N"));
    }
};

template <class Row>
const MarkerFields& marker_fields()
{
    // Built on the first call for each row type, so the lookups by name are not repeated for every
    // row.
    static const MarkerFields fields(Row::row_type());
    return fields;
}

template <class Row>
void read_amounts(const Row& row, VatAmounts& amounts)
{
    for (Rate rate : all_rates)
        amounts[rate] = {net_at(row, rate), vat_at(row, rate)};
}

template <class Row>
void write_amounts(const VatAmounts& amounts, Row& row)
{
    for (Rate rate : all_rates) {
        row.*netto_by_rate<Row>[index_of(rate)] = amounts[rate].net;
        // An untaxed rate has only a net field, so a VAT amount given under it is not stored.
        if (is_taxed(rate))
            row.*vat_by_rate<Row>[index_of(rate)] = amounts[rate].vat;
    }
}

} // namespace

template <class Row>
VatEntry EntryTable<Row>::read(const Row& row) const
{
    VatEntry entry{.key = {kind, row.rejestr, row.pozycja, row.time_rej},
                   .period = {row.rok, row.miesiac},
                   .dokument = row.dokument,
                   .data = row.data,
                   .register_date = row.*register_date,
                   .data_zapl = row.data_zapl,
                   .amounts = {.gross = row.brutto},
                   .link = {row.r_zap, row.m_zap, row.s_zap, row.p_zap},
                   .licz_porz = row.licz_porz,
                   .recno = row.recno};
    entry.markers.status = row.status;
    read_amounts(row, entry.amounts);
    marker_fields<Row>().read(&row, entry);
    return entry;
}

// The journal link, the ordinal and the record number are not written: a row that is read,
// overwritten here and saved keeps its own.
template <class Row>
void EntryTable<Row>::write(const VatEntry& entry, Row& row) const
{
    row.rejestr = entry.key.rejestr;
    row.pozycja = entry.key.pozycja;
    row.time_rej = entry.key.time_rej;
    row.rok = entry.period.year;
    row.miesiac = entry.period.month;
    row.dokument = entry.dokument;
    row.data = entry.data;
    row.*register_date = entry.register_date;
    row.data_zapl = entry.data_zapl.is_empty() ? entry.register_date : entry.data_zapl;
    row.brutto = entry.amounts.gross;
    row.status = entry.markers.status;
    write_amounts(entry.amounts, row);
    marker_fields<Row>().write(entry, &row);
}

// The bodies of `read` and `write` are visible only in this source, so each row type has to be
// instantiated here for other sources to link.
template struct EntryTable<Zakup>;
template struct EntryTable<Sprzedaz>;

Query<Adres> contractor_row(const Book& book, const EntryKey& key)
{
    return book.rows(adresy).key(key.rejestr, key.pozycja, key.time_rej);
}

} // namespace qal
