#pragma once

namespace qal {

class Book;
struct Installation;

/// `czytaj_pliki`: offers to fetch the sounds when one is missing and the installation knows where from.
void offer_missing_sounds(const Installation& installation, const Book& book);

} // namespace qal
