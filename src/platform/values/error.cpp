/*
 * Builds an error and its displayable text.
 */
#include "platform/values/error.h"

namespace qal {

// what_ is declared last, so text() finds message_ and path_ already set.
Error::Error(ErrorKind kind, QString message, QString path, QString detail, std::source_location place)
    : kind_(kind), message_(std::move(message)), path_(std::move(path)), detail_(std::move(detail)), place_(place),
      what_(text().toUtf8())
{
}

QString Error::text() const
{
    return path_.isEmpty() ? message_ : message_ + "\n" + path_;
}

} // namespace qal
