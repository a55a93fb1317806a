#include "bench/memory.h"

#include <fstream>
#include <stdexcept>
#include <string>

// Linux keeps the peak for the whole process, threads that have ended included, unless it is told to forget it.

namespace qal::bench {

namespace {

qint64 status_kilobytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == name) {
            qint64 kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    throw std::runtime_error("the system does not tell " + name);
}

} // namespace

qint64 peak_kilobytes()
{
    return status_kilobytes("VmHWM:");
}

qint64 resident_kilobytes()
{
    return status_kilobytes("VmRSS:");
}

void forget_peak_memory()
{
    std::ofstream clear_refs("/proc/self/clear_refs");
    if (!(clear_refs << "5" << std::flush))
        throw std::runtime_error("the system does not forget the peak of memory");
}

} // namespace qal::bench
