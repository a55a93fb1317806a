#pragma once

#include "platform/files/settings_family.h"
#include "shell/settings/colours.h"

namespace qal {

#define STD_MEMBERS(MEMBER, MEMBER_AS)                                                                               \
    MEMBER(std_bcol, Rgb, rgb(230, 230, 230))         /* background of the grids */                                  \
    MEMBER(std_pth_tmp, QString, "c:\\temp")          /* the temporary folder */                                     \
    MEMBER(std_cent_pth, QString)                     /* folder of the head office's data */                         \
    MEMBER(std_cent_pth2, QString)                    /* a second such folder */                                     \
    MEMBER(std_cent_odb, QString, "201-0000")         /* prefix of its customers */                                  \
    MEMBER(std_cent_odb2, QString, "000-0000")        /* a second prefix of customers */                             \
    MEMBER(std_cent_dst, QString, "202-0000")         /* prefix of its suppliers */                                  \
    MEMBER(std_cent_prc, QString, "234-0000")         /* prefix of its employees */                                  \
    MEMBER(std_adrd, QString)                         /* a further address line of letters */                        \
    MEMBER(std_mail, QString, "odbiorca@example.com") /* the recipient that e-mail proposes */                       \
    MEMBER(std_mail_mtyp, QString, "T")               /* the mail program: "O" for Outlook, otherwise Thunderbird */ \
    MEMBER(std_mail_mpth, QString)   /* Thunderbird's folder; empty for the one on the system's search path */       \
    MEMBER(std_deks, QString, "QAL") /* the kind of posting file written: "QAL" or "CQAL" */                         \
    MEMBER(std_ask_pth, QString, "C:\\ORVANE\\QV_ASK_IMP") /* looks up taxpayers and rates */                        \
    MEMBER(std_op2_kody, QString) /* logins: bank and cash lines get the settled document as second description */   \
    MEMBER(std_kons_id, QString, "QXWZ")        /* the login that may open the console */                            \
    MEMBER(std_kart_id, QString, "HXLT")        /* the login that may remove card-payment re-postings */             \
    MEMBER(std_temp_qv, QString, "c:\\temp_qv") /* where the invoice converter leaves its answer */

/// The general options of a year. Folders are kept as typed.
struct GeneralSettings {
    static constexpr auto file_name = "STD.MEM";

    QAL_SETTINGS(STD_MEMBERS)
};

} // namespace qal
