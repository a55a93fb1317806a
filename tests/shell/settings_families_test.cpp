#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "shell/company.h"
#include "shell/fiscal_year.h"
#include "shell/installation.h"
#include "shell/month_file.h"
#include "shell/settings/exchange_settings.h"
#include "shell/settings/family_settings.h"
#include "shell/settings/general_settings.h"
#include "shell/settings/report_settings.h"
#include "shell/settings/root_settings.h"
#include "shell/settings/settlement_settings.h"
#include "shell/settings/spare_look.h"
#include "shell/settings/vat_switches.h"
#include "shell/start_up.h"
#include "shell/version.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qal {
namespace {

/// Every value changed, so that a member that is not read or not written shows: a switch's text becomes the other
/// one, a colour component stays within 0 to 255.
Value changed(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value)) {
        static const std::map<QString, QString> switched{{"T", "N"}, {"N", "T"}, {"1", "0"}, {"0", "1"}};
        const auto other = switched.find(*text);
        return other != switched.end() ? other->second : *text + "ą";
    }
    if (const auto* number = std::get_if<Number>(&value))
        return Number{number->units == 255 ? 254 : number->units + 1, number->decimals};
    if (const auto* date = std::get_if<Date>(&value))
        return date->is_empty() ? Date(2001, 2, 3) : date->plus_days(1);
    if (const auto* time = std::get_if<DateTime>(&value))
        return time->is_empty() ? DateTime(Date(2001, 2, 3), 4, 5, 6) : time->plus_seconds(1);
    return !std::get<bool>(value);
}

template <class Family>
class SettingsFamily : public testing::Test {
protected:
    QTemporaryDir folder;
    QString file() const { return settings_path<Family>(folder.path()); }
};

template <class Family>
struct Expected;

#define QAL_EXPECTED(Family, digest, ...)                   \
    template <>                                             \
    struct Expected<Family> {                               \
        static constexpr const char* defaults = digest;     \
        static inline const QStringList fixed{__VA_ARGS__}; \
    };

// The digest of the file of each family's defaults, as it has always been written; `fixed` names the entries that the
// file keeps whatever they hold.
QAL_EXPECTED(GeneralSettings, "4eb01bd3d42b1d1d51ace21026fc716f")
QAL_EXPECTED(MonthColours, "72b9c406d2f37a04cd5a548e51e3adf1", "skol_plk")
QAL_EXPECTED(SettlementSettings, "2110cc8b352d11a3cc1a46966c558633")
QAL_EXPECTED(InterestSettings, "028bd72ffbc8cbd944b6e63e9405ecb3")
QAL_EXPECTED(SourceSettings, "a632600d0c9addf84fbc0812addff0dd")
QAL_EXPECTED(MarkingsMap, "c692a7fd11ad568545e3284ef644874a")
// The transfer's file has gained `trans_czas`, the seconds that the server may stay silent, and the encryption of the
// link: `trans_tls`, `trans_ca` and `trans_klucz`.
QAL_EXPECTED(TransferSettings, "7592798096eb017d5c507b8fd62bd686")
QAL_EXPECTED(VatSwitches, "c913bc1d3b17c04ca3fa56b639e017ea")
QAL_EXPECTED(RestrictedAccounts, "9c300ad8dbfcde431d2139cdfeb2fa88")
QAL_EXPECTED(ContractorExport, "0036a2c566b94a373cae9f3ea09e9f5f")
QAL_EXPECTED(ComponentLedgers, "c2c4d761bd834d2ed733089710f0b6b8")
QAL_EXPECTED(CrmCategories, "f4d0d294266d8c71b5efdaf0785cde61")
QAL_EXPECTED(LineDescriptions, "782dcf2e7b89fd4c281176866e7c6c3d")
QAL_EXPECTED(BankCurrencies, "842c55214866ca6ace0b1e7f5c424f43")
QAL_EXPECTED(RateSources, "39518a54769ce36bebb29c2246ada051")
QAL_EXPECTED(FrameGeometry, "704cde73fe8f2eac211bb4c9dfb1d48e")
QAL_EXPECTED(RevenueLedgerAccounts, "c7a882e1b143f2acdc8a8cc9e01967c1")
QAL_EXPECTED(AlgorithmFolder, "8e3b2d09dedb556d09907b43891ad4b6")
QAL_EXPECTED(CompanyNumbers, "0fd347e0dbbca4a2116dce89f668f95d")
QAL_EXPECTED(FiscalYear, "51f3e10a1f3be678b58da33af2d9dbf9")
QAL_EXPECTED(ServedCompany, "d512e6f69a0c9d63fe5cffba1ca98135")
QAL_EXPECTED(Installation, "286020d484997029953da417fa2011a6")
QAL_EXPECTED(MonthFile, "4bf8c25ed4bf0b739c517faed92eea0f", "mm_limit1", "mm_limit2")
QAL_EXPECTED(RootPointer, "232ec98ab5729dacc3e87e52bc84a9da")
QAL_EXPECTED(ColourPairs, "f2cc1f13e5942db8c75ccc0cf0662554")
QAL_EXPECTED(MenuFonts, "5e25e05c0126189b3e5b0c79eb0a9851")
QAL_EXPECTED(BookVersion, nullptr)

using Families =
    testing::Types<GeneralSettings, MonthColours, SettlementSettings, InterestSettings, SourceSettings, MarkingsMap,
                   TransferSettings, VatSwitches, RestrictedAccounts, ContractorExport, ComponentLedgers, CrmCategories,
                   LineDescriptions, BankCurrencies, RateSources, FrameGeometry, RevenueLedgerAccounts, AlgorithmFolder,
                   CompanyNumbers, FiscalYear, ServedCompany, Installation, MonthFile, RootPointer, ColourPairs,
                   MenuFonts, BookVersion>;
TYPED_TEST_SUITE(SettingsFamily, Families);

TYPED_TEST(SettingsFamily, WritesItsDefaultsAsBefore)
{
    save_settings(this->folder.path(), TypeParam{});
    const QByteArray written = read_file(this->file());
    if (const char* digest = Expected<TypeParam>::defaults) {
        EXPECT_EQ(QCryptographicHash::hash(written, QCryptographicHash::Md5).toHex().toStdString(), digest)
            << written.toStdString();
    }
}

TYPED_TEST(SettingsFamily, ReadsEveryEntryOfAnExistingFileAndWritesItBackTheSame)
{
    save_settings(this->folder.path(), TypeParam{});
    SettingsValues values = *read_settings_values(this->file());
    for (auto& [name, value] : values)
        if (!Expected<TypeParam>::fixed.contains(name))
            value = changed(value);
    write_settings_values(this->file(), values);
    const QByteArray existing = read_file(this->file());

    save_settings(this->folder.path(), load_settings<TypeParam>(this->folder.path()));
    EXPECT_EQ(read_file(this->file()), existing);
}

} // namespace
} // namespace qal
