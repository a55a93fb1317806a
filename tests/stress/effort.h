#pragma once

#include <QtGlobal>
#include <random>

// The stress tests are short in ./test; ./stress makes them long through the environment.

namespace qal::stress {

/// How often to do a thing: `brief` times, or as often as the environment variable says.
inline int rounds(const char* variable, int brief)
{
    const int wanted = qEnvironmentVariableIntValue(variable);
    return wanted > 0 ? wanted : brief;
}

/// The random choices of a test. They follow from QAL_STRESS_SEED alone, so a run can be repeated.
class Dice {
public:
    /// Each `stream` makes other choices from the same seed.
    explicit Dice(int stream = 0)
    {
        std::seed_seq seed{qEnvironmentVariableIntValue("QAL_STRESS_SEED"), stream};
        engine_.seed(seed);
    }

    /// A number from 0 to `choices` - 1.
    int below(qint64 choices) { return int(engine_() % std::max<qint64>(choices, 1)); }

    /// One of the items.
    template <class Items>
    const auto& pick(const Items& items)
    {
        return items[below(std::ssize(items))];
    }

private:
    std::mt19937 engine_;
};

} // namespace qal::stress
