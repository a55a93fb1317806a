#include "exchange/bank/mt940.h"

#include "exchange/bank/matching.h"
#include "platform/values/code_page.h"

namespace qal {
namespace {

/// The width of a line as a statement line keeps it.
constexpr int line_width = 250;

/// An amount with a decimal comma, from the start of `text` to the first character that cannot go on with it;
/// nothing when it has no digit.
std::optional<Amount> comma_amount(QStringView text)
{
    qsizetype end = 0;
    bool comma = false;
    while (end < text.size() && (text[end].isDigit() || (text[end] == u',' && !std::exchange(comma, true))))
        ++end;
    const QString number = text.first(end).toString().replace(u',', u'.');
    if (!std::ranges::any_of(number, [](QChar character) { return character.isDigit(); }))
        return std::nullopt;
    return Amount(leading_number(number, Amount::places));
}

/// A balance of the head or the foot: "D" at character 6 makes it negative, the amount stands at 16 to 30.
std::optional<Amount> balance(QStringView line)
{
    const auto amount = comma_amount(line.mid(15, 15));
    if (!amount)
        return std::nullopt;
    return line.mid(5, 1) == u"D" ? -*amount : *amount;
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
            if (!lines_[next_++].text.startsWith(u'\x01'))
                continue;
            if (auto fault = statement())
                return *fault;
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
        head.bank = account->text.mid(6, 26);
        const OwnAccount own = own_account(settings_, head.bank);
        if (own.skipped)
            return std::nullopt;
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
        const auto saldo_p = balance(opening->text);
        if (!saldo_p)
            return fault(*opening, "saldo początkowe nie jest kwotą");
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
            (made->str_b == Side::wn ? inflows : outflows) += made->kwota;
            made->obr_wn = inflows;
            made->obr_ma = outflows;
            found_.push_back(std::move(*made));
            return std::nullopt;
        };

        for (; next_ < lines_.size(); ++next_) {
            const Line& line = lines_[next_];
            if (line.text.startsWith(u'\x01'))
                return fault(line, "wyciąg nie kończy się polem :62F:");
            if (line.text.startsWith(u":62F:")) {
                const auto saldo_k = balance(line.text);
                if (!saldo_k)
                    return fault(line, "saldo końcowe nie jest kwotą");
                if (auto failed = close())
                    return failed;
                for (size_t index = first; index < found_.size(); ++index)
                    found_[index].saldo_k = *saldo_k;
                ++next_;
                return std::nullopt;
            }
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
        if (!amount) {
            return Unreadable::at(file_, FilePart::line, line.line,
                                  "transakcja nie ma znacznika C, D, RC lub RD i kwoty z przecinkiem");
        }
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

std::optional<TransactionAmount> transaction_amount(QStringView text)
{
    const auto digits = [&](qsizetype from, qsizetype count) {
        return text.size() >= from + count &&
               std::ranges::all_of(text.mid(from, count), [](QChar character) { return character.isDigit(); });
    };
    if (!digits(0, 6))
        return std::nullopt;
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
        return std::nullopt;
    }
    if (at < text.size() && text[at].isLetter())
        ++at;
    const auto amount = comma_amount(text.mid(at));
    if (!amount)
        return std::nullopt;
    return TransactionAmount{side, *amount};
}

} // namespace qal
