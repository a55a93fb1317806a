#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <compare>
#include <concepts>
#include <string_view>

namespace qal {

/// A code of one or a few letters, as a short field keeps it. Any stored text is kept, cut to the field's width and
/// without trailing blanks, so that a damaged code is shown and written back as it was. A type made from it names
/// what its letters mean, and the code reads the letters in one place only:
///
///     class SettledMark : public Code<SettledMark, 1> {
///     public:
///         enum Named : unsigned char { settled };
///         using Code::Code;
///         constexpr SettledMark(Named) : Code(u"R") {}
///         constexpr bool is_settled() const { return *this == settled; }
///     };
///
/// A text converts to a code and a code to its text, so that a code is typed, shown and written as its letters. A
/// code never equals a bare text: it is compared with its type's named values, or read through its named readings, so
/// that the letters stay inside the type and a test of letters elsewhere does not compile.
template <class Self, int Width>
class Code {
public:
    static constexpr int width = Width;

    /// The blank code.
    constexpr Code() = default;
    /// Wraps a text as a table keeps it.
    Code(const QString& text)
    {
        qsizetype size = std::min<qsizetype>(text.size(), Width);
        while (size > 0 && text[size - 1] == u' ')
            --size;
        std::copy_n(text.utf16(), size, letters_.begin());
    }
    Code(const char* text) : Code(QString::fromUtf8(text)) {}
    /// Reads a stored text from UTF-8 bytes without making a QString on the way.
    static Self from_utf8(std::string_view bytes)
    {
        const auto plain = [](char byte) { return byte != 0 && static_cast<unsigned char>(byte) < 0x80; };
        if (std::ranges::all_of(bytes, plain)) {
            Self code;
            const size_t size = bytes.substr(0, Width).find_last_not_of(' ') + 1;
            std::copy_n(bytes.begin(), size, code.letters_.begin());
            return code;
        }
        return Self(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
    }

    /// The letters as stored.
    QString text() const { return QString(reinterpret_cast<const QChar*>(letters_.data()), size()); }
    operator QString() const { return text(); }
    constexpr bool is_empty() const { return letters_[0] == 0; }

    friend constexpr bool operator==(const Self& left, const Self& right) { return left.letters_ == right.letters_; }
    /// No comparison with a text of any kind, in either order: say what the letters mean instead.
    template <class Text>
    requires(!std::derived_from<Text, Code> &&
             (std::convertible_to<const Text&, QString> || std::convertible_to<const Text&, QStringView>)) friend bool
    operator==(const Self&, const Text&) = delete;
    /// By character code, as the stored texts sort.
    friend constexpr std::strong_ordering operator<=>(const Self& left, const Self& right)
    {
        return left.letters_ <=> right.letters_;
    }

protected:
    /// A code of letters known when compiling, for the named values of a type.
    constexpr explicit Code(std::u16string_view letters) { std::ranges::copy(letters, letters_.begin()); }
    /// The same from plain ASCII letters, so that a type's table of letters can also name a tag's condition.
    constexpr explicit Code(std::string_view letters) { std::ranges::copy(letters, letters_.begin()); }

private:
    constexpr qsizetype size() const { return std::ranges::find(letters_, u'\0') - letters_.begin(); }

    std::array<char16_t, Width> letters_{}; ///< blank after the last letter
};

} // namespace qal
