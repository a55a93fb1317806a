#pragma once

#include "support/ui/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qal {

/// The fixture of every test that works a window. One that overrides `TearDown` calls this one first.
class WindowTest : public ::testing::Test, public test::Driver {
protected:
    /// The windows go while the members of the derived fixture, which they may point to, still live.
    void TearDown() override { close_everything(); }
};

} // namespace qal
