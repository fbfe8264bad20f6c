/*
 * Stores the unit and the precision of a simple widget and then calls the virtual ShowFormat,
 * which does nothing unless a derived class overrides it.
 */
#include <host/dialog/ZYBDlgControl.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/dialog/qt/ZYBQtIcons.h>

#include <numbers>

ZYB_DEFINE_CLASS(ZYBDlgControl, ZYBDialog, "Host")

void ZYBDlgControl::SetUnit(Unit unit)
{
    _unit = unit;
    ShowFormat();
}

void ZYBDlgControl::SetPrecision(int precision, int /*flags*/)
{
    _precision = precision;
    ShowFormat();
}

double ZYBDlgControl::ToBaseUnit(double value, Unit unit)
{
    switch (unit) {
    case Millimetre:
        return value / 1000; // times 0.001 would round twice, and 9 mm would come back as 9.000000000000002
    case Degree:
        return value * (std::numbers::pi / 180);
    // Seconds are a base unit already, and a number without a unit stays as it is.
    default:
        return value;
    }
}

ZYBDlgLabel::ZYBDlgLabel(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/) : ZYBDlgControl(parent, name)
{
    GetPeer().UseAsTitle(GetPeer().CreateRow<ZYBQtLabel>());
}
