#include "exchange/bank/mt940.h"

#include "exchange/bank/matching.h"
#include "platform/values/code_page.h"
#include "platform/values/decimal.h"
#include "platform/values/error.h"

#include <algorithm>

namespace qal {
namespace {

/// The width of a line as a statement line keeps it.
constexpr int line_width = 250;
/// The widest amount that the format writes, its comma included.
constexpr int amount_width = 15;

bool is_digit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool is_letter(QChar character)
{
    return (character >= u'A' && character <= u'Z') || (character >= u'a' && character <= u'z');
}

bool all_digits(QStringView text)
{
    return std::ranges::all_of(text, is_digit);
}

/// A text for a message, with its control characters made visible: a NUL would otherwise end the message shown.
QString shown(QStringView text)
{
    QString visible;
    for (const QChar character : text)
        visible += character.unicode() < 0x20 ? QString("\\x%1").arg(character.unicode(), 2, 16, QChar(u'0'))
                                              : QString(character);
    return visible;
}

/// An amount as the format writes it: digits, at most one decimal comma and at most two digits after it, 15 characters
/// at most. Nothing for any other text: read up to its first odd character, "1 250,00" would book 1.00.
std::optional<Amount> written_amount(QStringView text)
{
    const qsizetype comma = text.indexOf(u',');
    const QStringView units = comma < 0 ? text : text.first(comma);
    const QStringView grosze = comma < 0 ? QStringView() : text.sliced(comma + 1);
    if (text.size() > amount_width || units.isEmpty() || !all_digits(units) || !all_digits(grosze) || grosze.size() > 2)
        return std::nullopt;
    // Fifteen digits at most fit, so the number is always read.
    return Amount(*parse_number(text.toString().replace(u',', u'.'), Amount::places));
}

QString not_an_amount(QStringView what, QStringView text)
{
    return QString("%1 \"%2\" nie jest kwotą: kwota to cyfry z najwyżej jednym przecinkiem i najwyżej dwiema cyframi "
                   "po nim, razem najwyżej %3 znaków")
        .arg(what, shown(text))
        .arg(amount_width);
}

/// A balance of the head or the foot: "D" at character 6 makes it negative, the currency's three letters stand at
/// 13 to 15 and the amount from 16 to the end. Without the currency the amount would begin within the date.
Result<Amount, QString> balance(QStringView line, QStringView what)
{
    const QStringView currency = line.mid(12, 3);
    if (currency.size() != 3 || !std::ranges::all_of(currency, is_letter))
        return QString("%1 nie ma trzyliterowego kodu waluty w znakach 13 do 15, lecz \"%2\"")
            .arg(what, shown(currency));
    const auto amount = written_amount(line.mid(15));
    if (!amount)
        return not_an_amount(what, line.mid(15));
    return line.mid(5, 1) == u"D" ? -*amount : *amount;
}

/// The statement account after ":25:": an optional "/" and two optional letters of the country come before the 26
/// digits, so ":25:PL…", ":25:/PL…" and ":25:" with the bare digits give the same account. Any other text keeps the
/// characters 7 to 32 of the line.
QString statement_account(QStringView line)
{
    QStringView account = line.mid(4);
    const bool slash = account.startsWith(u'/');
    if (slash)
        account = account.mid(1);
    if (account.size() >= 2 && is_letter(account[0]) && is_letter(account[1]))
        return account.mid(2, 26).toString();
    if (slash || (account.size() >= 26 && all_digits(account.first(26))))
        return account.left(26).toString();
    return line.mid(6, 26).toString();
}

/// The start of a ":61:" tag that the file was cut within, or a damaged one: no line of a field may begin with a
/// colon, so such a line is no description, and taking it as one would lose the transaction.
bool broken_transaction_tag(QStringView text)
{
    return text == u":" || text == u":6" || (text.startsWith(u":61") && !text.startsWith(u":61:"));
}

/// Whether the difference that the review shows for the line can be worked out: a forged file may bring balances
/// and totals that add up beyond what an amount holds.
bool fits(const StatementLine& line)
{
    try {
        (void)line.difference();
        return true;
    } catch (const Error& error) {
        if (error.kind() != ErrorKind::overflow)
            throw;
        return false;
    }
}

/// The text of an MT940 file, one line at a time, with the statement being read.
class Mt940Reader {
public:
    Mt940Reader(const InputFile& file, const BankSettings& settings) : file_(file), settings_(settings)
    {
        const CodePage page = mt940_code_page(file.bytes);
        for (const InputLine& line : lines_of(file))
            lines_.push_back({line.number, decode(line.bytes, page).trimmed()});
    }

    Read<std::vector<StatementLine>> read()
    {
        while (next_ < lines_.size()) {
            const Line& line = lines_[next_++];
            if (line.text.startsWith(u'\x01')) {
                skipping_ = false;
                if (auto fault = statement())
                    return *fault;
            } else if (skipping_) {
                // The closing balance ends a skipped account's statement as it ends any other.
                skipping_ = !line.text.startsWith(u":62F:");
            } else if (line.text.startsWith(u":61:")) {
                // A transaction outside every statement, such as one of a statement whose start the bank left out,
                // would be money missing from the books without a word.
                return fault(line, "transakcja stoi poza wyciągiem: przed nią nie ma wiersza z bajtem 0x01 (SOH) i "
                                   "nagłówka wyciągu albo jest po saldzie końcowym :62F:");
            }
        }
        // Without the mark the file may be of another format altogether, and an empty list would only say so at the
        // end, as lines that reached no posting.
        if (ordinal_ == 0)
            return Unreadable::at(file_, FilePart::file, 0,
                                  "Plik nie zawiera żadnego wyciągu MT940: wyciąg zaczyna się wierszem, którego "
                                  "pierwszym znakiem jest bajt 0x01 (SOH), a w tym pliku nie ma takiego wiersza");
        return std::move(found_);
    }

private:
    struct Line {
        qint64 number;
        QString text;
    };

    /// Reads the statement whose start was the line before `next_`.
    std::optional<Unreadable> statement()
    {
        ++ordinal_;
        StatementLine head;
        const Line* date = head_line(u":20:");
        const Line* account = date ? head_line(u":25:") : nullptr;
        if (!account)
            return broken(":20:, :25:");
        head.bank = statement_account(account->text);
        const OwnAccount own = own_account(settings_, head.bank);
        if (own.skipped) {
            skipping_ = true;
            return std::nullopt;
        }
        head.pozycja = ++position_;
        const QString digits = date->text.mid(6, 6);
        head.data = digits.size() == 6 ? Date::parse(QString("20" + digits)) : Date();
        if (head.data.is_empty())
            return fault(*date, "wyciąg nie ma poprawnej daty (rrmmdd w znakach 7 do 12)");

        const Line* number = head_line(u":28C:");
        const Line* opening = number ? head_line(u":60F:") : nullptr;
        if (!opening)
            return broken(":28C:, :60F:");
        head.numer = QString("%1  (%2)").arg(number->text.mid(5, 10).trimmed()).arg(ordinal_).left(12);
        const auto saldo_p = balance(opening->text, u"saldo początkowe");
        if (!saldo_p)
            return fault(*opening, saldo_p.refusal());
        head.saldo_p = *saldo_p;
        head.konto_b = own.konto;
        head.symbol = own.symbol;
        return transactions(head);
    }

    /// The next line when it begins with `tag`.
    const Line* head_line(QStringView tag)
    {
        if (next_ >= lines_.size() || !lines_[next_].text.startsWith(tag))
            return nullptr;
        return &lines_[next_++];
    }

    std::optional<Unreadable> broken(const QString& tags)
    {
        const Line& at = next_ < lines_.size() ? lines_[next_] : lines_.back();
        return fault(at, QString("nagłówek wyciągu nie ma pól %1 w tym porządku").arg(tags));
    }

    Unreadable fault(const Line& line, const QString& reason) const
    {
        return Unreadable::at(file_, FilePart::line, line.number, reason);
    }

    /// The transactions of a statement up to its ":62F:" or the end of the file.
    std::optional<Unreadable> transactions(const StatementLine& head)
    {
        const size_t first = found_.size();
        std::optional<StatementLine> open;
        Amount inflows;
        Amount outflows;
        QString* gathering = nullptr;
        const auto close = [&]() -> std::optional<Unreadable> {
            if (!open)
                return std::nullopt;
            auto made = completed(*std::exchange(open, std::nullopt));
            if (!made)
                return made.refusal();
            try {
                (made->str_b == Side::wn ? inflows : outflows) += made->kwota;
            } catch (const Error& error) {
                if (error.kind() != ErrorKind::overflow)
                    throw;
                return Unreadable::at(file_, FilePart::line, made->line, "obroty wyciągu przekraczają zakres kwoty");
            }
            made->obr_wn = inflows;
            made->obr_ma = outflows;
            if (!fits(*made))
                return Unreadable::at(file_, FilePart::line, made->line, "obroty wyciągu przekraczają zakres kwoty");
            found_.push_back(std::move(*made));
            return std::nullopt;
        };

        for (; next_ < lines_.size(); ++next_) {
            const Line& line = lines_[next_];
            if (line.text.startsWith(u'\x01'))
                return fault(line, "wyciąg nie kończy się polem :62F:");
            if (line.text.startsWith(u":62F:")) {
                const auto saldo_k = balance(line.text, u"saldo końcowe");
                if (!saldo_k)
                    return fault(line, saldo_k.refusal());
                if (auto failed = close())
                    return failed;
                for (size_t index = first; index < found_.size(); ++index) {
                    found_[index].saldo_k = *saldo_k;
                    if (!fits(found_[index]))
                        return fault(line, "różnica między saldami a obrotami wyciągu przekracza zakres kwoty");
                }
                ++next_;
                return std::nullopt;
            }
            if (broken_transaction_tag(line.text))
                return fault(line, QString("pole :61: jest urwane albo uszkodzone: \"%1\"").arg(shown(line.text)));
            if (line.text.startsWith(u":61:")) {
                if (auto failed = close())
                    return failed;
                open = head;
                open->line = line.number;
                open->linia1 = line.text.mid(4);
                gathering = &open->linia2;
            } else if (!open) {
                // What a bank writes between the head and the first transaction posts nothing.
            } else if (line.text.startsWith(u":86:")) {
                gathering = &open->linia3;
                *gathering += line.text.mid(4);
            } else {
                *gathering += line.text;
            }
        }
        return close();
    }

    /// A gathered transaction with the posting that the settings propose.
    Result<StatementLine, Unreadable> completed(StatementLine line) const
    {
        const auto amount = transaction_amount(line.linia1);
        if (!amount)
            return Unreadable::at(file_, FilePart::line, line.line, amount.refusal());
        line.kwota = amount->kwota;
        line.str_b = amount->bank_side;
        line.str_k = opposite(amount->bank_side);
        line.konto = counter_account(settings_, line.linia3.left(3));
        line.opis_1 = rewritten_description(settings_, line.linia3).left(50);
        line.opis_2 = rewritten_description(settings_, line.linia2).left(50);
        line.opis_3 = line.linia1.left(50);
        for (QString* text : {&line.linia1, &line.linia2, &line.linia3})
            text->truncate(line_width);
        return line;
    }

    const InputFile& file_;
    const BankSettings& settings_;
    std::vector<Line> lines_;
    size_t next_ = 0;
    int ordinal_ = 0;
    int position_ = 0;
    bool skipping_ = false; ///< within a statement of a skipped account, up to its ":62F:": its lines are not read
    std::vector<StatementLine> found_;
};

} // namespace

CodePage mt940_code_page(QByteArrayView bytes)
{
    constexpr std::array<uchar, 6> iso_letters{0xA1, 0xB1, 0xA6, 0xB6, 0xAC, 0xBC}; // Ą ą Ś ś Ź ź
    bool iso_letter = false;
    for (const uchar byte : bytes) {
        if (byte >= 0x80 && byte <= 0x9F)
            return CodePage::windows_1250;
        iso_letter = iso_letter || std::ranges::find(iso_letters, byte) != iso_letters.end();
    }
    return iso_letter ? CodePage::iso_8859_2 : CodePage::windows_1250;
}

QStringList mt940_lines(const InputFile& file)
{
    const CodePage page = mt940_code_page(file.bytes);
    QStringList lines;
    for (const InputLine& line : lines_of(file))
        lines << decode(line.bytes, page).left(line_width);
    return lines;
}

Read<std::vector<StatementLine>> read_mt940(const InputFile& file, const BankSettings& settings)
{
    return Mt940Reader(file, settings).read();
}

Result<TransactionAmount, QString> transaction_amount(QStringView text)
{
    const auto digits = [&](qsizetype from, qsizetype count) {
        return text.size() >= from + count && all_digits(text.mid(from, count));
    };
    const QString no_mark = "transakcja nie ma daty rrmmdd i po niej znacznika C, D, RC lub RD";
    if (!digits(0, 6))
        return no_mark;
    qsizetype at = digits(6, 4) ? 10 : 6;
    const QStringView rest = text.mid(at);
    Side side = Side::wn;
    if (rest.startsWith(u"RC") || rest.startsWith(u"RD")) {
        side = rest[1] == u'D' ? Side::wn : Side::ma;
        at += 2;
    } else if (rest.startsWith(u'C') || rest.startsWith(u'D')) {
        side = rest[0] == u'C' ? Side::wn : Side::ma;
        at += 1;
    } else {
        return no_mark;
    }
    if (at < text.size() && is_letter(text[at]))
        ++at;
    // The amount runs up to the code of the transaction's type, a letter N, S or F and three letters or digits,
    // which the format always writes after it. A line that ends before it was cut, maybe within the amount.
    const auto type =
        std::find_if(text.begin() + at, text.end(), [](QChar c) { return c == u'N' || c == u'S' || c == u'F'; });
    const QStringView written(text.begin() + at, type);
    const auto amount = written_amount(written);
    if (!amount)
        return not_an_amount(u"kwota transakcji", written);
    const QStringView code(type, text.end());
    if (code.size() < 4 || !std::ranges::all_of(code.sliced(1, 3), [](QChar c) { return is_digit(c) || is_letter(c); }))
        return QString(
            "po kwocie transakcji nie ma kodu rodzaju operacji (N, S lub F i trzy znaki): wiersz jest urwany");
    return TransactionAmount{side, *amount};
}

} // namespace qal
