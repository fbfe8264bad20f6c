#pragma once

#include <host/dialog/ZYBDialog.h>

/// The base of the simple widgets. One that shows a quantity holds it in metres, radians or seconds, and shows
/// it in its unit, rounded to its precision.
class ZYB_EXPORT ZYBDlgControl : public ZYBDialog
{
    ZYB_DECLARE_CLASS

    enum Magnitude { Length = 0, Angle = 1, NoMagnitude = 11 };
    enum Unit { Millimetre = 0, Degree = 20, NoUnit = 45, Second = 100 };

    Magnitude GetMagnitude() const { return _magnitude; }
    void SetMagnitude(Magnitude magnitude) { _magnitude = magnitude; }
    Unit GetUnit() const { return _unit; }
    void SetUnit(Unit unit);
    /// The most decimals shown.
    int GetPrecision() const { return _precision; }
    void SetPrecision(int precision, int flags);

    /// That many of the unit in metres, radians or seconds.
    static double ToBaseUnit(double value, Unit unit);

protected:
    using ZYBDialog::ZYBDialog;

    virtual void ShowFormat() {}

private:
    Magnitude _magnitude = NoMagnitude;
    Unit _unit = NoUnit;
    int _precision = 3;
};

/// A text or an icon.
class ZYB_EXPORT ZYBDlgLabel : public ZYBDlgControl
{
public:
    ZYBDlgLabel(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);
};
