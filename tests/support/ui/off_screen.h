#pragma once

#include <QTemporaryDir>

namespace qal::test {

/// Gives the application that is made after it a screen of 1366x768 which nobody sees.
class OffScreen {
public:
    OffScreen();

private:
    const QTemporaryDir settings_;
};

} // namespace qal::test
