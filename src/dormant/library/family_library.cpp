#include "dormant/library/family_library.h"

#include "platform/system/serial_port.h"
#include "platform/system/system_error.h"
#include "platform/values/error.h"

#include <algorithm>
#include <map>

namespace qal {
namespace {

bool is_speed_letter(QChar letter)
{
    return letter == u'R' || letter == u'T' || letter == u'M';
}

QChar at(const QString& text, qsizetype position)
{
    return position <= text.size() ? text[position - 1] : QChar();
}

bool is_x(QChar letter)
{
    return letter == u'x' || letter == u'X';
}

} // namespace

QString typ_ozn(const QString& code)
{
    if (at(code, 4) == u'/' && is_speed_letter(at(code, 7)))
        return "1";
    if (is_x(at(code, 3)) && at(code, 6) == u'.' && is_speed_letter(at(code, 9)))
        return "2";
    if (is_x(at(code, 3)) && at(code, 5) == u'.' && is_speed_letter(at(code, 8)))
        return "3";
    return {};
}

QString kat_fun(const QString& code)
{
    static const std::map<QString, QString> names{{"01", "Części przeglądowe"},
                                                  {"02", "Części eksploatacyjne"},
                                                  {"03", "Części mechaniczne"},
                                                  {"04", "Części blacharskie"},
                                                  {"05", "Akcesoria"},
                                                  {"06", "Opony"},
                                                  {"07", "Oleje"},
                                                  {"08", "Produkty warsztatowe"},
                                                  {"09", "Inne marki"},
                                                  {"00", "Inne"}};
    const auto found = names.find(code);
    return found == names.end() ? QString() : found->second;
}

bool check_rodzaj(const QString& kind, const std::array<int, 5>& counters)
{
    const qsizetype place = QString("ODCM").indexOf(kind.isEmpty() ? QChar() : kind[0]);
    return counters[size_t(place < 0 || kind.size() != 1 ? 4 : place)] != 0;
}

QString ko_wud(const QString& line)
{
    const qsizetype hash = line.indexOf(u'#');
    if (hash < 0)
        return {};
    const QString after = line.mid(hash + 1);
    if (at(after, 18) == u'#')
        return after.left(17);
    if (at(after, 11) == u'#')
        return after.left(10);
    return {};
}

QString first_of_group(std::span<const QString> codes, const QString& code)
{
    constexpr qsizetype group = 3;
    const auto found = std::ranges::find_if(codes, [&](const QString& candidate) {
        return !candidate.trimmed().isEmpty() && candidate.left(group) == code.left(group);
    });
    return found == codes.end() ? QString() : *found;
}

QString test_port(const QString& device, const std::function<void(const Error&)>& log)
{
    const auto failure = try_port(device);
    if (!failure)
        return "Ok";
    const QString words = system_error_words(*failure);
    log(Error(ErrorKind::io, "Nie można otworzyć portu: " + words, device, system_error_text(*failure)));
    return QString("Error %1. %2").arg(*failure).arg(words);
}

} // namespace qal
