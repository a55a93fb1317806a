#pragma once

#include <QLineEdit>
#include <QSpinBox>

#include "platform/ui/control.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

// Entry fields: sized from their width, yellow while focused. The first argument of each factory is the
// objectName. `value` always reflects what is typed so far; `set_value` never runs a handler.
namespace qal::ui {

/// The line editor under every field.
class LineEditor : public QLineEdit {
protected:
    /// Puts the text into its final form when the focus goes.
    virtual void tidy() {}
    /// Prepares the field for typing when the focus comes by keyboard.
    virtual void enter() { selectAll(); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// Overtypes a text of fixed shape: "9" takes a digit, "!" anything in upper case, "X" or "?" anything;
/// other characters of the mask stand for themselves.
class MaskEditor : public LineEditor {
public:
    explicit MaskEditor(QString mask);
    /// Whether nothing but the mask's own characters is there.
    bool blank() const;

protected:
    /// Shows a text that has the mask's shape; a shorter one is filled with blanks.
    void show_text(const QString& text);
    void enter() override { setCursorPosition(0); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString mask_;
};

/// Takes a number that fits a picture such as "9999999.99"; a typed comma is the decimal point. A picture such as
/// "99,999.99" shows the thousands apart while the field is not being typed in.
class NumberEditor : public LineEditor {
public:
    /// An editor of numbers held with `scale` decimals.
    NumberEditor(const QString& picture, int scale);
    /// Changes the digits allowed before and after the point.
    void set_picture(const QString& picture);

protected:
    Number number() const;
    void show_number(Number number);
    void tidy() override { show_number(number()); }
    void focusInEvent(QFocusEvent* event) override;

private:
    int scale_;
    int decimals_ = 0;
    bool grouped_ = false;
};

/// What all fields add to a control.
template <class Self, class Editor>
class Field : public Control<Self, Editor> {
public:
    using Control<Self, Editor>::Control;

    /// Handles each keystroke that changes the field.
    Self* on_typed(Handler handler) { return this->handle(this, &QLineEdit::textEdited, std::move(handler)); }
    /// Makes the field one to look at, passed by Tab; `false` makes it an entry field again.
    Self* read_only(bool on = true)
    {
        this->setReadOnly(on);
        this->setFocusPolicy(on ? Qt::ClickFocus : Qt::StrongFocus);
        return this->back_colour(on ? colour::light_grey : QColor());
    }
    /// Sets the starting value.
    template <class T>
    Self* with(const T& value)
    {
        this->self()->set_value(value);
        return this->self();
    }
};

/// Text of which at most `width` characters can be typed; a longer text that was loaded survives.
class TextField : public Field<TextField, LineEditor> {
public:
    explicit TextField(int width);
    /// The text without trailing blanks.
    QString value() const;
    void set_value(const QString& text);
    /// Turns typed letters into capitals.
    TextField* upper_case();

private:
    int width_;
};
TextField* text_field(const QString& name, int width);
/// A text field that shows asterisks.
TextField* password_field(const QString& name, int width);

/// Text typed over a mask such as "999-!!!!-!!!!!!".
class MaskedField : public Field<MaskedField, MaskEditor> {
public:
    using Field::Field;
    /// The text with the mask's own characters, without trailing blanks; empty when nothing is typed.
    QString value() const;
    void set_value(const QString& text) { show_text(text); }
};
MaskedField* masked_field(const QString& name, const QString& mask);

/// A date as yyyy.mm.dd, possibly empty. What is not a date shows red, reads as empty and holds Enter and Tab back.
class DateField : public Field<DateField, MaskEditor> {
public:
    DateField();
    Date value() const;
    void set_value(Date date);

protected:
    void tidy() override;
    bool event(QEvent* event) override;
};
DateField* date_field(const QString& name, Date date = {});

/// A moment as yyyy.mm.dd hh:mm:ss, possibly empty; a time left blank is midnight. What is not a moment shows red,
/// reads as empty and holds Enter and Tab back.
class DateTimeField : public Field<DateTimeField, MaskEditor> {
public:
    DateTimeField();
    DateTime value() const;
    void set_value(DateTime moment);

protected:
    void tidy() override;
    bool event(QEvent* event) override;
};
DateTimeField* date_time_field(const QString& name, DateTime moment = {});

/// A whole number of at most `digits` characters.
class IntegerField : public Field<IntegerField, NumberEditor> {
public:
    using Field::Field;
    int value() const { return static_cast<int>(number().units); }
    void set_value(int number) { show_number({number, 0}); }
};
IntegerField* integer_field(const QString& name, int digits);

/// An exact decimal number.
template <int N>
class DecimalField : public Field<DecimalField<N>, NumberEditor> {
public:
    explicit DecimalField(const QString& picture) : Field<DecimalField<N>, NumberEditor>(picture, N) {}
    Decimal<N> value() const { return Decimal<N>(this->number()); }
    void set_value(Decimal<N> number) { this->show_number(number); }
};
template <int N>
DecimalField<N>* decimal_field(const QString& name, const QString& picture)
{
    return make<DecimalField<N>>(name, picture);
}

using AmountField = DecimalField<2>;
using QuantityField = DecimalField<3>;
AmountField* amount_field(const QString& name, const QString& picture = "9999999999.99");
QuantityField* quantity_field(const QString& name, const QString& picture = "9999999999.999");

/// A whole number within a range, with arrows.
class Spinner : public Control<Spinner, QSpinBox> {
public:
    void set_value(int number);
    /// Handles each change by the user, typed or by the arrows.
    Spinner* on_change(Handler handler) { return handle(this, &QSpinBox::valueChanged, std::move(handler)); }
};
Spinner* spinner(const QString& name, int lowest, int highest, int value);

} // namespace qal::ui
