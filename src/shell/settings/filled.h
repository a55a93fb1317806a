#pragma once

#include <QString>

#include <algorithm>
#include <array>

namespace qal {

/// Numbered members that begin with the `first` texts and hold `rest` from there on.
template <size_t Count>
std::array<QString, Count> filled(std::initializer_list<const char*> first, const char* rest)
{
    std::array<QString, Count> texts;
    texts.fill(rest);
    std::copy(first.begin(), first.end(), texts.begin());
    return texts;
}

} // namespace qal
