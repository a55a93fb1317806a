/*
 * Writes what a sales or purchase row says besides its number and amounts: the other party, the
 * document, its dates and its markers. Both overloads of describe_entry go through write_parties,
 * which writes the elements common to both halves under the names it is given, and differ in where
 * they find the tax number and its country. For JPK_VAT nothing follows; the JPK_V7 layouts add
 * the document type and the markers.
 */
#include "jpk/register_rows.h"

#include "jpk/code_lists.h"
#include "shell/polish_letters.h"
#include "shell/texts.h"

namespace qal {

namespace {

/// An element that holds "1" when its marker is set and is left out otherwise.
struct SaleMarker {
    const char* element;
    QString Sprzedaz::*field;
    std::optional<RowLayout> only_in = {};
};

// The loop in describe_entry writes the elements in this order, so moving a line here moves its
// element in the file. With KorektaPodstawyOpodt last, TerminPlatnosci comes right after it.
constexpr SaleMarker sale_markers[] = {
    {"GTU_01", &Sprzedaz::gtu_01},
    {"GTU_02", &Sprzedaz::gtu_02},
    {"GTU_03", &Sprzedaz::gtu_03},
    {"GTU_04", &Sprzedaz::gtu_04},
    {"GTU_05", &Sprzedaz::gtu_05},
    {"GTU_06", &Sprzedaz::gtu_06},
    {"GTU_07", &Sprzedaz::gtu_07},
    {"GTU_08", &Sprzedaz::gtu_08},
    {"GTU_09", &Sprzedaz::gtu_09},
    {"GTU_10", &Sprzedaz::gtu_10},
    {"GTU_11", &Sprzedaz::gtu_11},
    {"GTU_12", &Sprzedaz::gtu_12},
    {"GTU_13", &Sprzedaz::gtu_13},
    {"SW", &Sprzedaz::sw, RowLayout::v7_1},
    {"EE", &Sprzedaz::ee, RowLayout::v7_1},
    {"WSTO_EE", &Sprzedaz::wsto_ee, RowLayout::v7_2},
    {"IED", &Sprzedaz::ied, RowLayout::v7_2},
    {"TP", &Sprzedaz::tp},
    {"TT_WNT", &Sprzedaz::tt_wnt},
    {"TT_D", &Sprzedaz::tt_d},
    {"MR_T", &Sprzedaz::mr_t},
    {"MR_UZ", &Sprzedaz::mr_uz},
    {"I_42", &Sprzedaz::i_42},
    {"I_63", &Sprzedaz::i_63},
    {"B_SPV", &Sprzedaz::b_spv},
    {"B_SPV_DOSTAWA", &Sprzedaz::b_spv_dost},
    {"B_MPV_PROWIZJA", &Sprzedaz::b_mpv_prow},
    {"MPP", &Sprzedaz::mpp, RowLayout::v7_1},
    {"KorektaPodstawyOpodt", &Sprzedaz::korektapod},
};

/// The names that the elements common to both halves bear in one of them.
struct ElementNames {
    const char* number;
    const char* name;
    const char* address;
    const char* document;
    const char* issued;
    const char* second_date;
};

constexpr ElementNames sale_names{"NrKontrahenta",  "NazwaKontrahenta", "AdresKontrahenta",
                                  "DowodSprzedazy", "DataWystawienia",  "DataSprzedazy"};
constexpr ElementNames purchase_names{"NrDostawcy",  "NazwaDostawcy", "AdresDostawcy",
                                      "DowodZakupu", "DataZakupu",    "DataWplywu"};

struct TaxNumber {
    QString country;
    QString number;
};

/// JPK_V7 takes a buyer's country from the prefix of the tax number; only a Polish number is normalised.
TaxNumber buyer_number(const Adres& buyer)
{
    const QString typed = only_asc(buyer.nip.trimmed());
    const QString prefix = upper(typed.left(2));
    // Digits in front mean a number typed without a country: "1234567890" has the prefix "12", so
    // the country stays empty. "PL1234567890" gives the country "PL", and those two letters are
    // cut off before cnv_nip.
    if (leading_int(prefix) > 0)
        return {{}, cnv_nip(typed)};
    return {prefix, prefix == u"PL" ? cnv_nip(typed.mid(2)) : typed};
}

QString joined(const QString& first_line, const QString& second_line)
{
    // The outer trim drops the joining space when either line is blank.
    return (first_line.trimmed() + u' ' + second_line.trimmed()).trimmed();
}

template <class Row>
void write_parties(XmlText& xml, const ElementNames& names, const ReportedEntry<Row>& entry,
                   const TaxNumber& tax_number, RowLayout layout)
{
    const Adres& contractor = entry.contractor;
    const bool v7 = layout != RowLayout::vat_3;
    if (v7)
        xml.optional("KodKrajuNadaniaTIN", tin_country(tax_number.country, layout == RowLayout::v7_1 ? 1 : 2));
    // A missing number is shorter than ten characters too, so it also becomes "brak".
    xml.element(names.number, tax_number.number.size() < 10 ? "brak" : tax_number.number);
    xml.element(names.name,
                or_else(only_asc(joined(contractor.nazwa_1, contractor.nazwa_2), v7 ? polish_letters : "")));
    if (!v7)
        xml.element(names.address, or_else(only_asc(joined(contractor.nazwa_3, contractor.nazwa_4))));
    xml.element(names.document, or_else(only_asc(entry.row.dokument.trimmed())));
    xml.element(names.issued, entry.issued.iso());
    xml.optional(names.second_date, entry.second_date.iso());
}

/// An imported entry may lack its payment term; the date of sale then stands in, as it does in the entry form.
Date payment_term(const ReportedEntry<Sprzedaz>& entry)
{
    if (!entry.row.data_zapl.is_empty())
        return entry.row.data_zapl;
    // The second date is empty when it equals the issue date, which then serves. An entry issued
    // on 2024-03-31 and sold on 2024-03-28 gets 2024-03-28.
    return entry.second_date.is_empty() ? entry.issued : entry.second_date;
}

} // namespace

void describe_entry(XmlText& xml, const ReportedEntry<Sprzedaz>& entry, RowLayout layout)
{
    // The country is left empty because write_parties writes none in this layout.
    if (layout == RowLayout::vat_3)
        return write_parties(xml, sale_names, entry, {{}, cnv_nip(entry.contractor.nip)}, layout);

    const Sprzedaz& row = entry.row;
    write_parties(xml, sale_names, entry, buyer_number(entry.contractor), layout);
    // One element carries one type: with both markers set, FP wins over RO.
    if (is_marked(row.fp) || is_marked(row.ro))
        xml.element("TypDokumentu", is_marked(row.fp) ? "FP" : "RO");
    for (const SaleMarker& marker : sale_markers) {
        // A marker without a layout of its own is compared with the current one and passes. SW,
        // bound to v7_1, is left out of a v7_2 row even when it is set.
        if (is_marked(row.*marker.field) && marker.only_in.value_or(layout) == layout)
            xml.element(marker.element, "1");
    }
    if (is_marked(row.korektapod) && layout == RowLayout::v7_2)
        xml.element("TerminPlatnosci", payment_term(entry).iso());
}

void describe_entry(XmlText& xml, const ReportedEntry<Zakup>& entry, RowLayout layout)
{
    const Adres& supplier = entry.contractor;
    write_parties(xml, purchase_names, entry, {upper(supplier.kraj.trimmed()), cnv_nip(supplier.nip)}, layout);
    if (layout == RowLayout::vat_3)
        return;

    const Zakup& row = entry.row;
    // MK wins over WEW when both are set.
    if (is_marked(row.mk) || is_marked(row.wew))
        xml.element("DokumentZakupu", is_marked(row.mk) ? "MK" : "WEW");
    // The limit to v7_1 is repeated from sale_markers, which serves sales alone.
    if (is_marked(row.mpp) && layout == RowLayout::v7_1)
        xml.element("MPP", "1");
    if (row.status.is_import_export())
        xml.element("IMP", "1");
}

} // namespace qal
