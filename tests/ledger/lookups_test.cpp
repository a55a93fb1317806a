/*
 * Checks small read-only helpers: account captions, copied journal lines, and the lookup of
 * contractors and registers behind an entry or document.
 */
#include "ledger/accounts.h"
#include "ledger/clipboard.h"
#include "ledger/register_lookups.h"
#include "support/ledger_test.h"

namespace qal {
namespace {

using Lookups = LedgerTest;

TEST(AccountCaption, ShowsTheBisNumberCodeAndDescriptionAsAsked)
{
    Konto row{.konto = "201-0001"_account, .opis = "Klient", .konto_bis = "A-17", .opis_bis = "Client"};
    EXPECT_EQ(fun_ko(row, {.add_kb = true}), "(A-17) 201-0001");
    // With use_kb the bis number stands in for the account number, and the description is taken
    // from opis_bis too.
    EXPECT_EQ(fun_ko(row, {.use_kb = true, .ops_drk = true}), "(A-17)   Client");
    row.alt_konto = "B.II";
    row.alt_strona = "WN";
    EXPECT_EQ(fun_ko(row, {.ops_drk = true}), "201-0001 [B.II WN]  Klient");
}

TEST(Clipboard, KeepsALongSettlementKeyWhole)
{
    const QString number(30, u'7');
    EXPECT_EQ(c_dok(std::vector<Zapis>{{.dokument_k = number}}).at(0).dokument_k, number);
}

TEST_F(Lookups, FindContractorsAndTheRegisterOfADocument)
{
    const RegisterKey entry{1, 2, "2025.03.14 10:00:00"_time};
    book.insert(ADR_KNT, {.konto = "201"_account, .nazwa_1 = "ABC", .nip = "123"});
    book.insert(ADRESY, {1, 2, "ABC", "", "Olsztyn", "", "PL", "123", entry.time_rej});
    // This blank row carries the same empty document key as the lookup with {} below, which must
    // still answer with an empty text.
    book.insert(R_ZAKUP, {});
    book.insert(R_SPRZED, {.r_zap = 2025, .m_zap = 3, .s_zap = 1, .p_zap = 7});

    EXPECT_EQ(adres_konta(book, "201"_account), "ABC    123");
    EXPECT_EQ(adres_konta(book, "202"_account), "");
    EXPECT_EQ(fun_ktr_rej(book, entry), "ABC  Olsztyn  123");
    // Register and number fit the stored address but the time does not, so nothing is found.
    EXPECT_EQ(rej_kli(book, {1, 2, {}}, ContractorPart::nip), "");
    EXPECT_EQ(fun_isrej(book, {2025, 3, 1, 7}), "S");
    EXPECT_EQ(fun_isrej(book, {}), "");
    // ied is set as well but adds nothing to the text.
    EXPECT_EQ(rej_statv(Sprzedaz{.gtu_01 = "T", .ied = "T", .tp = "T", .korektapod = "T"}), "GTU_01 TP KorektaPod ");
}

} // namespace
} // namespace qal
