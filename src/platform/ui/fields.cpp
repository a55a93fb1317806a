/*
 * Governs what can be typed into the entry fields and how text becomes a value and back. Text and
 * number fields leave the editing to QLineEdit, where a validator may rewrite or refuse the
 * result. Masked, date and moment fields handle printing and erasing keys themselves, through
 * Overtype, so the text keeps the mask's length. When the focus leaves, LineEditor calls tidy,
 * where numbers, dates and moments are read and shown again in their final form. Setting a value
 * emits no textEdited, the signal that on_typed listens to.
 */
#include "platform/ui/fields.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

#include "platform/values/picture.h"
#include "platform/values/text.h"

namespace qal::ui {
namespace {

/// Rewrites each edit, and refuses it when the outcome does not match a pattern.
class Filter : public QValidator {
public:
    using Rewrite = QString (*)(QString);

    Filter(QObject* owner, Rewrite rewrite, const QString& pattern = ".*")
        : QValidator(owner), rewrite_(rewrite), pattern_(QRegularExpression::anchoredPattern(pattern))
    {
    }

    State validate(QString& text, int&) const override
    {
        text = rewrite_(text);
        return pattern_.match(text).hasMatch() ? Acceptable : Invalid;
    }

private:
    Rewrite rewrite_;
    QRegularExpression pattern_;
};

/// A point typed before the one that is there starts the fraction anew. Refusing it would let the digits meant for
/// the fraction join the whole part.
class NumberFilter : public Filter {
public:
    NumberFilter(QObject* owner, const QString& pattern)
        : Filter(
              owner, [](QString text) { return text.replace(',', '.').remove(' '); }, pattern)
    {
    }

    State validate(QString& text, int& cursor) const override
    {
        const QString typed = text.left(cursor);
        // For a point typed after the 1 of "12.34", text is "1.2.34" and cursor is 2, so only "1."
        // stays. The comma is tested too because the rewriting to points comes later, in
        // Filter::validate.
        if ((typed.endsWith('.') || typed.endsWith(',')) && text.indexOf('.', cursor) >= 0)
            text = typed;
        return Filter::validate(text, cursor);
    }
};

/// Selects a field's zero when it is clicked: typed beside the zero, an amount would come out ten times too large.
class ZeroSelector : public QObject {
public:
    explicit ZeroSelector(QLineEdit* field) : QObject(field), field_(field) {}

private:
    // Waits for the release because the press places the cursor and would undo the selection. An
    // empty text counts as zero too.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !field_->isReadOnly() && field_->text().toDouble() == 0)
            field_->selectAll();
        return false;
    }

    QLineEdit* field_;
};

// Capitals are wider than the digits that widths are counted in.
int room_for_letters(int width)
{
    constexpr int widest_field = 50;
    // Adds half the width, rounded up, but at most 3: 1 becomes 2, 10 becomes 13, and 60 is held
    // to 50.
    return std::min(widest_field, width + std::min(3, (width + 1) / 2));
}

bool is_slot(QChar mask)
{
    return QStringView(u"9!X?").contains(mask);
}

/// A masked text and the cursor in it.
struct Overtype {
    // The text must be as long as the mask, because both are read at the same index; the cursor
    // may stand one past the end.
    QString mask;
    QString text;
    qsizetype cursor;

    void clear(qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < std::min(to, mask.size()); ++i)
            if (is_slot(mask[i]))
                text[i] = ' ';
    }

    void skip_literals()
    {
        while (cursor < mask.size() && !is_slot(mask[cursor]))
            ++cursor;
    }

    void erase_back()
    {
        // The condition itself moves the cursor: from 5 in "9999.99.99" it passes the point at 4
        // and stops at 3, so the digit before the separator is erased.
        while (cursor > 0 && !is_slot(mask[--cursor])) {
        }
        clear(cursor, cursor + 1);
    }

    void type(QChar typed)
    {
        skip_literals();
        if (cursor == mask.size())
            return;
        // In the last group there is nothing left to separate, so there it is a character like any other.
        if (!is_slot(typed) && mask.indexOf(typed, std::max<qsizetype>(cursor - 1, 0)) >= 0)
            end_group(typed);
        else if (mask[cursor] != '9' || (typed >= '0' && typed <= '9') || typed == ' ') {
            text[cursor] = mask[cursor] == '!' ? typed.toUpper() : typed;
            ++cursor;
        }
        skip_literals();
    }

    // A separator typed after a full group has already been skipped; typed earlier, it cuts the group short.
    void end_group(QChar separator)
    {
        // In "9999.99.99" a point typed at 6 finds the end at 7: the slot at 6 is blanked, and
        // type then steps over the point to 8. At 5 the group has just begun, so the point is
        // dropped.
        const qsizetype end = mask.indexOf(separator, cursor);
        if (end < 0 || (cursor > 0 && mask[cursor - 1] == separator))
            return;
        clear(cursor, end);
        cursor = end;
    }
};

bool moves_forward(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
}

} // namespace

void LineEditor::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!isReadOnly())
        set_back_colour(this, colour::yellow);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        enter();
}

void LineEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!isReadOnly())
        set_back_colour(this, {});
    // Switching windows or opening a popup does not count as leaving: the half-typed text and the
    // cursor stay as they are.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        tidy();
        setCursorPosition(0);
    }
}

MaskEditor::MaskEditor(QString mask) : mask_(std::move(mask))
{
    // Every edit must pass through keyPressEvent, or the text would lose its shape.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMaxLength(static_cast<int>(mask_.size()));
    show_text({});
}

bool MaskEditor::blank() const
{
    Overtype cleared{mask_, mask_, 0};
    cleared.clear(0, mask_.size());
    return text() == cleared.text;
}

void MaskEditor::show_text(const QString& text)
{
    // Cuts or fills the text to the mask's length, then puts the mask's own characters over
    // whatever stood at their places. What falls on a slot is not checked against it.
    QString shaped = text.leftJustified(mask_.size(), ' ', true);
    for (qsizetype i = 0; i < mask_.size(); ++i)
        if (!is_slot(mask_[i]))
            shaped[i] = mask_[i];
    if (shaped != this->text()) {
        setText(shaped);
        setCursorPosition(0);
    }
}

void MaskEditor::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->matches(QKeySequence::Paste) ? QApplication::clipboard()->text() : event->text();
    const bool prints = !typed.isEmpty() && typed.front().isPrint();
    const bool erases =
        event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete || event->matches(QKeySequence::Cut);
    if (isReadOnly() || !(prints || erases)) {
        const QString before = text();
        // Lets QLineEdit move the cursor, select or copy. Its signals are held back because an
        // edit it makes here is undone at once and must not reach a handler.
        const QSignalBlocker silence(this);
        QLineEdit::keyPressEvent(event);
        show_text(before); // undoes the editing shortcuts that know nothing of the mask
        return;
    }

    Overtype edit{mask_, text(), hasSelectedText() ? selectionStart() : cursorPosition()};
    if (hasSelectedText())
        edit.clear(selectionStart(), selectionEnd());
    else if (event->key() == Qt::Key_Backspace)
        edit.erase_back();
    else if (event->key() == Qt::Key_Delete)
        edit.clear(edit.cursor, edit.cursor + 1);
    if (prints)
        for (const QChar character : typed)
            edit.type(character);

    const bool changed = edit.text != text();
    setText(edit.text);
    setCursorPosition(static_cast<int>(edit.cursor));
    // setText does not emit textEdited, so on_typed handlers depend on this.
    if (changed)
        Q_EMIT textEdited(edit.text);
}

NumberEditor::NumberEditor(const QString& picture, int scale) : scale_(scale)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    set_picture(picture);
    installEventFilter(new ZeroSelector(this));
}

void NumberEditor::set_picture(const QString& picture)
{
    constexpr int most_digits = 18; // what 64 bits hold
    // For "99,999.99" with a scale of 2 this gives 5; a longer picture is held to 16, leaving room
    // for the 2 decimals.
    const int digits = std::min(static_cast<int>(picture.section('.', 0, 0).count('9')), most_digits - scale_);
    decimals_ = std::min(picture_decimals(picture), scale_);
    grouped_ = picture.contains(',');
    const QString fraction = decimals_ > 0 ? QString("(\\.[0-9]{0,%1})?").arg(decimals_) : QString();

    // setValidator does not delete the former one, which would otherwise live as long as the
    // field.
    delete validator();
    setValidator(new NumberFilter(this, QString("-?[0-9]{0,%1}").arg(digits) + fraction));
    const QString separators(grouped_ ? (digits - 1) / 3 : 0, ',');
    setFixedWidth(text_width(this, digits + decimals_ + 1) + fontMetrics().horizontalAdvance(separators) + 10);
    tidy();
}

Number NumberEditor::number() const
{
    return leading_number(grouped_ ? QString(text()).remove(',') : text(), scale_);
}

// Decimals beyond the picture's are shown unless they are zeros: a value must come back as it was set.
void NumberEditor::show_number(Number number)
{
    // With one decimal in the picture, 12.500 is shown as 12.5 but 12.340 as 12.34.
    while (number.decimals > decimals_ && number.units % 10 == 0)
        number = number.rescaled(number.decimals - 1);
    // hasFocus() has already changed when a focus event arrives, so the same call groups the
    // number in tidy and leaves it plain in focusInEvent.
    setText(grouped_ && !hasFocus() ? grouped(number) : number.text());
}

// The separators go while the number is typed in, or they would stand in the way of each keystroke.
void NumberEditor::focusInEvent(QFocusEvent* event)
{
    // Comes before the base class selects the text, because setText would drop the selection.
    if (grouped_)
        show_number(number());
    LineEditor::focusInEvent(event);
}

TextField::TextField(int width) : width_(width)
{
    setMaxLength(width);
    chars_wide(room_for_letters(width));
}

QString TextField::value() const
{
    return trim_right(text());
}

void TextField::set_value(const QString& text)
{
    const QString trimmed = trim_right(text);
    // Set before setText, which cuts a text to the limit: with a width of 10, a loaded text of 14
    // characters raises it to 14, and the next short one brings it back to 10.
    setMaxLength(std::max(width_, static_cast<int>(trimmed.size())));
    setText(trimmed);
    if (!hasFocus())
        setCursorPosition(0);
}

TextField* TextField::upper_case()
{
    setValidator(new Filter(this, upper));
    return this;
}

TextField* text_field(const QString& name, int width)
{
    return make<TextField>(name, width);
}

TextField* password_field(const QString& name, int width)
{
    TextField* field = text_field(name, width);
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet("lineedit-password-character: 42"); // an asterisk
    return field;
}

QString MaskedField::value() const
{
    // Without the test for blank, an empty "999-!!" would read as three blanks and a hyphen.
    return blank() ? QString() : trim_right(text());
}

MaskedField* masked_field(const QString& name, const QString& mask)
{
    const int width = static_cast<int>(mask.size());
    return make<MaskedField>(name, mask)->chars_wide(mask.contains('!') ? room_for_letters(width) : width);
}

DateField::DateField() : Field("9999.99.99")
{
    chars_wide(10);
    on_typed([this] { text_colour({}); });
}

Date DateField::value() const
{
    const auto part = [this](int index) { return text().section('.', index, index).trimmed().toInt(); };
    // A year below 1000 counts as half typed: "202 .05.01" reads as empty rather than as the year
    // 202.
    return part(0) < 1000 ? Date() : Date(part(0), part(1), part(2));
}

void DateField::set_value(Date date)
{
    show_text(date.text());
    text_colour({});
}

void DateField::tidy()
{
    if (blank() || !value().is_empty())
        set_value(value());
    else
        text_colour(colour::red);
}

// Overrides event and not keyPressEvent because QWidget::event moves the focus on Tab before
// keyPressEvent would see the key. Returning true ends the key here, with the field red and the
// cursor at its start.
bool DateField::event(QEvent* event)
{
    if (!moves_forward(event) || blank() || !value().is_empty())
        return Field::event(event);
    tidy();
    enter();
    return true;
}

DateField* date_field(const QString& name, Date date)
{
    return make<DateField>(name)->with(date);
}

DateTimeField::DateTimeField() : Field("9999.99.99 99:99:99")
{
    chars_wide(19);
    on_typed([this] { text_colour({}); });
}

DateTime DateTimeField::value() const
{
    const QString typed = text();
    return typed.left(4).trimmed().toInt() < 1000 ? DateTime() : DateTime::parse(typed);
}

void DateTimeField::set_value(DateTime moment)
{
    show_text(moment.text());
    text_colour({});
}

void DateTimeField::tidy()
{
    if (blank() || !value().is_empty())
        set_value(value());
    else
        text_colour(colour::red);
}

bool DateTimeField::event(QEvent* event)
{
    if (!moves_forward(event) || blank() || !value().is_empty())
        return Field::event(event);
    tidy();
    enter();
    return true;
}

DateTimeField* date_time_field(const QString& name, DateTime moment)
{
    return make<DateTimeField>(name)->with(moment);
}

IntegerField* integer_field(const QString& name, int digits)
{
    // 4 digits give the picture "9999"; the scale of 0 leaves no fraction in the pattern, so a
    // point is refused.
    return make<IntegerField>(name, QString(digits, '9'), 0);
}

AmountField* amount_field(const QString& name, const QString& picture)
{
    return decimal_field<2>(name, picture);
}

QuantityField* quantity_field(const QString& name, const QString& picture)
{
    return decimal_field<3>(name, picture);
}

void Spinner::set_value(int number)
{
    // valueChanged is emitted for the program's changes too, and on_change handlers listen to it.
    const QSignalBlocker silence(this);
    setValue(number);
}

Spinner* spinner(const QString& name, int lowest, int highest, int value)
{
    auto* spinner = make<Spinner>(name);
    // The range comes first: QSpinBox starts with 0 to 99 and would cut a value such as 2024 to
    // 99.
    spinner->setRange(lowest, highest);
    spinner->setValue(value);
    spinner->setAlignment(Qt::AlignRight);
    spinner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return spinner;
}

} // namespace qal::ui
