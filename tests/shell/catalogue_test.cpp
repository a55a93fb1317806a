/*
 * Compares the catalogue of tables and tags with two independent sources: the declarations that
 * regular expressions find in the headers, and name lists written out in the tests. The helpers
 * sort the names they gather, so the order of declaration does not matter. The later tests also
 * follow each tag to its table and key fields and look structures up by name.
 */
#include "shell/tables/catalogue.h"

#include "platform/files/files.h"
#include "support/outside.h"

#include <QRegularExpression>

#include <algorithm>
#include <gmock/gmock.h>

namespace qal {
namespace {

/// The names, each once, in order of name.
template <class Entries>
std::vector<QString> sorted_names(const Entries& entries)
{
    std::vector<QString> names;
    for (const auto& entry : entries)
        names.emplace_back(entry.name);
    // Sorting keeps duplicates, so a name held twice makes the list longer than the expected one
    // and fails the comparison.
    std::ranges::sort(names);
    return names;
}

/// The names that the tables headers give their tables or tags, as `declaration` finds them in the sources.
std::vector<QString> declared_names(const QString& declaration)
{
    // The wanted name must be the first group of the pattern, since captured(1) is what gets
    // collected.
    const QRegularExpression pattern(declaration);
    std::vector<QString> names;
    for (const FileEntry& header : list_files(test_sample("../src/shell/tables"), "*.h"))
        for (const QRegularExpressionMatch& found : pattern.globalMatch(QString::fromUtf8(read_file(header.path))))
            names.push_back(found.captured(1));
    std::ranges::sort(names);
    return names;
}

TEST(Catalogue, HoldsEveryTableAndTagThatAHeaderDeclares)
{
    // A tag left off its header's list would never be made, and its first query would fail.
    EXPECT_EQ(sorted_names(def_bazy()), declared_names(R"re(Table<\w+>\s*(?:\w+\s*)?\{\s*"(\w+)")re"));
    // The group takes the quoted word after the table's name, not the variable's name. The
    // delimiter re is needed because the pattern holds a bracket followed by a quote, which would
    // end a plain raw string.
    EXPECT_EQ(sorted_names(def_tagi()), declared_names(R"re(Tag<\w+>\s+\w+\s*\{\s*\w+\s*,\s*"(\w+)")re"));
}

TEST(Catalogue, NamesEveryTableAndTagOnce)
{
    // The list must stand in the order of character codes, where the underscore follows the
    // capitals: ADRESY comes before ADR_KNT.
    const std::vector<QString> tables = {
        "ADRESY",   "ADR_KNT",  "ALGORYTM", "ALGO_PAR", "ALT_KNT",  "ALT_RAP",  "ARCH_PL",  "BLOK",     "CALY_ROK",
        "CRM",      "DEC_VAT",  "DEK_AUT",  "DEL_ZAPS", "DOKUMENT", "DOKUM_01", "DOKUM_02", "DOKUM_03", "DOKUM_04",
        "DOKUM_05", "DOKUM_06", "DOKUM_07", "DOKUM_08", "DOKUM_09", "DOKUM_10", "DOKUM_11", "DOKUM_12", "DOKUM_13",
        "DOKUM_14", "DOKUM_15", "DOKUM_16", "DOKUM_17", "DOKUM_18", "DOKUM_19", "DOKUM_20", "DUMMY",    "DUMMY_H",
        "FREE_DAY", "GRP_LST",  "GRP_RAP",  "KATEGOR",  "KODY",     "KONTA",    "KSP",      "KS_AUT",   "LISTA_FK",
        "LISTA_NZ", "LISTA_PL", "LIST_DEK", "LIST_DOK", "LIST_ZBN", "LIST_ZBZ", "NAZWY",    "NOT_ARCH", "NOT_PART",
        "PLAN",     "PLIKI_KS", "PROGNOZA", "QAL",      "REJESTRY", "REJ_LIST", "ROB_RAN",  "ROK_ROB",  "R_SPRZED",
        "R_ZAKUP",  "SCHEDUL",  "SO_ROB",   "SYMBOLE",  "TAB_KUR",  "TIR_ROB",  "TYP_KONT", "WEZ_LIST", "WEZ_PART",
        "WYNIKI",   "ZAPISY",   "ZAP_DOD",
    };
    EXPECT_EQ(sorted_names(def_bazy()), tables);
    for (const AnyTable& table : def_bazy()) {
        // A DBF header leaves eleven bytes for a field's name, the last of them for the
        // terminating zero, hence the limit of ten.
        for (const FieldSpec& field : def_baza(QString(table.name)))
            EXPECT_LE(field.name.size(), 10) << "a DBF copy could not name a field of " << table.name;
    }

    // Here the underscore precedes the small letters, so adr_knt1 comes before adresy. Names are
    // compared as text, which puts zapisy10 between zapisy1 and zapisy2.
    const std::vector<QString> tags = {
        "adr_knt1", "adr_knt2",  "adresy",    "alt_knt",   "alt_rap",  "arch_pl1", "arch_pl2", "arch_pl3", "caly_rok",
        "crm01",    "crm02",     "crm03",     "crm04",     "crm05",    "crm06",    "crm07",    "crm08",    "crm09",
        "crm10",    "crm11",     "crm12",     "dec_vat",   "dek_aut",  "free_day", "grp_lst",  "grp_rap1", "grp_rap2",
        "grp_rap3", "kategor",   "kody",      "konta",     "konta2",   "ks_aut",   "ksp",      "list_zb1", "list_zb2",
        "list_zbz", "lista_nz",  "nazwy",     "not_a1",    "not_a2",   "not_a3",   "not_p1",   "not_p2",   "plan",
        "pliki_ks", "prognoza",  "r_sprz1",   "r_sprz2",   "r_sprz3",  "r_zakup1", "r_zakup2", "r_zakup3", "rej_list",
        "rejestry", "schedul1",  "schedul2",  "schedul3",  "schedul4", "symbole",  "tab_kur1", "tab_kur2", "tir_rob",
        "typ_kont", "wez_list1", "wez_list2", "wez_list3", "wez_par1", "wez_par2", "wyniki",   "zap_d1",   "zap_d3",
        "zapisy1",  "zapisy10",  "zapisy2",   "zapisy3",   "zapisy4",  "zapisy5",  "zapisy6",  "zapisy7",  "zapisy8",
        "zapisy9",
    };
    EXPECT_EQ(sorted_names(def_tagi()), tags);
    for (const AnyTag& tag : def_tagi()) {
        EXPECT_TRUE(find_table(QString(tag.table.name))) << tag.name << " is of a table that no book has";
        // Addresses are compared, not just names: a key part must refer to the very field object
        // that the table's row type lists.
        for (const KeyPart& part : tag.key())
            EXPECT_EQ(tag.table.row_type().find(part.field().name), &part.field()) << tag.name;
    }
}

TEST(Catalogue, GivesTheStructureByNameOrPrefix)
{
    // Lower-case konta is found, and DOKUM_99 and LST_ANY get a structure though the catalogue
    // lists neither. KONTA_2 gets no fields, so beginning like a known table is not enough by
    // itself.
    const std::pair<QString, size_t> cases[] = {
        {"ZAPISY", 48},  {"konta", 40},    {"PROGNOZA", 15}, {"DOKUM_07", 27}, {"DOKUM_99", 27}, {"LIST_DEK", 47},
        {"R_ZAKUP", 69}, {"R_SPRZED", 89}, {"DEC_VAT", 71},  {"FREE_DAY", 96}, {"LST_ANY", 26},  {"KONTA_2", 0},
    };
    for (const auto& [name, fields] : cases)
        EXPECT_EQ(def_baza(name).size(), fields) << qPrintable(name);
}

} // namespace
} // namespace qal
