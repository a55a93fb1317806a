/*
 * Converts named values to the text of a settings file and back. `literal_of` writes each value in
 * a form from which `value_of` tells its type again, and `parse` takes a file whole or not at all:
 * one bad entry makes it unreadable. `write_settings_values` relies on that verdict to keep a copy
 * of such a file before replacing it. `SettingsMembers::exchange` joins these values to the
 * members of a family, in either direction.
 */
#include "platform/files/settings.h"

#include "platform/files/files.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace qal {
namespace {

// `parse` refuses a text that does not begin with this, so a change here makes the files already
// written unreadable.
constexpr auto title = "# Orvane-QAL settings";
// Zeros keep the shape of a date, by which `value_of` recognises the type even when there is no
// date.
constexpr auto empty_date = "0000-00-00";
constexpr auto empty_time = "0000-00-00T00:00:00";

QString literal_of(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return '"' + QString(*text).replace("\"", "\"\"") + '"';
    if (const auto* date = std::get_if<Date>(&value))
        return date->is_empty() ? empty_date : date->iso();
    if (const auto* time = std::get_if<DateTime>(&value))
        return time->is_empty() ? empty_time : time->iso();
    if (const auto* logical = std::get_if<bool>(&value))
        return *logical ? "true" : "false";
    return as_text(value);
}

std::optional<Value> value_of(const QString& literal)
{
    static const QRegularExpression date(R"(^\d{4}-\d\d-\d\d(T\d\d:\d\d:\d\d)?$)");
    static const QRegularExpression number(R"(^-?\d{1,14}(?:\.(\d{1,9}))?$)");

    // Tested first, so that "true" or "12" in quotes stays a text. The pattern in `parse` has made
    // sure of the closing quote.
    if (literal.startsWith('"'))
        return literal.mid(1).chopped(1).replace("\"\"", "\"");
    if (literal == "true" || literal == "false")
        return literal == "true";
    if (const auto match = date.match(literal); match.hasMatch())
        return match.hasCaptured(1) ? Value(DateTime::parse(literal)) : Value(Date::parse(literal));
    // The digits after the point set the decimal places: 12.25 is parsed with 2, and 12, where the
    // group captures nothing, with 0.
    if (const auto match = number.match(literal); match.hasMatch())
        return parse_number(literal, int(match.capturedLength(1)));
    return std::nullopt;
}

std::optional<SettingsValues> parse(const QByteArray& content)
{
    // `\G` ties each match to where the last one ended, so stray text fails instead of being
    // skipped. The possessive `++` and `*+` keep a doubled quote from being split again to end the
    // text early. A quoted text may run over several lines; a bare value holds no space or quote.
    static const QRegularExpression entry(
        R"re(\G\s*(?:#[^\n]*|(\w+) *= *("(?:[^"]++|"")*+"|[^\s"]+)[ \t\r]*(?=\n|$)|\z))re");

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(content);
    if (utf8.hasError() || !text.startsWith(title))
        return std::nullopt;

    SettingsValues values;
    for (qsizetype at = 0; at < text.size();) {
        const auto match = entry.match(text, at);
        if (!match.hasMatch())
            return std::nullopt;
        at = match.capturedEnd();
        // A comment, the title line among them, or the blank end of the file.
        if (!match.hasCaptured(1))
            continue;
        auto value = value_of(match.captured(2));
        if (!value)
            return std::nullopt;
        values.emplace_back(match.captured(1), std::move(*value));
    }
    return values;
}

/// Copies rather than renames, so that other copies of the program never find the name gone.
void set_aside(const QString& path)
{
    // Takes the first free name, "x.unreadable", then "x.unreadable2", so that copies kept earlier
    // are not replaced.
    QString spare = path + ".unreadable";
    for (int number = 2; file_exists(spare); ++number)
        spare = path + ".unreadable" + QString::number(number);
    copy_file(path, spare);
}

} // namespace

std::optional<SettingsValues> read_settings_values(const QString& path)
{
    // A file that exists but cannot be read throws, which also stops `write_settings_values`
    // before it replaces anything.
    return file_exists(path) ? parse(read_file(path)) : std::nullopt;
}

QByteArray settings_file(const SettingsValues& values)
{
    QString text = QString(title) + '\n';
    for (const auto& [name, value] : values)
        text += name + " = " + literal_of(value) + '\n';
    return text.toUtf8();
}

void write_settings_values(const QString& path, const SettingsValues& values)
{
    const QByteArray content = settings_file(values);
    if (file_exists(path)) {
        // A file that says the same already is left alone: rewriting it would wait for the disk for nothing.
        if (QFile file(path);
            file.open(QIODevice::ReadOnly) && file.size() == content.size() && file.readAll() == content)
            return;
        // Comes before the replacement: if the copy fails, its error leaves the old file in place.
        if (!read_settings_values(path))
            set_aside(path);
    }
    replace_file(path, content);
}

const Value* SettingsMembers::exchange(const QString& name, Value current)
{
    // Without stored values the object is collecting, and null tells the caller to leave the
    // member alone. Otherwise `current` only shows the type expected: a quoted "12" is not given
    // to a member that holds a number, which keeps its value. The pointer returned leads into
    // `stored_`.
    if (!stored_) {
        collected_.emplace_back(name, std::move(current));
        return nullptr;
    }
    const auto found = stored_->find(name);
    return found != stored_->end() && found->second.index() == current.index() ? &found->second : nullptr;
}

} // namespace qal
