#pragma once

#include <host/dialog/ZYBDlgControl.h>

/// A line of text. It notifies at every change that the user makes.
class ZYB_EXPORT ZYBDlgEditor : public ZYBDlgControl
{
public:
    ZYBDlgEditor(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);

    ZYBUnicodeString GetText() const;
    void SetText(ZYBUnicodeString const& text, int notify);
    void SetVisibleTextWidth(int characters);

    ZYBNotification* GetEditModifyNotification() const;
};

/// A number with arrows. It keeps the exact value it was given until the user enters another: range and
/// precision apply only to what is shown and typed.
class ZYB_EXPORT ZYBDlgSpinner : public ZYBDlgControl
{
public:
    ZYBDlgSpinner(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);

    double GetValue() const { return _value; }
    void SetValue(double value, int notify);
    void GetMinMaxStep(double& minimum, double& maximum, double& step) const;
    void SetMinMaxStep(double minimum, double maximum, double step, int flags);

    // The same in single precision; a range can be given by its step or by its number of steps.
    float GetCurrentValue() const { return static_cast<float>(_value); }
    float SetCurrentValue(float value, int notify);
    void GetRange(float& minimum, float& maximum, float& step) const;
    void GetRange(float& minimum, float& maximum, int& steps) const;
    void SetRange(float minimum, float maximum, float step, int flags);
    void SetRange(float minimum, float maximum, int steps, int flags);

    /// Kept for the caller: numbers always show without trailing zeros, as "%g" has them.
    char* GetFormat() { return _format.data(); }
    void SetFormat(char const* format) { _format = format ? format : ""; }
    int GetVisibleTextWidth() const;
    void SetVisibleTextWidth(int characters);

    ZYBNotification* GetSpinnerModifyNotification() const;

private:
    void ShowFormat() override;
    void ShowValue();

    double _value = 0;
    double _minimum = 0, _maximum = 100, _step = 1;
    std::string _format = "%g";
};

/// A value on a rail.
class ZYB_EXPORT ZYBDlgSlider : public ZYBDlgControl
{
public:
    ZYBDlgSlider(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);

    float GetCurrentValue() const { return _value; }
    /// Gives the value taken, which lies in the range.
    float SetCurrentValue(float value, int notify);
    void SetRange(float minimum, float maximum, int steps);

    ZYBNotification* GetSliderDragNotification() const;

private:
    float _value = 0;
    float _minimum = 0, _maximum = 1;
};
