#include "platform/system/serial_port.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qal {

std::optional<int> try_port(const QString& device)
{
    // Without O_NONBLOCK a serial line would wait here for its carrier.
    const int handle = ::open(device.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (handle < 0)
        return errno;
    ::close(handle);
    return std::nullopt;
}

} // namespace qal
