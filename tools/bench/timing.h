#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace qal::bench {

/// Every figure is time on the wall, so that waiting for the disk counts.
using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double, std::milli>;

/// How long `work` takes.
template <class Work>
Duration timed(Work work)
{
    const auto start = Stopwatch::now();
    work();
    return Stopwatch::now() - start;
}

/// The middle one of an odd count of times.
inline Duration median(std::vector<Duration> times)
{
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

/// The median of what `run` returns in so many runs.
template <class Run>
Duration median_of(int runs, Run run)
{
    std::vector<Duration> times(runs);
    std::ranges::generate(times, run);
    return median(times);
}

} // namespace qal::bench
