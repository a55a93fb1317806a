#include "platform/system/raw_printer.h"

#include "platform/system/program.h"

#include <QFile>

namespace qal {
namespace {

constexpr std::chrono::seconds queue_patience{30};

bool write_to_device(const QString& path, const QByteArray& bytes)
{
    // A device is never made, truncated or replaced: it is written as it is, like a port.
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered | QIODevice::ExistingOnly))
        return false;
    return device.write(bytes) == bytes.size() && device.flush();
}

} // namespace

bool write_raw_to_printer(const QString& name, const QByteArray& bytes)
{
    const QString printer = name.trimmed();
    if (printer.isEmpty())
        return false;
    if (printer.startsWith(u'/'))
        return write_to_device(printer, bytes);
    const ProgramRun run = run_program({"lp", {"-s", "-d", printer, "-o", "raw", "--"}, {}, bytes}, queue_patience);
    return run.succeeded();
}

} // namespace qal
