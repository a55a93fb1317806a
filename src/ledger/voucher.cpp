#include "ledger/voucher.h"

#include "shell/numbers.h"

namespace qal {

QString Voucher::number() const
{
    if (lines.empty() || lines.front().rok == 0)
        return {};
    const Zapis& line = lines.front();
    return QStringList{strzero(line.rok, 4), strzero(line.miesiac, 2), strzero(line.stanowisko, 2),
                       strzero(line.pozycja, 6)}
        .join(" / ");
}

std::map<QString, Sides> Voucher::synthetic_sums() const
{
    std::map<QString, Sides> sums;
    for (const Zapis& line : lines)
        sums[line.konto.synthetic()] += Sides::on(counted_side(line.strona), line.kwota);
    return sums;
}

} // namespace qal
