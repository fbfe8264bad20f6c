#pragma once

#include "ZYBDrwLockEditor.h"
#include "ZYBDrwLockSpinner.h"
#include "form/Control.h"
#include "support/Numbers.h"

#include <host/drafting/ZYBDfuFrameToolbox.h>

namespace drafting {

/// The range of a spinner in the unit of the repository, and its width in characters (0: the toolkit's own).
struct Range {
    double minimum = 0;
    double maximum = GetDrwTolerance(ZYBDrwLargestLength);
    double step = 1;
    int width = 5;

    // What the frame toolbox wants to know of a length besides.
    bool onPaper = true;
    int stepMode = 0;
};

/// The base of the spinners.
class SpinnerControl : public WidgetControl<ZYBDrwLockSpinner>
{
public:
    /// Shows a value in the spinner's own unit, until the next update.
    void Display(double shown);

protected:
    SpinnerControl(Place const& place, AnySetting& setting, Range const& range,
                   ZYBDlgStyle style = ZYBDlgStyles::PreciseSpinner);

    ZYBDlgSpinner* Inner() const;
    /// Enters a value as the user would, unless the administrator has locked the setting.
    void Enter(double shown);

private:
    SpinnerControl(Place const& place, ZYBSettingInfo const& info, Range const& range, ZYBDlgStyle style);

    bool _locked;
};

/// The base of lengths and angles. They store at every notification.
class QuantityControl : public SpinnerControl
{
public:
    void Show() override { Display(_setting.Value() * _unit.toShown); }
    /// Enters the value of another setting.
    void Mirror(Setting<double> const& source) { Enter(source.Value() * _unit.toShown); }

protected:
    QuantityControl(Place const& place, Setting<double>& setting, Range const& range, Unit unit)
        : SpinnerControl(place, setting, range), _setting(setting), _unit(unit)
    {}

private:
    bool Take(ZYBCommand* sender) override;

    Setting<double>& _setting;
    Unit _unit;
};

struct LengthControl : QuantityControl {
    LengthControl(Place const& place, Setting<double>& setting, Range const& range);
};

struct AngleControl : QuantityControl {
    AngleControl(Place const& place, Setting<double>& setting, Range const& range);
};

/// A whole number. It drops a fraction, shows that it did, and stores at every notification.
class CountControl : public SpinnerControl
{
public:
    CountControl(Place const& place, Setting<int>& setting, Range const& range);

    /// Has the spinner show something other than the setting.
    CountControl& Showing(std::function<int()> shown);
    void Show() override { Display(_shown ? _shown() : _setting.Value()); }

protected:
    Setting<int>& _setting;

private:
    bool Take(ZYBCommand* sender) override;

    std::function<int()> _shown;
};

/// Whole seconds. A fraction is dropped from what is stored only.
class SecondsControl : public CountControl
{
public:
    SecondsControl(Place const& place, Setting<int>& setting, Range const& range);

private:
    bool Take(ZYBCommand* sender) override;
};

/// A whole number in single precision, which stores only a change.
class GraduationControl : public SpinnerControl
{
public:
    GraduationControl(Place const& place, Setting<int>& setting, Range const& range);

    void Show() override;
    /// The value in the spinner, without its fraction.
    int Entered() const { return _widget ? TruncateToInt(_widget->GetCurrentValue()) : 0; }
    /// Enters the value of another setting.
    void Mirror(Setting<int> const& source) { Enter(static_cast<float>(source.Value())); }

private:
    bool Take(ZYBCommand* sender) override;

    Setting<int>& _setting;
};

/// A line of text, which stores each change while the user types.
class TextControl : public WidgetControl<ZYBDrwLockEditor>
{
public:
    TextControl(Place const& place, Setting<ZYBUnicodeString>& setting, int width);

    void Show() override;

private:
    ZYBDlgEditor* Inner() const { return _widget ? _widget->GetEditor() : nullptr; }
    bool Take(ZYBCommand* sender) override;

    Setting<ZYBUnicodeString>& _setting;
};

} // namespace drafting
