#include "ledger/recoding.h"

#include "shell/book.h"
#include "shell/polish_letters.h"
#include "shell/tables/carried.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/tables/registers.h"
#include "shell/tables/settlements.h"
#include "shell/tables/users.h"

namespace qal {
namespace {

struct Recoder {
    template <class Row, class... Members>
    void operator()(const Table<Row>& table, Members... members) const
    {
        // In batches: a table must not change while it is being read, and a journal does not fit in memory.
        constexpr int batch_size = 5000;
        const auto rows = book.rows(table).only(members...).limit(batch_size);
        for (auto batch = rows.all(); !batch.empty(); batch = rows.after(batch.back()).all()) {
            for (const Row& row : batch) {
                Row recoded = row;
                ((recoded.*members = cnv_pl(row.*members, from, to)), ...);
                if (recoded != row)
                    book.update(table, recoded, members...);
            }
        }
    }

    Book& book;
    CodePage from;
    CodePage to;
};

} // namespace

void cnv_bazy_pl(Book& book, CodePage from, CodePage to)
{
    Transaction transaction = book.write();
    const Recoder recode{book, from, to};
    recode(KODY, &Kod::nazwisko, &Kod::imie);
    recode(KATEGOR, &Kategor::opis);
    recode(ARCH_PL, &ArchPl::opis, &ArchPl::nazwa_1, &ArchPl::nazwa_2, &ArchPl::nazwa_3, &ArchPl::nazwa_4);
    recode(ADRESY, &Adres::nazwa_1, &Adres::nazwa_2, &Adres::nazwa_3, &Adres::nazwa_4);
    recode(REJESTRY, &Rejestr::nazwa);
    recode(ADR_KNT, &AdrKnt::nazwa_1, &AdrKnt::nazwa_2, &AdrKnt::nazwa_3, &AdrKnt::nazwa_4);
    recode(NAZWY, &Nazwa::opis);
    recode(TYP_KONT, &TypKont::opis);
    recode(SYMBOLE, &Symbol::nazwa);
    recode(ZAPISY, &Zapis::opis, &Zapis::opis_2);
    recode(ALT_KNT, &AltKnt::opis);
    recode(KONTA, &Konto::opis);
    transaction.commit();
}

bool cmp_knt(const Account& account, const Account& pattern)
{
    return account.text().startsWith(pattern.short_form());
}

} // namespace qal
