#pragma once

#include <ucontext.h>

#include <functional>
#include <memory>

namespace qal::test {

/// A second stack on the same thread. Exactly one of the two sides runs at a time, so they share data freely.
class Fiber {
public:
    /// `body` starts at the first `resume` and must not throw.
    explicit Fiber(std::function<void()> body);

    /// From outside: runs the body until it calls `suspend` or ends.
    void resume();
    /// From inside: returns to the caller of `resume`.
    void suspend();
    /// Whether the caller is inside.
    bool running() const { return running_; }
    /// Whether the body has returned.
    bool finished() const { return finished_; }

private:
    static void enter(unsigned high, unsigned low);

    std::function<void()> body_;
    std::unique_ptr<char[]> stack_;
    ucontext_t inside_{};
    ucontext_t outside_{};
    const void* outer_stack_ = nullptr;
    std::size_t outer_size_ = 0;
    bool running_ = false;
    bool finished_ = false;
};

} // namespace qal::test
