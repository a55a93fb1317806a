#pragma once

#include "platform/files/files.h"
#include "platform/values/error.h"
#include "support/outside.h"
#include "support/values.h"

namespace qal {

/// A test with an empty folder of its own.
class FolderTest : public testing::Test {
protected:
    QString folder() const { return folder_.path(); }
    QString at(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

/// Matches a callable that throws an Error of this kind about this path.
inline auto FailsWith(ErrorKind kind, const QString& path)
{
    return testing::Throws<Error>(
        testing::AllOf(testing::Property(&Error::kind, kind), testing::Property(&Error::path, path)));
}

} // namespace qal
