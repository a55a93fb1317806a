/*
 * Writes the company's data and the archive folder as key and value pairs in an XML settings file.
 * The pairs are laid out in a table, turned into one line each with the value escaped, and written
 * in a single replacement of the file. An Error from that write is not caught here;
 * write_audit_file turns it into a refusal.
 */
#include "jpk/companion_config.h"

#include "platform/files/files.h"
#include "platform/files/keyed_lines.h"
#include "shell/texts.h"

namespace qal {

void pole_gen_config(const QString& path, const ServedCompany& company, const QString& archive)
{
    // The table's order is the order in the file. Entries without a value are still written, as
    // value="", so the set of keys is the same for every company.
    const std::pair<const char*, QString> settings[] = {
        {"jpk_regon", company.foa_regon},
        {"jpk_urzad", company.foa_urzad},
        {"jpk_wojewodztwo", company.foa_wojew},
        {"jpk_powiat", company.foa_powiat},
        {"jpk_gmina", company.foa_gmina},
        {"jpk_ulica", company.foa_ulica},
        {"jpk_nrdomu", company.foa_dom},
        {"jpk_nrlokalu", company.foa_lokal},
        {"jpk_miasto", company.foa_miasto},
        {"jpk_kod_pocz", company.foa_kod_pocz},
        {"jpk_poczta", company.foa_poczta},
        {"jpk_folder_out", company.foa_folder},
        {"jpk_qal_dir", archive},
        {"jpk_xls", "NIE"},
        {"jpk_adr1", company.foa_adr[0]},
        {"jpk_adr2", company.foa_adr[1]},
        {"jpk_adr3", company.foa_adr[2]},
        {"jpk_podmiot", company.foa_podmiot},
        {"jpk_imie", company.foa_imie},
        {"jpk_nazwisko", company.foa_nazwisko},
        {"jpk_data_ur", company.foa_data_ur},
        {"jpk_nip", company.foa_nip},
        {"jpk_email", company.foa_email},
        {"jpk_adr", ""},
        {"jpk_pkd", ""},
        {"jpk_krs", ""},
        {"jpk_kodkraju", "PL"},
        {"jpk_telefon", company.foa_telefon},
    };

    QStringList lines{R"(<?xml version="1.0" encoding="utf-8"?>)", "<configuration>", "   <appSettings>"};
    for (const auto& [key, value] : settings)
        lines << QString(R"(      <add key="%1" value="%2" />)").arg(key, s_xml(value));
    lines << "   </appSettings>"
          << "</configuration>";
    // The join puts line ends only between lines, so the last one gets its own here.
    replace_file(path, marked_utf8(lines.join("\r\n") + "\r\n"));
}

} // namespace qal
