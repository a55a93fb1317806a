/*
 * Switches between the caller's stack and a private one by means of ucontext. The constructor only
 * prepares the context; the first `resume` enters the body, and each `suspend` comes out behind
 * the swap in `resume`. A body that returns comes out at the same place.
 */
#include "support/ui/fiber.h"

#include <cstdint>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace qal::test {

namespace {

// 16 MiB, left uninitialised when allocated.
constexpr std::size_t stack_size = std::size_t{16} << 20;

// The address sanitizer has to be told which stack is in use.
#ifdef __SANITIZE_ADDRESS__
constexpr auto leaving_stack = __sanitizer_start_switch_fiber;
constexpr auto entered_stack = __sanitizer_finish_switch_fiber;
#else
void leaving_stack(void**, const void*, std::size_t) {}
void entered_stack(void*, const void**, std::size_t*) {}
#endif

} // namespace

Fiber::Fiber(std::function<void()> body)
    : body_(std::move(body)), stack_(std::make_unique_for_overwrite<char[]>(stack_size))
{
    // makecontext only alters a context that getcontext has filled in, so this comes first.
    getcontext(&inside_);
    inside_.uc_stack.ss_sp = stack_.get();
    inside_.uc_stack.ss_size = stack_size;
    // Where control goes when `enter` returns; without a link the whole thread would end.
    inside_.uc_link = &outside_;
    // makecontext passes only ints.
    const auto address = reinterpret_cast<std::uint64_t>(this);
    // The address travels as two halves of 32 bits, which `enter` joins again: 0x7f0012345678 goes
    // as 0x7f00 and 0x12345678. The object must therefore stay at its address.
    makecontext(&inside_, reinterpret_cast<void (*)()>(&Fiber::enter), 2, static_cast<unsigned>(address >> 32),
                static_cast<unsigned>(address));
}

void Fiber::resume()
{
    // A finished body has no frame left to return to.
    if (finished_)
        return;
    void* saved = nullptr;
    running_ = true;
    leaving_stack(&saved, stack_.get(), stack_size);
    swapcontext(&outside_, &inside_);
    entered_stack(saved, nullptr, nullptr);
    running_ = false;
}

void Fiber::suspend()
{
    void* saved = nullptr;
    leaving_stack(&saved, outer_stack_, outer_size_);
    swapcontext(&inside_, &outside_);
    entered_stack(saved, &outer_stack_, &outer_size_);
}

void Fiber::enter(unsigned high, unsigned low)
{
    auto& self = *reinterpret_cast<Fiber*>(std::uint64_t{high} << 32 | low);
    // The first entry does not come out of `suspend`, so the bounds of the outer stack are learnt
    // here.
    entered_stack(nullptr, &self.outer_stack_, &self.outer_size_);
    self.body_();
    self.finished_ = true;
    // The null tells the sanitizer that this stack is left for good.
    leaving_stack(nullptr, self.outer_stack_, self.outer_size_);
}

} // namespace qal::test
