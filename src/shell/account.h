#pragma once

#include "platform/values/code.h"

#include <QString>
#include <QStringView>

#include <compare>
#include <functional>
#include <optional>
#include <vector>

namespace qal {

/// An account number SSS-AAAA-BBBBBB. Any stored text is accepted, as damaged numbers must be shown and repaired.
class Account {
public:
    /// The length of a whole number.
    static constexpr int length = 15;

    /// The empty number of a blank field; not the same as `none()`.
    Account() = default;
    /// Wraps a text as a table keeps it: cut to the field's width, without trailing blanks.
    explicit Account(QString text);
    /// Joins the three segments, each padded with blanks to its width.
    static Account from_segments(const QString& synthetic, const QString& first = "0000",
                                 const QString& second = "000000");
    /// "000-0000-000000", which stands for no account.
    static Account none();

    /// The number as stored.
    const QString& text() const { return text_; }
    /// True for a blank field.
    bool is_empty() const { return text_.isEmpty(); }
    /// True for "000-0000-000000".
    bool is_none() const;
    /// True when the number has all 15 characters, both dashes and no blank.
    bool is_well_formed() const;

    /// SSS, the synthetic segment.
    QString synthetic() const;
    /// AAAA, the first analytic segment; "0000" when the level is not used.
    QString first_analytic() const;
    /// BBBBBB, the second analytic segment; "000000" when the level is not used.
    QString second_analytic() const;

    /// 1 for a synthetic account, 2 for a first and 3 for a second analytic one.
    int level() const;
    /// The number without its unused levels (SSS, SSS-AAAA or all of it); every sub-account begins with it.
    QString short_form() const;
    /// The account SSS-0000-000000.
    Account synthetic_account() const;
    /// The account SSS-AAAA-000000.
    Account first_analytic_account() const;
    /// The accounts that carry this one's sums, the nearer first; none for a synthetic account.
    std::vector<Account> parents() const;
    /// True when `other` is a sub-account of this one, at any depth.
    bool is_parent_of(const Account& other) const;

    friend bool operator==(const Account&, const Account&) = default;
    /// The order of the chart: by character code, so a parent stands just before its sub-accounts.
    friend std::strong_ordering operator<=>(const Account& left, const Account& right)
    {
        return left.text_.compare(right.text_) <=> 0;
    }

private:
    QString text_;
};

/// The level of an account: 1, 2 or 3.
inline int levelk(const Account& account)
{
    return account.level();
}

/// Lets an account be the key of a Qt hash.
size_t qHash(const Account& account, size_t seed = 0) noexcept;

/// The kind of an account, as `rodzaj` keeps it: "R" settlement, "M" quantity, "D" foreign currency, "W" profit and
/// loss, "X" other balance-sheet. Any other text is kept as it stands and means none of them.
class AccountKind : public Code<AccountKind, 1> {
public:
    enum Named : unsigned char { settlement, quantity, currency, result, other };

    using Code::Code;
    constexpr AccountKind(Named kind) : Code(std::u16string_view(u"RMDWX").substr(kind, 1)) {}

    /// The kind that the letter names; nothing for any other text, a blank one included.
    constexpr std::optional<Named> named() const
    {
        for (const Named kind : {settlement, quantity, currency, result, other})
            if (*this == kind)
                return kind;
        return std::nullopt;
    }
    /// Whether the account keeps a parallel entry beside the money: quantities ("M") or currency amounts ("D").
    constexpr bool has_parallel_entry() const { return *this == quantity || *this == currency; }
    /// Whether the account has a contractor's card: settlement ("R") and currency ("D") accounts.
    constexpr bool has_contractor() const { return *this == settlement || *this == currency; }
};

/// The side of a line: debit "WN" or credit "MA". A stored side keeps whatever its field holds, because a damaged one
/// must be shown and mended; what it means is read by name, never by comparing letters.
///
///     if (!line.strona.is_known())
///         return Refusal{"Błędna strona zapisu...", "Popraw stronę zapisu", &Dokum::strona};
///     sums += Sides::on(line.strona, line.kwota);
class Side : public Code<Side, 2> {
public:
    /// The two sides that a line is posted on: `Side::wn` and `Side::ma`.
    enum Posted : unsigned char { wn, ma };

    using Code::Code;
    constexpr Side(Posted side) : Code(side == wn ? u"WN" : u"MA") {}

    /// The one reading of a typed or stored side: "WN" or "MA" exactly, else nothing. Posting refuses a line without
    /// one, and the rebuild mends it.
    constexpr std::optional<Side> known() const
    {
        return *this == Side(wn) || *this == Side(ma) ? std::optional(*this) : std::nullopt;
    }
    constexpr bool is_known() const { return known().has_value(); }
    /// The side on which a line counts in a total, whatever its text: any but "WN" is credit. The rebuild writes it
    /// over a side that it does not know.
    constexpr Side counted() const { return *this == Side(wn) ? wn : ma; }
};

/// The other side; for a side not known, the other side of where it counts.
constexpr Side opposite(Side side)
{
    return side.counted() == Side::wn ? Side::ma : Side::wn;
}

/// The side's text, to join to other text.
inline QString side_text(Side side)
{
    return side.text();
}

} // namespace qal

template <>
struct std::hash<qal::Account> {
    size_t operator()(const qal::Account& account) const noexcept { return qHash(account); }
};
