#pragma once

#include "support/outside.h"

namespace qal {

/// A source file that the tests keep, written by another program: "faktury_typ1.xls".
inline QString source_sample(const QString& name)
{
    return test_sample("exchange/samples/sources/" + name);
}

} // namespace qal
