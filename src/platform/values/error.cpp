#include "platform/values/error.h"

namespace qal {

Error::Error(ErrorKind kind, QString message, QString path, std::source_location place)
    : kind_(kind), message_(std::move(message)), path_(std::move(path)), place_(place), what_(text().toUtf8())
{
}

QString Error::text() const
{
    return path_.isEmpty() ? message_ : message_ + "\n" + path_;
}

} // namespace qal
