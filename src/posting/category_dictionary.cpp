/*
 * Looks up, checks and stores categories, whose account can be a mask with question marks. Type,
 * mask and code together identify an entry, and the existence test, saving and removal share that
 * key. Saving does not repeat the checks, so they have to come before it.
 */
#include "posting/category_dictionary.h"

#include "platform/values/text.h"
#include "shell/categories.h"

namespace qal {
namespace {

Query<Kategor> same_key(const Book& book, const Kategor& category)
{
    return book.rows(kategor).key(category.typ, category.konto, category.kategoria);
}

/// The lookup widens an account from the right only, so it would never come upon any other mask.
bool is_open_to_the_end(const QString& mask)
{
    const QString segments = mask.left(3) + mask.mid(4, 4) + mask.mid(9);
    const qsizetype first = segments.indexOf(u'?');
    return first < 0 || segments.count(u'?') == segments.size() - first;
}

} // namespace

std::vector<Kategor> offered_categories(const Book& book, const CategoryKind& type, const Account& account)
{
    const Transaction reading = book.read();
    const QString mask = get_kat(book, type, account);
    return mask.isEmpty() ? std::vector<Kategor>() : book.rows(kategor).key(type, mask).all();
}

QString proposed_mask(const Account& account)
{
    const QString own = account.short_form();
    return own + QString(Account::none().text()).replace(u'0', u'?').mid(own.size());
}

Result<> check_category(const Kategor& category)
{
    // Padding first makes a symbol that is too short fail the same test as one with a space
    // inside.
    if (pad_right(category.konto, Account::length).contains(u' '))
        return nic_z_tego("Symbol konta nie może zawierać spacji...", &Kategor::konto);
    if (!is_open_to_the_end(category.konto))
        return nic_z_tego("Symbol konta po pierwszym znaku '?' nie może zawierać znaków innych niż '?'...",
                          &Kategor::konto);
    if (is_blank(category.kategoria))
        return nic_z_tego("Niezdefiniowany kod kategorii...", &Kategor::kategoria);
    if (is_blank(category.opis))
        return nic_z_tego("Niezdefiniowany opis kategorii...", &Kategor::opis);
    if (!category.typ.is_known())
        return nic_z_tego("Określ typ kategorii (1 lub 2)...", &Kategor::typ);
    return {};
}

bool category_exists(const Book& book, const Kategor& category)
{
    return same_key(book, category).exists();
}

void save_category(Book& book, const Kategor& category)
{
    Transaction transaction = book.write();
    // An update that reaches no row means the key is new, and only then is a row inserted. Both
    // steps share the transaction.
    if (book.set(same_key(book, category), &Kategor::opis, category.opis) == 0)
        book.insert(KATEGOR, category);
    transaction.commit();
}

void remove_category(Book& book, const Kategor& category)
{
    book.remove(same_key(book, category));
}

} // namespace qal
