/*
 * Checks a request for an audit file and joins it with the company and the time into a job, and
 * holds the small rules that depend on the kind of file. plan_jpk() tests the dates, the tax
 * number, the purpose and then the mandatory values, and stops at the first refusal. Refusals name
 * the member at fault, so that the page can tell which field is meant.
 */
#include "jpk/job.h"

#include "platform/values/text.h"
#include "shell/texts.h"

namespace qal {

namespace {

/// A value that the schema does not let us leave out, with its field on the page.
struct Mandatory {
    QString value;
    QString caption;
    // Left empty for a value that is not typed on the page; `where` then tells the user where to
    // find it.
    RefusedField field;
    QString where = {}; ///< where it is typed, when not on the page
};

std::vector<Mandatory> mandatory_values(const JpkJob& job)
{
    const ServedCompany& company = job.company;
    std::vector<Mandatory> values;
    // A person is named by first name and surname, so the firm's name is not demanded. Both
    // entries share a caption and differ in the field they point at.
    if (is_v7(job.kind) && TaxpayerKind(company.foa_podmiot).is_person()) {
        values.push_back({company.foa_imie, "Imię i nazwisko", &ServedCompany::foa_imie});
        values.push_back({company.foa_nazwisko, "Imię i nazwisko", &ServedCompany::foa_nazwisko});
    } else
        values.push_back(
            {company.foa_adr[0],
             "Nazwa firmy",
             {},
             "\nNazwę podaje się w pliku INSTALL.MEM (line_adr1), a w biurze rachunkowym w opcji 'Adres firmy obsługiwanej'."});

    // Plain JPK_VAT is exempt because its header carries no KodUrzedu.
    if (job.kind != JpkKind::vat)
        values.push_back({company.foa_urzad, "Kod urz.skarbow.", &ServedCompany::foa_urzad});
    if (job.kind == JpkKind::kr) {
        values.insert(values.end(), {{company.foa_wojew, "Województwo", &ServedCompany::foa_wojew},
                                     {company.foa_powiat, "Powiat", &ServedCompany::foa_powiat},
                                     {company.foa_gmina, "Gmina", &ServedCompany::foa_gmina},
                                     {company.foa_dom, "Numer domu", &ServedCompany::foa_dom},
                                     {company.foa_miasto, "Miejscowość", &ServedCompany::foa_miasto},
                                     {company.foa_kod_pocz, "Kod pocztowy", &ServedCompany::foa_kod_pocz},
                                     {company.foa_poczta, "Poczta", &ServedCompany::foa_poczta}});
    }
    return values;
}

} // namespace

QString kind_code(JpkKind kind)
{
    // Indexed by the enumerator's value, so the order must follow JpkKind. A kind beyond the table
    // makes at() throw.
    constexpr std::array codes{"VAT7M", "VAT7K", "KR", "VAT"};
    return codes.at(size_t(kind));
}

bool is_v7(JpkKind kind)
{
    return kind == JpkKind::vat7m || kind == JpkKind::vat7k;
}

bool return_is_due(JpkKind kind, int month)
{
    // A quarterly file carries the return only in the quarter's last month: for vat7k May gives
    // false and June true, while vat7m gives true for both.
    const bool ends_quarter = month == 3 || month == 6 || month == 9 || month == 12;
    return kind == JpkKind::vat7m || (kind == JpkKind::vat7k && ends_quarter);
}

int first_purpose(JpkKind kind)
{
    return kind == JpkKind::vat ? 0 : 1;
}

// 2017 gives 1 and 2018 gives 0.
int first_vat_purpose(int year)
{
    return year > 2017 ? 0 : 1;
}

// Only the running month is cut short. If today is 10 March, March ends on 10 March and January on
// 31 January. An invalid month gives an empty date.
Date period_end(Month month, Date today)
{
    if (!month.is_valid())
        return {};
    return month == Month::of(today) ? today : month.last_day();
}

QString birth_date(const QString& typed)
{
    // Dates before 1900 are raised to its first day: 5 May 1890 becomes 1900-01-01, while 5 May
    // 1980 stays.
    return std::max(Date::parse(typed), Date(1900, 1, 1)).iso();
}

Result<JpkJob> plan_jpk(const JpkRequest& request, const ServedCompany& company, DateTime now)
{
    const JpkJob job{request, company, now};
    if (job.first_day() < Date(1410, 7, 15) || job.last_day() > now.date())
        return Refusal{"Ustaw rozsądny zakres dat...", job.first_day().iso() + " - " + job.last_day().iso(),
                       &JpkRequest::month};

    const QString nip = cnv_nip(company.foa_nip);
    // Tests the length and that all characters are digits, after cnv_nip() has had its turn at the
    // typed form.
    if (nip.size() != 10 || only_dig(nip) != nip)
        return nic_z_tego("Masz błędny NIP (" + nip + ") - popraw...", &ServedCompany::foa_nip);

    if (is_v7(job.kind) && job.purpose != 1 && job.purpose != 2)
        return nic_z_tego("Cel złożenia pliku JPK_V7 to 1 (złożenie) albo 2 (korekta) - popraw...",
                          &JpkRequest::purpose);
    if (job.kind == JpkKind::kr && job.purpose != 1)
        return nic_z_tego("Cel złożenia pliku JPK_KR to zawsze 1 - popraw...", &JpkRequest::purpose);
    // Matters only for plain JPK_VAT, as the other kinds have had their purpose settled above: 0
    // passes and -1 is refused.
    if (job.purpose < 0)
        return nic_z_tego("Cel złożenia nie może być ujemny - popraw...", &JpkRequest::purpose);

    // Only the first blank value is reported, so the order of mandatory_values() is the order in
    // which the user is asked to fill them in.
    for (const Mandatory& mandatory : mandatory_values(job)) {
        if (is_blank(mandatory.value))
            return nic_z_tego("Pole \"" + mandatory.caption + "\" nie może być puste - uzupełnij..." + mandatory.where,
                              mandatory.field);
    }
    return job;
}

} // namespace qal
