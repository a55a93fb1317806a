#pragma once

#include <QString>

#include <array>

namespace qal {

class Paths;
class SettingsMembers;

/// A company's name and address as three lines.
using CompanyLines = std::array<QString, 3>;

/// What an installation sets by hand in its launch folder; docs/installation.md describes the file.
struct Installation {
    static constexpr auto file_name = "INSTALL.MEM";

    CompanyLines line_adr;                            ///< the own company
    bool line_biuro = false;                          ///< an accounting office, which serves another company
    QString line_haslo = "^^^^";                      ///< the general password of the user administration
    QString line_kons_id = "QXWZ";                    ///< the console login that a year's `std_kons_id` starts with
    QString line_kons_haslo = "tup rel";              ///< the console's pass phrase
    QString line_www = "https://www.melvir.example/"; ///< the maker's site
    QString line_dysk_c;                              ///< the folder that stands for c:\; empty for ~/orvane/c
    QString line_dzwieki; ///< the address of the list of sounds; while it is empty they are not offered
    QString line_wykaz_vat = "https://wl-api.mf.gov.pl"; ///< the ministry's register of VAT taxpayers

    /// Lets drive c: stand for `line_dysk_c`, if that is set.
    void place_drive_c(Paths& paths, const QString& launch_folder) const;

    void members(SettingsMembers& member);
};

} // namespace qal
