#include "shell/tables/catalogue.h"

#include "shell/tables/calendar.h"
#include "shell/tables/carried.h"
#include "shell/tables/chart.h"
#include "shell/tables/crm.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/tables/posting_files.h"
#include "shell/tables/registers.h"
#include "shell/tables/reports.h"
#include "shell/tables/settlements.h"
#include "shell/tables/users.h"
#include "shell/tables/vat_return.h"

#include <algorithm>

namespace qal {

namespace {

constexpr AnyTable tables[] = {
    ZAPISY,    KONTA,     CALY_ROK,  SYMBOLE,   TAB_KUR,   DOKUMENT,  ALGORYTM,  KODY,      QAL,       LISTA_FK,
    LISTA_NZ,  LISTA_PL,  TYP_KONT,  KS_AUT,    NAZWY,     ADRESY,    R_ZAKUP,   R_SPRZED,  REJESTRY,  ADR_KNT,
    DOKUM[0],  DOKUM[1],  DOKUM[2],  DOKUM[3],  DOKUM[4],  DOKUM[5],  DOKUM[6],  DOKUM[7],  DOKUM[8],  DOKUM[9],
    DOKUM[10], DOKUM[11], DOKUM[12], DOKUM[13], DOKUM[14], DOKUM[15], DOKUM[16], DOKUM[17], DOKUM[18], DOKUM[19],
    LIST_ZBN,  LIST_ZBZ,  TIR_ROB,   ARCH_PL,   DUMMY,     DUMMY_H,   REJ_LIST,  PLAN,      NOT_ARCH,  NOT_PART,
    ALT_KNT,   ALT_RAP,   KSP,       KATEGOR,   DEK_AUT,   FREE_DAY,  ALGO_PAR,  SO_ROB,    ROB_RAN,   LIST_DOK,
    LIST_DEK,  SCHEDUL,   ROK_ROB,   ZAP_DOD,   WYNIKI,    PROGNOZA,  GRP_RAP,   GRP_LST,   BLOK,      CRM,
    WEZ_LIST,  WEZ_PART,  DEL_ZAPS,  DEC_VAT,   PLIKI_KS,
};

constexpr AnyTag tags[] = {
    kody,      konta,     konta2,   zapisy1,  zapisy2,  zapisy3,  zapisy4,  zapisy5,  zapisy6,  zapisy7,  zapisy8,
    zapisy9,   zapisy10,  zap_d1,   zap_d3,   nazwy,    alt_knt,  symbole,  caly_rok, typ_kont, ks_aut,   rejestry,
    dec_vat,   r_zakup1,  r_zakup2, r_zakup3, r_sprz1,  r_sprz2,  r_sprz3,  adresy,   rej_list, adr_knt1, adr_knt2,
    plan,      tab_kur1,  tab_kur2, arch_pl1, arch_pl2, arch_pl3, not_a1,   not_a2,   not_a3,   not_p1,   not_p2,
    ksp,       alt_rap,   tir_rob,  dek_aut,  kategor,  list_zb1, list_zb2, list_zbz, lista_nz, free_day, schedul1,
    schedul2,  schedul3,  schedul4, wyniki,   prognoza, grp_rap1, grp_rap2, grp_rap3, grp_lst,  crm01,    crm02,
    crm03,     crm04,     crm05,    crm06,    crm07,    crm08,    crm09,    crm10,    crm11,    crm12,    wez_list1,
    wez_list2, wez_list3, wez_par1, wez_par2, pliki_ks,
};

} // namespace

std::span<const AnyTable> def_bazy()
{
    return tables;
}

const AnyTable* find_table(QStringView name)
{
    const auto* found = std::ranges::find_if(tables, [&](const AnyTable& table) {
        return name.compare(QLatin1String(table.name), Qt::CaseInsensitive) == 0;
    });
    return found == std::end(tables) ? nullptr : found;
}

std::vector<FieldSpec> def_baza(QStringView name)
{
    if (name.startsWith(u"DOKUM", Qt::CaseInsensitive))
        return Dokum::row_type().specs();
    if (name.startsWith(u"LST_", Qt::CaseInsensitive))
        return ListaFk::row_type().specs();
    const AnyTable* table = find_table(name);
    return table ? table->row_type().specs() : std::vector<FieldSpec>();
}

std::span<const AnyTag> def_tagi()
{
    return tags;
}

} // namespace qal
