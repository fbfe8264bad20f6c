/*
 * Builds spinners and text editors that show settings and store what is entered. SpinnerControl
 * creates the widget, listens to the spinner inside it and remembers the lock, while the derived
 * classes set units, ranges and formats. Values reach the widget through Show and return through
 * Take, which Control::Write calls with the sender. Lengths and angles are converted by a factor
 * each way, and whole numbers lose their fraction.
 */
#include "form/Fields.h"

#include "ZYBDrwSettingsServices.h"
#include "form/Form.h"

namespace drafting {
namespace {
constexpr int decimals = 3;
}

// Takes the setting's info once and hands it on, since both the widget and _locked need it.
// Without a parent no widget is created, so the setting is not asked and a default info serves.
SpinnerControl::SpinnerControl(Place const& place, AnySetting& setting, Range const& range, ZYBDlgStyle style)
    : SpinnerControl(place, place.parent ? setting.TakeInfo() : ZYBSettingInfo(), range, style)
{}

SpinnerControl::SpinnerControl(Place const& place, ZYBSettingInfo const& info, Range const& range, ZYBDlgStyle style)
    : WidgetControl(place, place.Create<ZYBDrwLockSpinner>(info, style)), _locked(info.locked)
{
    if (!_widget)
        return;
    if (range.width > 0)
        _widget->SetVisibleTextWidth(range.width);
    _form.Listen(_widget->GetDialog(), _widget->GetSpinnerModifyNotification());
}

void SpinnerControl::Display(double shown)
{
    ZYBDrwSettingsServices::UpdateSpinner(_widget, shown);
}

ZYBDlgSpinner* SpinnerControl::Inner() const
{
    return _widget ? static_cast<ZYBDlgSpinner*>(_widget->GetDialog()) : nullptr;
}

// Asks for a notification, so that the value comes back through Take and is stored in this
// control's own setting.
void SpinnerControl::Enter(double shown)
{
    // The sensitivity cannot tell: a control that mirrors another is disabled even when it is not locked.
    if (_widget && !_locked)
        _widget->SetValue(shown, ZYBDlgNotify::Yes);
}

bool QuantityControl::Take(ZYBCommand* sender)
{
    // This factor leads from the spinner's unit to the stored one, and toShown leads back in Show
    // and Mirror. The two must be inverse, or a value would change between storing and showing.
    return StoreIfRead(_setting, [&](double& value) {
        return ZYBDrwSettingsServices::GetValueFromSpinner(_widget, sender, _unit.toStored, value);
    });
}

LengthControl::LengthControl(Place const& place, Setting<double>& setting, Range const& range)
    : QuantityControl(place, setting, range, lengthUnit)
{
    if (ZYBDlgSpinner* spinner = Inner()) {
        ZYBDfuFrameToolbox::SetLengthUnitToDlgControl(spinner, range.onPaper, decimals, 0);
        ZYBDfuFrameToolbox::SetLengthMinMaxStep(spinner, range.onPaper, range.minimum, range.maximum, range.step, 0,
                                                range.stepMode);
    }
}

AngleControl::AngleControl(Place const& place, Setting<double>& setting, Range const& range)
    : QuantityControl(place, setting, range, angleUnit)
{
    if (ZYBDlgSpinner* spinner = Inner()) {
        ZYBDfuFrameToolbox::SetAngleUnitToDlgControl(spinner, decimals, 0);
        ZYBDfuFrameToolbox::SetAngleMinMaxStep(spinner, range.minimum, range.maximum, range.step, 1);
    }
}

CountControl::CountControl(Place const& place, Setting<int>& setting, Range const& range)
    : SpinnerControl(place, setting, range), _setting(setting)
{
    if (_widget)
        _widget->SetMinMaxStep(range.minimum, range.maximum, range.step);
}

// Replaces only what Show displays; Take still stores an edit in the setting.
CountControl& CountControl::Showing(std::function<int()> shown)
{
    _shown = std::move(shown);
    return *this;
}

bool CountControl::Take(ZYBCommand* sender)
{
    return StoreIfRead(_setting,
                       [&](int& count) { return ZYBDrwSettingsServices::GetValueFromSpinner(_widget, sender, count); });
}

SecondsControl::SecondsControl(Place const& place, Setting<int>& setting, Range const& range)
    : CountControl(place, setting, range)
{
    if (_widget) {
        _widget->SetUnit(ZYBDlgControl::Second);
        _widget->SetPrecision(4);
    }
}

bool SecondsControl::Take(ZYBCommand* sender)
{
    double seconds = 0;
    if (ZYBDrwSettingsServices::GetValueFromSpinner(_widget, sender, 1.0, seconds) < 0)
        return false;
    // An entry of 2.75 stores 2, while the spinner keeps 2.75 until the next Show.
    _setting.Store(TruncateToInt(seconds));
    return true;
}

GraduationControl::GraduationControl(Place const& place, Setting<int>& setting, Range const& range)
    : SpinnerControl(place, setting, range, ZYBDlgStyles::Spinner), _setting(setting)
{
    if (_widget) {
        _widget->SetFormat("%g");
        // The last argument is a number of steps, not their size: 10 to 100 by 10 gives 90 / 10 =
        // 9. The step must not be zero.
        _widget->SetRange(static_cast<float>(range.minimum), static_cast<float>(range.maximum),
                          TruncateToInt((range.maximum - range.minimum) / range.step));
    }
}

void GraduationControl::Show()
{
    if (_widget)
        _widget->SetCurrentValue(static_cast<float>(_setting.Value()), ZYBDlgNotify::No);
}

bool GraduationControl::Take(ZYBCommand* sender)
{
    // Without the first test, a null sender would match a missing spinner.
    if (!Inner() || sender != Inner())
        return false;
    // Whole numbers are compared. With 12 stored, an entry of 13.7 stores 13, and Show then puts
    // 13 in the spinner without a further notification.
    if (Entered() != _setting.Value()) {
        _setting.Store(Entered());
        Show();
    }
    return true;
}

TextControl::TextControl(Place const& place, Setting<ZYBUnicodeString>& setting, int width)
    : WidgetControl(place, place.CreateLocked<ZYBDrwLockEditor>(setting, ZYBDlgStyles::Default)), _setting(setting)
{
    if (ZYBDlgEditor* editor = Inner()) {
        editor->SetVisibleTextWidth(width);
        _form.Listen(editor, editor->GetEditModifyNotification());
    }
}

void TextControl::Show()
{
    if (ZYBDlgEditor* editor = Inner())
        editor->SetText(_setting.Value(), ZYBDlgNotify::No);
}

bool TextControl::Take(ZYBCommand* sender)
{
    if (!Inner() || sender != Inner())
        return false;
    // A notification that leaves the text as it was stores nothing but still counts as handled.
    _setting.StoreIfChanged(Inner()->GetText());
    return true;
}

} // namespace drafting
