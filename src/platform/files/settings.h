#pragma once

#include "platform/files/paths.h"
#include "platform/files/settings_family.h"
#include "platform/values/date.h"
#include "platform/values/value.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

// A settings family is a struct with its defaults whose members are declared once, with `QAL_SETTINGS` (see
// settings_family.h). Its file is UTF-8 text: a title line, then `name = value` for each member. The form of a value
// gives its type: "text" (a quote doubled, everything else as it is), 12.25, 2025-03-14, 2025-03-14T09:05:00, true.

namespace qal {

/// The named values of a settings file, in the order in which they are written.
using SettingsValues = std::vector<std::pair<QString, Value>>;

/// The values of a settings file; nothing when it is missing or in a form that we cannot read.
std::optional<SettingsValues> read_settings_values(const QString& path);

/// Replaces a settings file. One that we cannot read is first kept beside it as NAME.unreadable.
void write_settings_values(const QString& path, const SettingsValues& values);
/// The bytes of a file holding `values`, for files that must be replaced together (see `replace_files`).
QByteArray settings_file(const SettingsValues& values);

template <class T>
inline constexpr bool is_array = false;
template <class T, size_t Count>
inline constexpr bool is_array<std::array<T, Count>> = true;

/// What a family lists its members to: it either sets them from a file's values or collects them for saving.
class SettingsMembers {
public:
    /// Collects.
    SettingsMembers() = default;
    /// Sets each member that `stored` holds with the right type.
    explicit SettingsMembers(const SettingsValues& stored) : stored_(std::in_place, stored.begin(), stored.end()) {}

    /// One member: a text, an integer, a Decimal, a Date, a DateTime or a bool.
    template <class T>
    void operator()(const QString& name, T& member)
    {
        if (const Value* value = exchange(name, to_value(member)); value && fits<T>(*value))
            member = value_as<T>(*value);
    }

    /// Members numbered from `first`. The number, padded with zeros to `digits`, takes the place of "%1" in `pattern`.
    template <class T, size_t Count>
    void numbered(const QString& pattern, std::array<T, Count>& members, int digits = 1, int first = 1)
    {
        for (size_t index = 0; index < Count; ++index)
            (*this)(pattern.arg(first + int(index), digits, 10, QChar('0')), members[index]);
    }

    /// A switch kept as one of two texts.
    void switched(const QString& name, bool& value, const char* on, const char* off)
    {
        QString text = value ? on : off;
        (*this)(name, text);
        value = text == on;
    }

    // What `QAL_SETTINGS` lists each member with: its name, the member and, for `MEMBER_AS`, the form of its entries.

    template <class T>
    void list(const char* name, T& value)
    {
        if constexpr (is_array<T>)
            numbered(QString(name) + "%1", value);
        else
            (*this)(name, value);
    }
    template <class T>
    void list(const char*, T& value, const char* key)
    {
        if constexpr (is_array<T>)
            numbered(key, value);
        else
            (*this)(key, value);
    }
    template <class T, size_t Count>
    void list(const char*, std::array<T, Count>& value, const NumberedKeys& keys)
    {
        numbered(keys.pattern, value, keys.digits, keys.first);
    }
    void list(const char* name, bool& value, const SwitchTexts& texts)
    {
        switched(texts.key ? texts.key : name, value, texts.on, texts.off);
    }
    void list(const char*, Month& value, const MonthKeys& keys)
    {
        (*this)(keys.month, value.month);
        (*this)(keys.year, value.year);
    }
    template <class T, std::invocable<SettingsMembers&, T&> Form>
    void list(const char*, T& value, const Form& form)
    {
        form(*this, value);
    }

    /// The members listed so far, when collecting.
    const SettingsValues& collected() const { return collected_; }

private:
    const Value* exchange(const QString& name, Value current);

    template <class T>
    static bool fits(const Value& value)
    {
        if constexpr (std::same_as<T, int>)
            return std::in_range<int>(as_number(value, 0).units);
        return true;
    }

    std::optional<std::map<QString, Value>> stored_;
    SettingsValues collected_;
};

/// Sets the members that the file holds and leaves the others. False when the file is missing or unreadable.
template <class Family>
bool restore_settings_file(const QString& path, Family& family)
{
    const auto values = read_settings_values(path);
    if (values) {
        SettingsMembers members(*values);
        family.members(members);
    }
    return values.has_value();
}

/// Replaces the file with the whole family.
template <class Family>
void save_settings_file(const QString& path, Family family)
{
    SettingsMembers members;
    family.members(members);
    write_settings_values(path, members.collected());
}

/// The bytes of a file holding the whole family.
template <class Family>
QByteArray settings_file(Family family)
{
    SettingsMembers members;
    family.members(members);
    return settings_file(members.collected());
}

/// Where the family's own file lies in `folder`.
template <class Family>
QString settings_path(const QString& folder)
{
    return path_in(folder, Family::file_name);
}

/// Reads the family's file in `folder` over the values in force, as an editor does before it changes any; a missing
/// or unreadable file leaves them.
template <class Family>
Family& restore_settings(const QString& folder, Family& family)
{
    restore_settings_file(settings_path<Family>(folder), family);
    return family;
}

/// The family from its file in `folder`; nothing when the file is missing or unreadable.
template <class Family>
std::optional<Family> find_settings(const QString& folder, Family defaults = {})
{
    if (!restore_settings_file(settings_path<Family>(folder), defaults))
        return std::nullopt;
    return defaults;
}

/// The family from its file in `folder`, or its defaults.
template <class Family>
Family load_settings(const QString& folder, Family defaults = {})
{
    restore_settings_file(settings_path<Family>(folder), defaults);
    return defaults;
}

/// Replaces the family's file in `folder`.
template <class Family>
void save_settings(const QString& folder, const Family& family)
{
    save_settings_file(settings_path<Family>(folder), family);
}

/// As `load_settings`, but a missing file is created from the defaults.
template <class Family>
Family load_or_create_settings(const QString& folder, Family defaults = {})
{
    if (!restore_settings_file(settings_path<Family>(folder), defaults))
        save_settings(folder, defaults);
    return defaults;
}

} // namespace qal
