#pragma once

#include "platform/ui/kit.h"
#include "shell/tables/documents.h"

// What the windows that edit a document's lines have in common.

namespace qal {

class Book;

/// The field `pole_strona`, in which "-" gives "WN" and "+" gives "MA".
ui::TextField* side_field();

/// A category field with the button of its picker, which F2, or Enter in the empty field, also opens.
class CategoryField {
public:
    /// `type` is "1" or "2".
    CategoryField(Book& book, const QString& type);
    CategoryField(const CategoryField&) = delete;

    /// Enables the field for an account that has categories of its type; for any other it is emptied.
    void offer_for(const Account& account);

    ui::TextField* const field;
    ui::Button* const button;

private:
    void pick();

    Book& book_;
    QString type_;
    Account account_;
};

/// The re-posting rule to apply to a line on this account: its only one, or the one that the user chooses.
std::optional<KsAut> choose_reposting_rule(Book& book, const Account& account);

} // namespace qal
