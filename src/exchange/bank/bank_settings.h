#pragma once

#include "platform/files/settings.h"
#include "shell/account.h"
#include "shell/settings/filled.h"

namespace qal {

/// The three kinds of bank file, by the digit that names their settings file.
enum class StatementKind { mt940 = 1, tab_list = 2, sheet_list = 3 };

#define MBANK_MEMBERS(MEMBER, MEMBER_AS) MEMBER(mbnk_typ, int, 1) /* the kind chosen last, 1 to 3 */

/// The kind of bank file that the bank window showed last.
struct LastStatementKind {
    static constexpr auto file_name = "MBANK.MEM";

    QAL_SETTINGS(MBANK_MEMBERS)

    /// The kind; a stored number outside 1 to 3 counts as MT940.
    StatementKind kind() const;
};

#define BNK_MEMBERS(MEMBER, MEMBER_AS)                                                                                 \
    MEMBER(bnk_path, QString)    /* folder of the bank files */                                                        \
    MEMBER(bnk_deks, QString)    /* folder of the posting files */                                                     \
    MEMBER(bnk_typ, bool, false) /* kept with the family, never used */                                                \
    MEMBER(bnk_b, Texts<10>, filled<10>({}, "00 0000 0000 0000 0000 0000 0000")) /* own bank accounts */               \
    MEMBER(bnk_k, Texts<10>, filled<10>({}, "000-0000-000000"))                  /* their ledger accounts */           \
    MEMBER(bnk_s, Texts<10>, filled<10>({}, "WB"))                               /* their document symbols */          \
    MEMBER(bnk_z, Integers<10>)                                                  /* 1: their statements are skipped */ \
    MEMBER(bnk_on, Texts<20>, filled<20>({}, "000"))                             /* operation codes */                 \
    MEMBER(bnk_ok, Texts<20>, filled<20>({}, "000-0000-000000"))                 /* their counter-accounts */          \
    MEMBER(bnk_op, Texts<20>, filled<20>({}, "Ala ma kota"))                     /* texts taken out of descriptions */ \
    MEMBER(bnk_oz, Texts<20>) /* what comes in their place; "@WON@" empties the description */

/// The settings of one kind of bank file: its folders, the own bank accounts, the operation codes and the fixed
/// descriptions. Each kind keeps them in a file of its own, BNK1.MEM to BNK3.MEM in the year folder.
struct BankSettings {
    QAL_SETTINGS(BNK_MEMBERS)
};

/// Where the settings of a kind lie in the year folder.
QString bank_settings_path(const QString& year_folder, StatementKind kind);

/// `get_mem_bnk`: the settings of a kind, from its file; a missing file is first written from the defaults.
BankSettings load_bank_settings(const QString& year_folder, StatementKind kind);
/// Replaces the kind's file with the whole family.
void save_bank_settings(const QString& year_folder, StatementKind kind, const BankSettings& settings);

/// The kind that the window opens with.
StatementKind last_statement_kind(const QString& year_folder);
/// Remembers the kind chosen, at once.
void remember_statement_kind(const QString& year_folder, StatementKind kind);

} // namespace qal
