#pragma once

#include "platform/files/settings_family.h"
#include "shell/fiscal_year.h"
#include "shell/settings/filled.h"

#include <optional>

namespace qal {

class SettingsMembers;
class UserSecrets;

#define IMP_MEMBERS(MEMBER, MEMBER_AS)                                                                     \
    MEMBER_AS(purchases, keys("imp_dst", "d"), Accounts, "202-0000", "401-0000-000000", "221-0000-000000") \
    MEMBER_AS(sales, keys("imp_odb", ""), Accounts, "201-0000", "702-0000-000000", "222-0000-000000")      \
    MEMBER_AS(type2, keys("imp_odb2", "2"), Accounts, sales)                                               \
    MEMBER_AS(type4, keys("imp_odb4", "4"), Accounts, sales)                                               \
    MEMBER_AS(type5, keys("imp_odb5", "5"), Accounts, sales)                                               \
    MEMBER_AS(type5a, keys("imp_odb5a", "5a"), Accounts, "202-0000", "330-0000-000000", "221-0000-000000") \
    MEMBER_AS(type6, keys("imp_odb6", "6"), Accounts, "202-0000", "414-0000-000000", "221-0000-000000")    \
    MEMBER_AS(type7, keys("imp_odb7", "7"), Accounts, "202-0000", "702-0000-000000", "221-0000-000000")    \
    MEMBER_AS(type8, keys("imp_odb8", "8"), Accounts, type7)                                               \
    MEMBER_AS(type9, keys("imp_odb9", "9"), Accounts, type7)                                               \
    MEMBER(imp_plk, QString)                                    /* the file of type 1 */                   \
    MEMBER(imp_pth, QString)                                    /* the folder of type 2 */                 \
    MEMBER_AS(folders, numbered_from(4, "imp_pth%1"), Texts<7>) /* the folders of types 4 to 10 */

/// Where the outside sources of invoices lie and the accounts that their lines go to.
struct SourceSettings {
    static constexpr auto file_name = "IMP.MEM";

    /// The contractor prefix, the net account and the VAT account of one kind of source.
    struct Accounts {
        QString odb;
        QString net;
        QString vat;
    };
    /// Where a kind keeps its accounts: `contractors`, then "imp_net" and "imp_vat" with the suffix.
    struct AccountKeys {
        const char* contractors;
        const char* suffix;
        void operator()(SettingsMembers& member, Accounts& accounts) const;
    };
    static constexpr AccountKeys keys(const char* contractors, const char* suffix) { return {contractors, suffix}; }

    QAL_SETTINGS(IMP_MEMBERS)
};

#define IW_MEMBERS(MEMBER, MEMBER_AS)          \
    MEMBER(iw_pth, QString, "c:\\raporty")     \
    MEMBER(iw_n, Texts<120>)    /* markings */ \
    MEMBER(iw_k, Integers<120>) /* their numbers */

/// The analytic numbers that the markings of an outside source stand for.
struct MarkingsMap {
    static constexpr auto file_name = "IW.MEM";

    QAL_SETTINGS(IW_MEMBERS)
};

#define TRNS_MEMBERS(MEMBER, MEMBER_AS)                                                                           \
    MEMBER(trans_typ, QString) /* "IMPORT", "EKSPORT", "WIND" or "QV" */                                          \
    MEMBER(trans_serwer, QString)                                                                                 \
    MEMBER(trans_baza, QString)                                                                                   \
    MEMBER(trans_user, QString)                                                                                   \
    MEMBER(trans_haslo, QString)               /* as `UserSecrets::protect` gives it */                           \
    MEMBER(trans_pth, QString, "c:\\qal\\exe") /* folder of the companion program */                              \
    MEMBER(trans_dok, QString, "XX")           /* the symbol that is left out */                                  \
    MEMBER(trans_nr, int, 1)                                                                                      \
    MEMBER(trans_odb, Texts<5>, filled<5>({"201-0000", "203-0000"}, "000-0000")) /* receivables */                \
    MEMBER(trans_dst, Texts<5>, filled<5>({"202-0000"}, "000-0000"))             /* payables */                   \
    MEMBER(trans_rok, QString)                                                   /* the year, in four digits */   \
    MEMBER(trans_od, QString)                                                    /* the first day, as yyyymmdd */ \
    MEMBER(trans_do, QString)                                                    /* the last day */               \
    MEMBER(trans_czas, int, 60) /* seconds that the server may stay silent before the transfer gives up */        \
    MEMBER(trans_tls, QString, "preferowane") /* "preferowane", "wymagane" or "weryfikowane" */                   \
    MEMBER(trans_ca, QString)                 /* the certificate that signed the server's, for "weryfikowane" */  \
    MEMBER(trans_klucz, QString) /* the server's public key, for the login of MySQL 8 without "weryfikowane" */

/// How the link to the server database is encrypted, as `trans_tls` names it.
enum class LinkEncryption {
    preferred, ///< "preferowane": TLS whenever the server offers it, in clear with one that does not
    required,  ///< "wymagane": TLS or no connection; the certificate is not checked
    verified,  ///< "weryfikowane": TLS with a certificate that `trans_ca` signed, for the server's name
};

/// The encryption that `trans_tls` names; nothing for another text.
std::optional<LinkEncryption> link_encryption_named(const QString& name);

/// The transfer of a book to or from a server database.
struct TransferSettings {
    static constexpr auto file_name = "TRNS.MEM";

    QAL_SETTINGS(TRNS_MEMBERS)

    /// A year's settings: its bounds, then another program's one-shot `transfer.mem`, then the year's own file.
    static TransferSettings load(const QString& year_folder, const FiscalYear& year, const UserSecrets& secrets);
};

} // namespace qal
