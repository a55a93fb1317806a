#pragma once

#include "shell/settings/colours.h"

namespace qal {

/// The general options of a year. Folders are kept as typed.
struct GeneralSettings {
    static constexpr auto file_name = "STD.MEM";

    Rgb std_bcol = rgb(230, 230, 230); ///< background of the grids
    QString std_pth_tmp = "c:\\temp";  ///< the temporary folder

    QString std_cent_pth;               ///< folder of the head office's data
    QString std_cent_pth2;              ///< a second such folder
    QString std_cent_odb = "201-0000";  ///< prefix of its customers
    QString std_cent_odb2 = "000-0000"; ///< a second prefix of customers
    QString std_cent_dst = "202-0000";  ///< prefix of its suppliers
    QString std_cent_prc = "234-0000";  ///< prefix of its employees

    QString std_adrd;                          ///< a further address line of letters
    QString std_mail = "odbiorca@example.com"; ///< the recipient that e-mail proposes
    QString std_mail_mtyp = "O";               ///< the mail program: "O" for Outlook, otherwise Thunderbird
    QString std_mail_mpth = "C:\\Program Files (x86)\\Mozilla Thunderbird\\";

    QString std_deks = "QAL";                       ///< the kind of posting file written: "QAL" or "CQAL"
    QString std_ask_pth = "C:\\ORVANE\\QV_ASK_IMP"; ///< folder of the program that looks up taxpayers and rates
    QString std_op2_kody;         ///< logins whose bank and cash lines get the settled document as second description
    QString std_kons_id = "QXWZ"; ///< the login that may open the console

    void members(SettingsMembers& member);
};

} // namespace qal
