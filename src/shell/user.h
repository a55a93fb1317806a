#pragma once

#include <QString>

namespace qal {

/// The logged-in user. The default one is nobody and has no rights.
struct User {
    QString has_user;            ///< login, stamped into the rows that the user writes
    QString has_imie;            ///< first name
    QString has_nazwisko;        ///< surname
    int has_prac = 0;            ///< employee number
    QString has_status;          ///< rights letters, with or without commas
    QString has_magazyn;         ///< allowed stations as two-digit numbers; empty allows all
    QString has_folder = "c:\\"; ///< folder of the user's exports, as typed
    QString has_fol_prt;         ///< folder of the user's printer definitions, as typed

    /// Somebody is logged in; a user without any name does not count.
    bool logged_in() const;
    /// First name and surname joined by a blank.
    QString full_name() const;

    /// The right "A".
    bool is_administrator() const { return has_status.contains(u'A'); }
    /// The right "D", which also uncovers the restricted accounts.
    bool is_manager() const { return has_status.contains(u'D'); }
    /// The rights "D" and "O" together.
    bool may_delete_lines() const { return is_manager() && has_status.contains(u'O'); }
    /// The station's two-digit number occurs in the user's list, or the list is empty.
    bool may_use_station(int station) const;
};

} // namespace qal
