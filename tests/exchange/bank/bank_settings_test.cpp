/*
 * Checks how bank settings are matched, applied and kept. They are parallel arrays, in which one
 * index ties a bank account to its ledger account, symbol and skip mark, or a code or text to what
 * is given for it. Each kind of statement has a settings file of its own in the folder, and the
 * kind last used is remembered there too.
 */
#include "exchange/bank/matching.h"

#include "platform/files/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qal {
namespace {

// Slots 0 and 1 hold the same digits, one with blanks, but different ledger accounts, so a search
// that goes past the first match is noticed. Slot 2 is marked to be skipped.
BankSettings settings_with_accounts()
{
    BankSettings settings;
    settings.bnk_b[0] = "61 1090 1014 0000 0712 1981 2874";
    settings.bnk_k[0] = "130-0001-000000";
    settings.bnk_s[0] = "WB";
    settings.bnk_b[1] = "61109010140000071219812874";
    settings.bnk_k[1] = "130-0009-000000";
    settings.bnk_b[2] = "11 2222 3333 4444 5555 6666 7777";
    settings.bnk_k[2] = "131-0000-000000";
    settings.bnk_s[2] = "W2";
    settings.bnk_z[2] = 1;
    return settings;
}

TEST(BankSettings, FindTheFirstOwnAccountWithTheSameDigitsWhateverTheLettersAndBlanks)
{
    const BankSettings settings = settings_with_accounts();
    // An unknown number is no error: it gives the zero account with the symbol WB, not skipped.
    const struct {
        const char* statement_account;
        const char* konto;
        const char* symbol;
        bool skipped;
    } cases[] = {
        {"PL61109010140000071219812874", "130-0001-000000", "WB", false}, // the first of two with these digits
        {"PL 11 2222 3333 4444 5555 6666 7777", "131-0000-000000", "W2", true},
        {"6110901014000007121981287", "000-0000-000000", "WB", false},   // a digit missing
        {"611090101400000712198128740", "000-0000-000000", "WB", false}, // a digit more
    };
    for (const auto& expected : cases) {
        const OwnAccount own = own_account(settings, QString(expected.statement_account));
        EXPECT_EQ(own.konto.text(), expected.konto) << expected.statement_account;
        EXPECT_EQ(own.symbol, expected.symbol) << expected.statement_account;
        EXPECT_EQ(own.skipped, expected.skipped) << expected.statement_account;
    }
}

TEST(BankSettings, GiveTheCounterAccountByTheOperationCode)
{
    BankSettings settings;
    settings.bnk_on[0] = "020";
    settings.bnk_ok[0] = "201-0001-000000";
    EXPECT_EQ(counter_account(settings, u"020").text(), "201-0001-000000");
    EXPECT_EQ(counter_account(settings, u"073").text(), "000-0000-000000");
    // A slot left blank has no digits, as a description that begins with none.
    settings.bnk_on[1] = "";
    settings.bnk_ok[1] = "490-0000-000000";
    EXPECT_EQ(counter_account(settings, u"Opł").text(), "490-0000-000000");
}

TEST(BankSettings, RewriteDescriptionsRoundAfterRoundAndStopAReplacementThatBringsItsTextBack)
{
    BankSettings settings;
    EXPECT_EQ(rewritten_description(settings, "  Zapłata za FV 1  "), "Zapłata za FV 1");
    // "Ala ma kota" is a text that the default settings remove. Both copies go, and blanks are
    // trimmed at the ends alone, so two stay between "i" and "psa".
    EXPECT_EQ(rewritten_description(settings, "Ala ma kota i Ala ma kota psa"), "i  psa");

    settings.bnk_op[0] = "PRZELEW ";
    settings.bnk_oz[0] = " ";
    settings.bnk_op[1] = "SMS";
    // A replacement of @won@ drops the whole description, not just the text that was found.
    settings.bnk_oz[1] = "@won@";
    EXPECT_EQ(rewritten_description(settings, "PRZELEW PRZELEW Czynsz"), "Czynsz");
    EXPECT_EQ(rewritten_description(settings, "Kod SMS 1234"), "");

    settings.bnk_op[2] = "a";
    settings.bnk_oz[2] = "aa";
    const QString endless = rewritten_description(settings, "a");
    // Each round replaces one occurrence and so adds one letter: after n rounds there are n + 1.
    // Without a limit this pair would go on for ever.
    EXPECT_EQ(endless, QString(most_rewriting_rounds + 1, u'a'));
}

TEST(BankSettings, KeepEachKindInItsOwnFileMadeAtTheFirstUse)
{
    QTemporaryDir folder;
    EXPECT_EQ(last_statement_kind(folder.path()), StatementKind::mt940);

    BankSettings lists = load_bank_settings(folder.path(), StatementKind::tab_list);
    EXPECT_TRUE(QFile::exists(folder.filePath("BNK2.MEM")));
    EXPECT_FALSE(QFile::exists(folder.filePath("BNK1.MEM")));
    EXPECT_EQ(lists.bnk_op[19], "Ala ma kota");
    lists.bnk_deks = "c:\\dekrety";
    lists.bnk_z[9] = 1;
    save_bank_settings(folder.path(), StatementKind::tab_list, lists);

    EXPECT_EQ(load_bank_settings(folder.path(), StatementKind::tab_list).bnk_deks, "c:\\dekrety");
    EXPECT_EQ(load_bank_settings(folder.path(), StatementKind::tab_list).bnk_z[9], 1);
    EXPECT_EQ(load_bank_settings(folder.path(), StatementKind::sheet_list).bnk_deks, "");
    // The array counts from 0 and the names in the file from 1, so index 9 is stored as bnk_z10.
    EXPECT_TRUE(QString::fromUtf8(read_file(folder.filePath("BNK2.MEM"))).contains("bnk_z10 = 1"));

    remember_statement_kind(folder.path(), StatementKind::sheet_list);
    EXPECT_EQ(last_statement_kind(folder.path()), StatementKind::sheet_list);
    // No kind has the number 7, so reading falls back to mt940, as it does in an empty folder.
    save_settings(folder.path(), LastStatementKind{.mbnk_typ = 7});
    EXPECT_EQ(last_statement_kind(folder.path()), StatementKind::mt940);
}

} // namespace
} // namespace qal
