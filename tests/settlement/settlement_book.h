#pragma once

#include "settlement/pairing.h"
#include "support/book_test.h"

namespace qal {

/// A line of an account under settlement, with what the settlement reads of it.
struct TestItem {
    const char* strona = "WN";
    Amount kwota;
    QString symbol_k = "FV";
    QString dokument_k = "1/25";
    Date z_dnia_k = "2025.01.10"_date;
    QString symbol = "FV";
    Date data = "2025.01.10"_date;
    QString stat_roz = {};
    QString waluta = {};
    Quantity ilosc = {};
    Date data_plat = {};
};

/// A book with the settings' defaults and a way to write journal lines and additional entries straight in.
class SettlementBook : public BookTest {
protected:
    RecordNo post(const Account& konto, const TestItem& item, const Table<Zapis>& table = ZAPISY)
    {
        Zapis line;
        line.rok = item.data.year();
        line.miesiac = item.data.month();
        line.stanowisko = 1;
        line.pozycja = ++position_;
        line.zapis = 1;
        line.data = &table == &ZAPISY ? item.data : Date();
        line.symbol = item.symbol;
        line.dokument = item.symbol + " " + QString::number(position_);
        line.z_dnia = item.data;
        line.symbol_k = item.symbol_k;
        line.dokument_k = item.dokument_k;
        line.z_dnia_k = item.z_dnia_k;
        line.kwota = item.kwota;
        line.ilosc = item.ilosc;
        line.waluta = item.waluta;
        line.konto = konto;
        line.strona = item.strona;
        line.stat_roz = item.stat_roz;
        line.data_plat = item.data_plat;
        return book.insert(table, line);
    }
    RecordNo post(const TestItem& item) { return post(customer, item); }
    RecordNo add_entry(const TestItem& item) { return post(customer, item, ZAP_DOD); }

    Zapis journal(RecordNo record) const { return book.record(ZAPISY, record).value(); }

    AccountSettlement analyse(const PairingOptions& options = {}, const Account& account = Account("201-0001"))
    {
        return analyse_account(book, stamp, SettlementRules(settings), options, account);
    }

    const Account customer{"201-0001"};
    SettlementSettings settings;
    Stamp stamp{"2025.04.02 12:00:00"_time, 7};

private:
    int position_ = 0;
};

/// The record numbers of a list's rows, in its order.
inline std::vector<RecordNo> records_of(const std::vector<SettlementItem>& list)
{
    std::vector<RecordNo> records;
    for (const SettlementItem& item : list)
        records.push_back(item.line.recno);
    return records;
}

} // namespace qal
