#pragma once

#include "platform/values/code.h"
#include "shell/installation.h"

namespace qal {

/// Who the served company is for the tax office, as `foa_podmiot` keeps it: "F" a natural person, "P" a firm. Any other
/// text is kept as it stands and reads as a firm.
class TaxpayerKind : public Code<TaxpayerKind, 1> {
public:
    enum Named : unsigned char { person, firm };

    using Code::Code;
    constexpr TaxpayerKind(Named kind) : Code(kind == person ? u"F" : u"P") {}

    constexpr bool is_person() const { return *this == person; }
};

// `foa_adr1` to `foa_adr3`; outside an accounting office, start-up puts the own company's lines there.
#define FOA_MEMBERS(MEMBER, MEMBER_AS)                                                                        \
    MEMBER(foa_adr, CompanyLines, "Firma Przykładowa Sp. z o.o.", "ul. Przykładowa 1", "00-001 Warszawa")     \
    MEMBER(foa_nip, QString)                                                                                  \
    MEMBER(foa_regon, QString)                                                                                \
    MEMBER(foa_urzad, QString) /* code of the tax office */                                                   \
    MEMBER(foa_wojew, QString) /* voivodeship */                                                              \
    MEMBER(foa_powiat, QString)                                                                               \
    MEMBER(foa_gmina, QString)                                                                                \
    MEMBER(foa_ulica, QString)                                                                                \
    MEMBER(foa_dom, QString)                                                                                  \
    MEMBER(foa_lokal, QString)                                                                                \
    MEMBER(foa_miasto, QString)                                                                               \
    MEMBER(foa_kod_pocz, QString) /* postal code */                                                           \
    MEMBER(foa_poczta, QString)                                                                               \
    MEMBER(foa_email, QString)                                                                                \
    MEMBER(foa_telefon, QString)                                                                              \
    MEMBER(foa_podmiot, QString, "P") /* a `TaxpayerKind` */                                                  \
    MEMBER(foa_imie, QString, "Jan")                                                                          \
    MEMBER(foa_nazwisko, QString, "Kowalski")                                                                 \
    MEMBER(foa_data_ur, QString, "1900-01-01") /* a natural person's birth date */                            \
    MEMBER(foa_folder, QString)                /* where audit files go, as typed */                           \
    MEMBER(foa_lista, QString) /* the VAT registers of the audit files, separated by commas; empty for all */ \
    MEMBER(foa_qv_jpk, QString, "c:\\orvane") /* folder of the companion program, as typed */

/// The company whose books are kept, with its tax data. Its file lies in the working root.
struct ServedCompany {
    static constexpr auto file_name = "FOA.MEM";

    QAL_SETTINGS(FOA_MEMBERS)
};

/// The served company as a window changes it: the values that the program runs with, and where their file lies.
struct EditedCompany {
    ServedCompany& company;
    const QString& folder; ///< the working root, whichever year is open

    /// Writes the whole company to its file.
    void save() const;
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
