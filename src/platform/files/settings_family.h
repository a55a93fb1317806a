#pragma once

#include <QString>

#include <array>

// A settings family declares its members once, in a list like a table's fields, and `QAL_SETTINGS` makes of it both
// the members and the `members` function that reads and writes them:
//
//     #define SCR_MEMBERS(MEMBER, MEMBER_AS) MEMBER(scr_h, int, 60) MEMBER(scr_w, int, 750) /* pixels */
//     #define OPST_MEMBERS(MEMBER, MEMBER_AS) MEMBER_AS(opst, "opst_%1", Texts<6>, "Faktura sprzedaży")
//
//     struct FrameGeometry {
//         static constexpr auto file_name = "SCR.MEM";
//         QAL_SETTINGS(SCR_MEMBERS)
//     };
//
// `MEMBER(name, Type, initial...)` is kept under its own name, an array as members numbered from 1 after that name:
// `scr_h`, or `dks_n1` to `dks_n17`. `MEMBER_AS(name, form, Type, initial...)` says how where the file does otherwise:
// under another key (for an array a pattern, "%1" standing for the number), `numbered_from`, `switch_of`, `month_of`,
// or a function (SettingsMembers&, Type&) of the family's own for a member made of parts. A long list puts one member
// on a line, with a backslash, and its comment as /* */. A type must not contain a comma: `Texts<N>` and `Integers<N>`
// name the usual arrays. The members keep their order in the file, and the struct stays an aggregate.

#define QAL_SETTINGS(MEMBERS)                              \
    MEMBERS(QAL_SETTINGS_DECLARE, QAL_SETTINGS_DECLARE_AS) \
    template <class Members>                               \
    void members(Members& member)                          \
    {                                                      \
        MEMBERS(QAL_SETTINGS_LIST, QAL_SETTINGS_LIST_AS)   \
    }

#define QAL_SETTINGS_DECLARE(name, Type, ...) Type name{__VA_ARGS__};
#define QAL_SETTINGS_DECLARE_AS(name, form, Type, ...) Type name{__VA_ARGS__};
#define QAL_SETTINGS_LIST(name, ...) member.list(#name, name);
#define QAL_SETTINGS_LIST_AS(name, form, ...) member.list(#name, name, form);

namespace qal {

/// Numbered texts of a family.
template <size_t Count>
using Texts = std::array<QString, Count>;
/// Numbered integers of a family.
template <size_t Count>
using Integers = std::array<int, Count>;

/// Numbered members whose numbers start elsewhere or are padded with zeros.
struct NumberedKeys {
    const char* pattern; ///< "%1" stands for the number
    int first = 1;
    int digits = 1;
};

constexpr NumberedKeys numbered_from(int first, const char* pattern, int digits = 1)
{
    return {pattern, first, digits};
}

/// A switch that its file keeps as one of two texts; any text but `on` reads as off.
struct SwitchTexts {
    const char* on;
    const char* off;
    const char* key = nullptr; ///< null: the member's name
};

constexpr SwitchTexts switch_of(const char* on, const char* off, const char* key = nullptr)
{
    return {on, off, key};
}

/// A month kept as two integers.
struct MonthKeys {
    const char* month;
    const char* year;
};

constexpr MonthKeys month_of(const char* month, const char* year)
{
    return {month, year};
}

} // namespace qal
