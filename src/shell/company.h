#pragma once

#include "shell/installation.h"

namespace qal {

/// The company whose books are kept, with its tax data. Its file lies in the working root.
struct ServedCompany {
    static constexpr auto file_name = "FOA.MEM";

    /// `foa_adr1` to `foa_adr3`; outside an accounting office, start-up puts the own company's lines here.
    CompanyLines foa_adr{"Firma Przykładowa Sp. z o.o.", "ul. Przykładowa 1", "00-001 Warszawa"};
    QString foa_nip;
    QString foa_regon;
    QString foa_urzad; ///< code of the tax office
    QString foa_wojew; ///< voivodeship
    QString foa_powiat;
    QString foa_gmina;
    QString foa_ulica;
    QString foa_dom;
    QString foa_lokal;
    QString foa_miasto;
    QString foa_kod_pocz; ///< postal code
    QString foa_poczta;
    QString foa_email;
    QString foa_telefon;
    QString foa_podmiot = "P"; ///< "F" for a natural person, "P" for a firm
    QString foa_imie = "Jan";
    QString foa_nazwisko = "Kowalski";
    QString foa_data_ur = "1900-01-01"; ///< a natural person's birth date
    QString foa_folder;                 ///< where audit files go, as typed
    QString foa_lista;                  ///< the VAT registers of the audit files, separated by commas; empty for all
    QString foa_qv_jpk = "c:\\orvane";  ///< folder of the companion program, as typed

    void members(SettingsMembers& member);
};

/// The lines that head letters: the served company's in an accounting office, otherwise the own ones.
const CompanyLines& company_lines(const Installation& installation, const ServedCompany& served);
/// The company text of captions and printouts.
QString main_adr(const Installation& installation, const ServedCompany& served);
/// The office's own text when it serves another company; otherwise empty.
QString bri_adr(const Installation& installation, const ServedCompany& served);
/// The own company's lines as one indented heading.
QString firm_header(const Installation& installation);

} // namespace qal
