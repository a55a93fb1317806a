#pragma once

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace qal {

/// How many parts of a long read to run side by side: one a core, and no more than `most`, since beyond a few the
/// disk and the memory bus are the limit.
inline int parts_for_cores(int most)
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, most);
}

/// Runs `work(part)` for the parts 0 to `parts` - 1 at once, each on a thread of its own, and gives their results in
/// the order of the parts. The calling thread meanwhile calls `waiting` every twentieth of a second, so that it can
/// tell how far the work has come. A part's failure is thrown once every part has ended; so is one of `waiting`.
/// The work must touch nothing that another part or the calling thread uses: each part opens what it reads.
template <class Work>
auto side_by_side(int parts, Work work, const std::function<void()>& waiting = {})
{
    using Result = std::invoke_result_t<Work&, int>;
    std::vector<std::future<Result>> running;
    running.reserve(size_t(parts));
    for (int part = 0; part < parts; ++part)
        running.push_back(std::async(std::launch::async, work, part));

    std::exception_ptr failure;
    try {
        for (const std::future<Result>& part : running) {
            while (part.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
                if (waiting)
                    waiting();
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    std::vector<Result> results;
    results.reserve(size_t(parts));
    for (std::future<Result>& part : running) {
        part.wait();
        try {
            results.push_back(part.get());
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    return results;
}

} // namespace qal
