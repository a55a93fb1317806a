/*
 * Works out the boxes of the VAT return in whole złoty and writes them as XML. `fill_return`
 * copies the record sums into boxes, checks their signs and derives the totals; `return_element`
 * then prints the finished map, with names and codes taken from the `ReturnForm`.
 */
#include "companions/qv_jpk/vat_return.h"

#include "platform/files/xml_text.h"

namespace qal::qv_jpk {

namespace {

QString form_name(ReturnForm form)
{
    return form.quarterly ? "VAT-7K" : "VAT-7";
}

// Variant 2 gives edition 22 of the monthly form and 16 of the quarterly one.
int form_edition(ReturnForm form)
{
    return (form.quarterly ? 14 : 20) + form.variant;
}

// Each number must already be in `boxes`, because `at` throws for a missing one.
Zloty total(const Boxes& boxes, std::initializer_list<int> numbers)
{
    Zloty sum;
    for (const int number : numbers)
        sum += boxes.at(number);
    return sum;
}

// Fills the whole range, with zero where the records have no sum, so that later lookups by `at`
// succeed. The conversion to whole złoty takes place here, box by box.
void copy_sums(const RecordSums& sums, int first, int last, Boxes& boxes)
{
    for (int number = first; number <= last; ++number)
        boxes[number] = sums.contains(number) ? Zloty(sums.at(number)) : Zloty();
}

Refusal wrong_sign(const Boxes& boxes, int number, const QString& sign)
{
    return nic_z_tego(QString("Pole P_%1 deklaracji nie może być %2, a wynosi %3 - popraw rejestry...")
                          .arg(QString::number(number), sign, boxes.at(number).text()));
}

// Reports the first box that fails. P_46 goes the other way round from the rest: it may be zero or
// negative, but not positive.
Result<> check_signs(const Boxes& boxes)
{
    for (const int number : {33, 34, 35, 36, 39, 47}) {
        if (boxes.at(number).is_negative())
            return wrong_sign(boxes, number, "ujemne");
    }
    if (boxes.at(46).is_positive())
        return wrong_sign(boxes, 46, "dodatnie");
    return {};
}

} // namespace

// Builds each of the four forms and compares its mode name, so "QAL_DEC_K21" yields the quarterly
// form of variant 1. The match is exact.
std::optional<ReturnForm> ReturnForm::of_mode(const QString& mode)
{
    for (const bool quarterly : {false, true}) {
        for (const int variant : {1, 2}) {
            const ReturnForm form{quarterly, variant};
            if (mode == "QAL_DEC_" + form.type() + QString::number(20 + variant))
                return form;
        }
    }
    return std::nullopt;
}

QString ReturnForm::file_code() const
{
    return QString("JPK_V7%1 (%2)").arg(type()).arg(variant);
}

QString ReturnForm::code() const
{
    return QString("%1 (%2)").arg(form_name(*this)).arg(form_edition(*this));
}

Result<Boxes> fill_return(const RecordSums& sums, Zloty earlier_surplus)
{
    Boxes boxes;
    copy_sums(sums, 10, 36, boxes);
    boxes[39] = earlier_surplus;
    copy_sums(sums, 40, 47, boxes);
    // The check needs P_39 and both copied ranges in place, and runs before any total is built on
    // them.
    if (const auto signs = check_signs(boxes); !signs)
        return signs.refusal();

    // The totals add up the rounded boxes, so that the form agrees with itself.
    const Zloty output_tax = total(boxes, {16, 18, 20, 24, 26, 28, 30, 32, 33, 34}) - total(boxes, {35, 36});
    const Zloty input_tax = total(boxes, {39, 41, 43, 44, 45, 46, 47});
    // P_12 and P_14 are copied into the return but stay out of this total.
    boxes[37] = total(boxes, {10, 11, 13, 15, 17, 19, 21, 22, 23, 25, 27, 29, 31});
    boxes[38] = output_tax;
    boxes[48] = input_tax;
    // At most one of P_51 and P_53 is above zero. Output tax of 500 against input tax of 700 gives
    // P_51 = 0 and P_53 = 200, and the whole 200 is carried forward in P_62.
    boxes[51] = std::max(output_tax - input_tax, Zloty());
    boxes[53] = std::max(input_tax - output_tax, Zloty());
    boxes[carried_forward_box] = boxes.at(53);
    return boxes;
}

QString return_element(ReturnForm form, Month month, const Boxes& boxes, const QString& prefix)
{
    XmlText xml(prefix, 1);
    xml.open("Deklaracja");

    xml.open("Naglowek");
    xml.element("KodFormularzaDekl", form_name(form),
                QString(R"(kodSystemowy="%1" kodPodatku="VAT" rodzajZobowiazania="Z" wersjaSchemy="%2")")
                    .arg(form.code(), form.variant == 1 ? "1-2E" : "1-0E"));
    xml.element("WariantFormularzaDekl", QString::number(form_edition(form)));
    // Right only for the last month of a quarter, which `quarter_sums` has ensured: 9 / 3 is 3.
    if (form.quarterly)
        xml.element("Kwartal", QString::number(month.month / 3));
    xml.close();

    xml.open("PozycjeSzczegolowe");
    // The map yields the boxes in ascending order of number; filled boxes are written even when
    // they are zero.
    for (const auto& [number, figure] : boxes)
        xml.element(QString("P_%1").arg(number), figure.text());
    xml.close();

    xml.element("Pouczenia", "1");
    xml.close();
    return xml.text();
}

} // namespace qal::qv_jpk
