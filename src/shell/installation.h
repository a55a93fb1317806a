#pragma once

#include "platform/files/settings_family.h"

#include <QString>

#include <array>

namespace qal {

class Paths;

/// A company's name and address as three lines.
using CompanyLines = std::array<QString, 3>;

#define INSTALL_MEMBERS(MEMBER, MEMBER_AS)                                                                            \
    MEMBER(line_adr, CompanyLines)                          /* the own company */                                     \
    MEMBER_AS(line_biuro, switch_of("1", "0"), bool, false) /* an accounting office, which serves another company */  \
    MEMBER(line_haslo, QString, "^^^^")                     /* the general password of the user administration */     \
    MEMBER(line_kons_id, QString, "QXWZ")       /* the console login that a year's `std_kons_id` starts with */       \
    MEMBER(line_kons_haslo, QString, "tup rel") /* the console's pass phrase */                                       \
    MEMBER(line_szyfr, int, 9473) /* the base of the family's scrambling of short codes into digits; hides nothing */ \
    MEMBER(line_www, QString, "https://www.melvir.example/") /* the maker's site */                                   \
    MEMBER(line_dysk_c, QString)  /* the folder that stands for c:\; empty for ~/orvane/c */                          \
    MEMBER(line_dzwieki, QString) /* the address of the list of sounds; while it is empty they are not offered */     \
    MEMBER(line_wykaz_vat, QString, "https://wl-api.mf.gov.pl") /* the ministry's register of VAT taxpayers */        \
    MEMBER(line_kursy_nbp, QString, "https://api.nbp.pl")       /* the national bank's exchange-rate tables */

/// What an installation sets by hand in its launch folder; docs/installation.md describes the file.
struct Installation {
    static constexpr auto file_name = "INSTALL.MEM";

    QAL_SETTINGS(INSTALL_MEMBERS)

    /// Lets drive c: stand for `line_dysk_c`, if that is set.
    void place_drive_c(Paths& paths, const QString& launch_folder) const;
};

} // namespace qal
