#pragma once

#include "shell/book.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal {

/// Makes the folder and in it an empty book with all tables and tags, and opens that shared.
Book new_book(const QString& folder, Month active);

/// For tests of rules: a real, empty book of 2025 in a temporary working root, with March as its active month.
class BookTest : public testing::Test {
protected:
    QTemporaryDir root;
    Book book = new_book(root.filePath("2025"), {2025, 3});
};

} // namespace qal
