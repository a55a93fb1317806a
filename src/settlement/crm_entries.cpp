/*
 * Builds CRM entries that are already finished when written: the status is done, and the
 * registration, update and completion times are all the same moment. Nothing is stored here; the
 * caller inserts the record in its own transaction.
 */
#include "settlement/crm_entries.h"

#include "shell/user.h"

namespace qal {

int contractor_number(const Account& account, const QString& std_cent_odb)
{
    // Characters 5 to 8 of the group decide: "201-0000" has "0000" there, so the first analytic
    // part is the number, otherwise the second.
    const QString number = std_cent_odb.mid(4, 4) == "0000" ? account.first_analytic() : account.second_analytic();
    return number.trimmed().toInt();
}

Crm closed_crm_entry(const User& user, DateTime now, const QString& std_cent_odb, const CrmNote& note)
{
    Crm entry;
    entry.status = TaskStatus::done;
    entry.time_rej = entry.time_upd = entry.time_kon = now;
    entry.stamp_rej = entry.stamp_upd = now.compact();
    entry.user_rej = entry.user_kon = user.has_user;
    entry.prac_rej = entry.prac_kon = entry.pracownik = user.has_prac;
    entry.kontrahent = contractor_number(note.konto, std_cent_odb);
    entry.typ_kontr = "O";
    entry.ktr_opis = note.contractor;
    entry.wizyta = note.konto;
    entry.tresc = note.tresc;
    entry.prac_opis = user.has_imie.trimmed() + ' ' + user.has_nazwisko.trimmed();
    entry.priorytet = "1";
    entry.kategoria = note.kategoria;
    entry.kat_opis = note.kat_opis;
    return entry;
}

} // namespace qal
