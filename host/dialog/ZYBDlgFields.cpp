/*
 * Builds a text field, a number field and a slider on Qt widgets. The spinner and the slider keep
 * their value themselves, so rounding on display does not change what is stored. User input flows
 * from the widget into that value and out as a notification. Setters go the other way with the
 * widget's signals blocked, and those with a notify flag send the notification only on request.
 */
#include <host/dialog/ZYBDlgFields.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/dialog/qt/ZYBQtFields.h>

#include <QLineEdit>
#include <QSlider>

#include <cmath>

namespace {

ZYBNotification textModified{"EditModify"};
ZYBNotification numberModified{"SpinnerModify"};
ZYBNotification sliderDragged{"SliderDrag"};

QString SuffixOf(ZYBDlgControl::Unit unit)
{
    switch (unit) {
    case ZYBDlgControl::Millimetre:
        return " mm";
    case ZYBDlgControl::Degree:
        return "°";
    case ZYBDlgControl::Second:
        return " s";
    default:
        return {};
    }
}

} // namespace

ZYBDlgEditor::ZYBDlgEditor(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/)
    : ZYBDlgControl(parent, name)
{
    QObject::connect(GetPeer().CreateRow<QLineEdit>(), &QLineEdit::textChanged,
                     [this] { SendNotification(&textModified); });
}

ZYBUnicodeString ZYBDlgEditor::GetText() const
{
    return GetPeer().Widget<QLineEdit>()->text().toStdString();
}

void ZYBDlgEditor::SetText(ZYBUnicodeString const& text, int notify)
{
    auto* field = GetPeer().Widget<QLineEdit>();
    {
        QSignalBlocker const silence(field);
        field->setText(ToQt(text));
        // Shows the start of a text that is too long for the field.
        field->setCursorPosition(0);
    }
    if (notify)
        SendNotification(&textModified);
}

void ZYBDlgEditor::SetVisibleTextWidth(int characters)
{
    QWidget* field = GetPeer().Widget();
    field->setMinimumWidth(characters * field->fontMetrics().horizontalAdvance('W'));
}

ZYBNotification* ZYBDlgEditor::GetEditModifyNotification() const
{
    return &textModified;
}

ZYBDlgSpinner::ZYBDlgSpinner(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/)
    : ZYBDlgControl(parent, name)
{
    GetPeer().CreateRow<ZYBQtSpinBox>()->entered = [this](double shown) {
        // An entry of 25 in millimetres is stored as 0.025.
        _value = ToBaseUnit(shown, GetUnit());
        SendNotification(&numberModified);
    };
    // Named with its class because a virtual call from a constructor goes no further than this
    // class.
    ZYBDlgSpinner::ShowFormat();
}

void ZYBDlgSpinner::SetValue(double value, int notify)
{
    // Stored as given, even outside the range; only the display is limited. With a maximum of 0.1
    // m, a value of 0.2 shows as 100 mm, and as 200 mm once the maximum is raised to 0.5.
    _value = value;
    ShowValue();
    if (notify)
        SendNotification(&numberModified);
}

void ZYBDlgSpinner::GetMinMaxStep(double& minimum, double& maximum, double& step) const
{
    std::tie(minimum, maximum, step) = std::tuple(_minimum, _maximum, _step);
}

void ZYBDlgSpinner::SetMinMaxStep(double minimum, double maximum, double step, int /*flags*/)
{
    std::tie(_minimum, _maximum, _step) = std::tuple(minimum, maximum, step);
    ShowFormat();
}

float ZYBDlgSpinner::SetCurrentValue(float value, int notify)
{
    SetValue(value, notify);
    return GetCurrentValue();
}

void ZYBDlgSpinner::GetRange(float& minimum, float& maximum, float& step) const
{
    std::tie(minimum, maximum, step) = std::tuple(_minimum, _maximum, _step);
}

void ZYBDlgSpinner::GetRange(float& minimum, float& maximum, int& steps) const
{
    std::tie(minimum, maximum) = std::tuple(_minimum, _maximum);
    // Rounded, not truncated, because a quotient such as 2.9999999999999996 stands for 3 steps.
    steps = static_cast<int>(std::lround((_maximum - _minimum) / _step));
}

void ZYBDlgSpinner::SetRange(float minimum, float maximum, float step, int flags)
{
    SetMinMaxStep(minimum, maximum, step, flags);
}

void ZYBDlgSpinner::SetRange(float minimum, float maximum, int steps, int flags)
{
    // From 0 to 1 in 4 steps gives a step of 0.25. A count below 1 is taken as 1, which avoids
    // dividing by zero.
    SetMinMaxStep(minimum, maximum, (double{maximum} - minimum) / std::max(steps, 1), flags);
}

int ZYBDlgSpinner::GetVisibleTextWidth() const
{
    return GetPeer().Widget<ZYBQtSpinBox>()->VisibleDigits();
}

void ZYBDlgSpinner::SetVisibleTextWidth(int characters)
{
    GetPeer().Widget<ZYBQtSpinBox>()->SetVisibleDigits(characters);
}

ZYBNotification* ZYBDlgSpinner::GetSpinnerModifyNotification() const
{
    return &numberModified;
}

void ZYBDlgSpinner::ShowFormat()
{
    auto* field = GetPeer().Widget<ZYBQtSpinBox>();
    QSignalBlocker const silence(field);
    // One millimetre is 0.001, so a maximum of 0.5 m becomes 500 in the field.
    double const unit = ToBaseUnit(1, GetUnit());
    field->setSuffix(SuffixOf(GetUnit()));
    // The decimals go before the range, because a Qt double spin box rounds its limits to the
    // decimals it has at that moment.
    field->setDecimals(GetPrecision());
    field->setRange(_minimum / unit, _maximum / unit);
    field->setSingleStep(_step / unit);
    ShowValue();
}

void ZYBDlgSpinner::ShowValue()
{
    auto* field = GetPeer().Widget<ZYBQtSpinBox>();
    QSignalBlocker const silence(field);
    // fmax and fmin also bring NaN into the range.
    field->setValue(std::fmin(std::fmax(_value, _minimum), _maximum) / ToBaseUnit(1, GetUnit()));
}

ZYBDlgSlider::ZYBDlgSlider(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/)
    : ZYBDlgControl(parent, name)
{
    auto* rail = GetPeer().CreateRow<ZYBQtWheelSafe<QSlider>>();
    rail->setOrientation(Qt::Horizontal);
    QObject::connect(rail, &QSlider::valueChanged, [this, rail](int step) {
        // In a range of 0 to 2 with 4 steps on the rail, step 1 gives 0.5.
        _value = std::lerp(_minimum, _maximum, static_cast<float>(step) / static_cast<float>(rail->maximum()));
        SendNotification(&sliderDragged);
    });
}

float ZYBDlgSlider::SetCurrentValue(float value, int notify)
{
    // Unlike the spinner, this limits the stored value itself. NaN becomes the minimum.
    _value = std::fmin(std::fmax(value, _minimum), _maximum);
    auto* rail = GetPeer().Widget<QSlider>();
    {
        QSignalBlocker const silence(rail);
        // In a range of 0 to 1 with 4 steps, 0.3 puts the rail at step 1, yet 0.3 is what is kept.
        // An empty range gives 0 instead of a division by zero.
        double const part = _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0;
        rail->setValue(qRound(part * rail->maximum()));
    }
    if (notify)
        SendNotification(&sliderDragged);
    return _value;
}

void ZYBDlgSlider::SetRange(float minimum, float maximum, int steps)
{
    _minimum = minimum;
    _maximum = maximum;
    auto* rail = GetPeer().Widget<QSlider>();
    // A lower maximum can move the rail, and its signal would overwrite the stored value before
    // the last line here uses it.
    QSignalBlocker const silence(rail);
    // At least 1, since the handler of a drag divides by it.
    rail->setMaximum(std::max(steps, 1));
    SetCurrentValue(_value, ZYBDlgNotify::No);
}

ZYBNotification* ZYBDlgSlider::GetSliderDragNotification() const
{
    return &sliderDragged;
}
