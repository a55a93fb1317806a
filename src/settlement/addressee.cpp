#include "settlement/addressee.h"

#include "ledger/sibling_register.h"
#include "platform/values/error.h"
#include "shell/contractor_cards.h"

#include <algorithm>

namespace qal {
namespace {

constexpr int postal_code_length = 6;

} // namespace

QStringList Addressee::postal_lines() const
{
    return {name_1.trimmed(), name_2.trimmed(), postal_line(), street.trimmed()};
}

QString Addressee::postal_line() const
{
    // Without a postal code the line is the city alone: a leading blank would read back as part of a code.
    return (postal_code.trimmed() + ' ' + city.trimmed()).trimmed();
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
    // A postal code stands apart from its city by a blank. Without one, as in a foreign address or a code typed
    // shorter, the whole line is the city: cutting at a fixed place would lose a letter of it.
    const QString& line = card->nazwa_3;
    const bool split = line.size() > postal_code_length && line[postal_code_length] == u' ';
    return {.name_1 = card->nazwa_1,
            .name_2 = card->nazwa_2,
            .postal_code = split ? line.left(postal_code_length).trimmed() : QString(),
            .city = split ? line.mid(postal_code_length + 1).trimmed() : line.trimmed(),
            .street = card->nazwa_4,
            .nip = card->nip,
            .e_mail = card->e_mail};
}

void store_addressee(Book& book, const Account& account, const Addressee& addressee)
{
    Transaction transaction = book.write();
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
    return (second.isEmpty() || second == "000000" ? account.first_analytic() : second).trimmed().toInt();
}

std::optional<QString> central_card(const QString& folder, const Account& account)
{
    if (folder.isEmpty() || !has_sibling_container(folder))
        return std::nullopt;
    std::vector<SiblingCard> cards;
    try {
        cards = read_sibling_cards(folder, SiblingTable::customers);
    } catch (const Error&) {
        return "brak dostępu do kart.centralnej";
    }
    const auto card = std::ranges::find(cards, central_number(account), &SiblingCard::kod);
    if (card == cards.end())
        return "brak w kartotece centralnej";
    return QStringList{card->nazwa_1.trimmed(), card->nazwa_2.trimmed(), card->nazwa_3.trimmed(),
                       card->nazwa_4.trimmed(), card->nip.trimmed()}
        .join('\n');
}

} // namespace qal
