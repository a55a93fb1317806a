/*
 * Translates between a contractor card, whose third name line holds postal code and city together,
 * and the separate fields of a letter. Reading splits that line and storing joins it again, so
 * both directions have to agree on its form. The second half looks the same contractor up by
 * number in the register of a sibling system.
 */
#include "settlement/addressee.h"

#include "ledger/sibling_register.h"
#include "platform/values/error.h"
#include "shell/contractor_cards.h"
#include "shell/texts.h"

#include <algorithm>

namespace qal {

QStringList Addressee::postal_lines() const
{
    return {name_1.trimmed(), name_2.trimmed(), postal_line(), street.trimmed()};
}

QString Addressee::postal_line() const
{
    return qal::postal_line(postal_code, city);
}

QString Addressee::name() const
{
    return name_1.trimmed() + ' ' + name_2.trimmed();
}

Addressee addressee_of(const Book& book, const Account& account)
{
    const auto card = book.rows(adr_knt1).key(account).first();
    if (!card)
        return {};
    const PostalTown postal = split_postal_line(card->nazwa_3);
    return {.name_1 = card->nazwa_1,
            .name_2 = card->nazwa_2,
            .postal_code = postal.postal_code,
            .city = postal.town,
            .street = card->nazwa_4,
            .nip = card->nip,
            .e_mail = card->e_mail};
}

void store_addressee(Book& book, const Account& account, const Addressee& addressee)
{
    Transaction transaction = book.write();
    // Starting from the stored card keeps the fields that a letter does not show; a blank record
    // with just the account stands in when there is no card.
    AdrKnt card = book.rows(adr_knt1).key(account).first().value_or(AdrKnt{.konto = account});
    card.nazwa_1 = addressee.name_1;
    card.nazwa_2 = addressee.name_2;
    card.nazwa_3 = addressee.postal_line();
    card.nazwa_4 = addressee.street;
    card.nip = addressee.nip;
    card.e_mail = addressee.e_mail;
    store_card(book, card);
    transaction.commit();
}

int central_number(const Account& account)
{
    const QString second = account.second_analytic().trimmed();
    // A second part of "000123" gives 123, while a blank one or "000000" falls back to the first
    // part. Text that is not a number gives 0.
    return (second.isEmpty() || second == "000000" ? account.first_analytic() : second).trimmed().toInt();
}

std::optional<QString> central_card(const QString& folder, const Account& account)
{
    if (folder.isEmpty() || !has_sibling_container(folder))
        return std::nullopt;
    const auto read = read_sibling_cards(folder, SiblingTable::customers);
    // The result has two layers: a refusal, whose text is passed on, and a successful read that
    // may still hold no cards. Both come back as text for display, unlike the empty result above.
    if (!read)
        return read.refusal().text();
    if (!*read)
        return "brak dostępu do kart.centralnej";
    const std::vector<SiblingCard>& cards = **read;
    const auto card = std::ranges::find(cards, central_number(account), &SiblingCard::kod);
    if (card == cards.end())
        return "brak w kartotece centralnej";
    return QStringList{card->nazwa_1.trimmed(), card->nazwa_2.trimmed(), card->nazwa_3.trimmed(),
                       card->nazwa_4.trimmed(), card->nip.trimmed()}
        .join('\n');
}

} // namespace qal
