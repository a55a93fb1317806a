#include "shell/tables/catalogue.h"

#include <gmock/gmock.h>
#include <set>

namespace qal {
namespace {

TEST(Catalogue, NamesEveryTableAndTagOnce)
{
    std::set<QString> tables;
    for (const AnyTable& table : def_bazy()) {
        tables.insert(table.name);
        for (const FieldSpec& field : def_baza(QString(table.name)))
            EXPECT_LE(field.name.size(), 10) << "a DBF copy could not name a field of " << table.name;
    }
    EXPECT_EQ(tables.size(), 75U);

    std::set<QString> tags;
    for (const AnyTag& tag : def_tagi()) {
        tags.insert(tag.name);
        for (const KeyPart& part : tag.key())
            EXPECT_EQ(tag.table.row_type().find(part.field().name), &part.field()) << tag.name;
    }
    EXPECT_EQ(tags.size(), 82U);
}

TEST(Catalogue, GivesTheStructureByNameOrPrefix)
{
    const std::pair<QString, size_t> cases[] = {
        {"ZAPISY", 48},  {"konta", 40},    {"PROGNOZA", 15}, {"DOKUM_07", 27}, {"DOKUM_99", 27}, {"LIST_DEK", 47},
        {"R_ZAKUP", 69}, {"R_SPRZED", 89}, {"DEC_VAT", 71},  {"FREE_DAY", 96}, {"LST_ANY", 26},  {"KONTA_2", 0},
    };
    for (const auto& [name, fields] : cases)
        EXPECT_EQ(def_baza(name).size(), fields) << qPrintable(name);
}

} // namespace
} // namespace qal
